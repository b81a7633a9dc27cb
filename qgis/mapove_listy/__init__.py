"""Mapové listy ČR: a QGIS Processing provider over the sjtsk program."""


def classFactory(iface):  # noqa: N802 (the name QGIS calls)
    from .plugin import MapoveListyPlugin

    return MapoveListyPlugin(iface)
