"""The Processing provider "Mapové listy ČR" and its setting: where sjtsk is."""
from processing.core.ProcessingConfig import ProcessingConfig, Setting
from qgis.core import QgsProcessingProvider

from .algorithms import (
    OfficialRoute,
    SheetByName,
    SheetNamesOfPoints,
    SheetsOfArea,
)
from .sjtsk import SJTSK_SETTING


class MapoveListyProvider(QgsProcessingProvider):
    def load(self):
        ProcessingConfig.settingIcons[self.name()] = self.icon()
        ProcessingConfig.addSetting(
            Setting(
                self.name(),
                SJTSK_SETTING,
                "Program sjtsk (prázdné: vedle zásuvného modulu, v instalaci, v PATH)",
                "",
                valuetype=Setting.FILE,
            )
        )
        ProcessingConfig.readSettings()
        self.refreshAlgorithms()
        return True

    def unload(self):
        ProcessingConfig.removeSetting(SJTSK_SETTING)

    def loadAlgorithms(self):  # noqa: N802
        for algorithm in (SheetNamesOfPoints(), SheetsOfArea(), SheetByName(), OfficialRoute()):
            self.addAlgorithm(algorithm)

    def id(self):
        return "mapove_listy"

    def name(self):
        return "Mapové listy ČR"

    def longName(self):  # noqa: N802
        return self.name()
