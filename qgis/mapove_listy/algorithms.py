"""The four algorithms of "Mapové listy ČR". Each writes its input for sjtsk into a temporary
file, runs sjtsk and reads its CSV or GeoJSON back: the plugin itself computes no sheet and no
coordinate."""
import csv
import json
import math
import os
import re

from qgis.core import (
    QgsCoordinateReferenceSystem,
    QgsCoordinateTransform,
    QgsFeature,
    QgsFeatureSink,
    QgsField,
    QgsFields,
    QgsGeometry,
    QgsPoint,
    QgsPointXY,
    QgsProcessing,
    QgsProcessingAlgorithm,
    QgsProcessingException,
    QgsProcessingParameterEnum,
    QgsProcessingParameterExtent,
    QgsProcessingParameterFeatureSink,
    QgsProcessingParameterFeatureSource,
    QgsProcessingParameterField,
    QgsProcessingParameterString,
    QgsWkbTypes,
)
from qgis.PyQt.QtCore import QVariant

from .sjtsk import Workspace, run_sjtsk

ETRS89 = QgsCoordinateReferenceSystem("EPSG:4258")
SJTSK = QgsCoordinateReferenceSystem("EPSG:5514")
SJTSK_IDS = ("EPSG:5514", "EPSG:5513")

# The series: the label shown, the code sjtsk --sheets takes, the columns of sjtsk --csv that
# hold a point's sheet (name, Z and J in millimetres where the series has them), and whether
# they come with --ztm (else with --full).
SERIES = [
    ("ZM 1:200 000", "zm200", ["ZM200", "ZM200_Z", "ZM200_J"], False),
    ("ZM 1:100 000", "zm100", ["ZM100", "ZM100_Z", "ZM100_J"], False),
    ("ZM 1:50 000", "zm50", ["ZM50", "ZM50_Z", "ZM50_J"], False),
    ("ZM 1:25 000", "zm25", ["ZM25", "ZM25_Z", "ZM25_J"], False),
    ("ZM 1:10 000", "zm10", ["ZM10", "ZM10_Z", "ZM10_J"], False),
    ("SMO-5 (1:5 000)", "smo5", ["SMO5", "SMO5_Z", "SMO5_J"], False),
    ("ZTM 100 (S-JTSK)", "ztm100", ["ZTM100", "ZTM100_Z", "ZTM100_J"], True),
    ("ZTM 50 (S-JTSK)", "ztm50", ["ZTM50", "ZTM50_Z", "ZTM50_J"], True),
    ("ZTM 25 (S-JTSK)", "ztm25", ["ZTM25", "ZTM25_Z", "ZTM25_J"], True),
    ("ZTM 10 (S-JTSK)", "ztm10", ["ZTM10", "ZTM10_Z", "ZTM10_J"], True),
    ("ZTM 5 (S-JTSK)", "ztm5", ["ZTM5", "ZTM5_Z", "ZTM5_J"], True),
    ("ZTM 250 (ETRS89)", "ztm250-etrs89", ["ZTM250_ETRS89"], True),
    ("ZTM 100 (ETRS89)", "ztm100-etrs89", ["ZTM100_ETRS89"], True),
    ("ZTM 50 (ETRS89)", "ztm50-etrs89", ["ZTM50_ETRS89"], True),
    ("ZTM 25 (ETRS89)", "ztm25-etrs89", ["ZTM25_ETRS89"], True),
    ("ZTM 10 (ETRS89)", "ztm10-etrs89", ["ZTM10_ETRS89"], True),
    ("ZTM 5 (ETRS89)", "ztm5-etrs89", ["ZTM5_ETRS89"], True),
    ("TM33, dlaždice 2 × 2 km", "tm33", ["TM33_TILE"], True),
]

LINE_ERROR = re.compile(r"^line (\d+): (.*)$")


def number_text(value):
    return repr(float(value))


def single_point(feature):
    """The feature's point, or why it has none."""
    if not feature.hasGeometry():
        return None, "nemá geometrii"
    geometry = feature.geometry()
    if geometry.isEmpty():
        return None, "má prázdnou geometrii"
    if QgsWkbTypes.geometryType(geometry.wkbType()) != QgsWkbTypes.PointGeometry:
        return None, "není bod"
    parts = list(geometry.vertices())
    if len(parts) != 1:
        return None, "má %d bodů, ne jeden" % len(parts)
    return parts[0], None


def z_of(point):
    """The point's Z, or None for a 2D point or a NaN."""
    return point.z() if point.is3D() and not math.isnan(point.z()) else None


def point_fields(point, transform, height):
    """"x;y[;height]" for sjtsk's input, the point taken by `transform` (None: as it is); or
    (None, why) when the transform fails."""
    x, y = point.x(), point.y()
    if transform is not None:
        try:
            converted = transform.transform(QgsPointXY(x, y))
        except Exception:
            return (None, "nelze převést do ETRS89")
        x, y = converted.x(), converted.y()
    fields = [number_text(x), number_text(y)]
    if height is not None:
        fields.append(number_text(height))
    return ";".join(fields)


class PointRun:
    """The points of a layer as lines of sjtsk's input ("line;x;y[;z]"), the features they
    came from, and sjtsk's answers for them: its CSV rows by line and its refusals."""

    def __init__(self, features, point_text, feedback):
        self.features = features
        self.lines = {}  # feature index -> input line number
        self.refused = {}  # feature index -> why
        texts = []
        for index, feature in enumerate(features):
            point, why = single_point(feature)
            if point is not None:
                text = point_text(feature, point)
                if isinstance(text, str):
                    texts.append("%d;%s" % (index, text))
                    self.lines[index] = len(texts)
                    continue
                why = text[1]
            self.refused[index] = why
        self.input = "\n".join(texts) + "\n"
        self.rows = {}
        self.feedback = feedback

    def run(self, arguments, workspace):
        input_path = workspace.path("body.txt")
        output_path = workspace.path("vysledek.csv")
        with open(input_path, "w", encoding="utf-8", newline="\n") as file:
            file.write(self.input)
        self.feedback.setProgress(10)
        status, error = run_sjtsk(
            arguments + ["--csv", "--id", "-o", output_path, input_path], workspace, self.feedback
        )
        if status not in (0, 1) or not os.path.exists(output_path):
            raise QgsProcessingException("sjtsk: " + error.strip())
        with open(output_path, encoding="utf-8-sig", newline="") as file:
            for row in csv.DictReader(file):
                self.rows[int(row["ID"])] = row
        by_line = {line: index for index, line in self.lines.items()}
        for text in error.splitlines():
            match = LINE_ERROR.match(text)
            if match and int(match.group(1)) in by_line:
                self.refused[by_line[int(match.group(1))]] = match.group(2)
        self.feedback.setProgress(60)

    def results(self, feedback):
        """Each feature with its row of sjtsk's CSV (None when refused), until cancelled."""
        for index, feature in enumerate(self.features):
            if feedback.isCanceled():
                break
            row = self.rows.get(index)
            if row is None and index not in self.refused:
                self.refused[index] = "sjtsk k bodu nic nevrátil"
            yield feature, row
            feedback.setProgress(60 + 40 * (index + 1) / max(1, len(self.features)))

    def report(self):
        for index, why in sorted(self.refused.items()):
            self.feedback.reportError(
                "Prvek %s: %s; jeho pole zůstala prázdná." % (self.features[index].id(), why)
            )


def copy_attributes(feature, fields):
    out = QgsFeature(fields)
    for k, value in enumerate(feature.attributes()):
        out.setAttribute(k, value)
    return out


def float_or_none(text):
    return float(text) if text not in (None, "") else None


class Algorithm(QgsProcessingAlgorithm):
    def group(self):
        return ""

    def groupId(self):  # noqa: N802
        return ""

    def createInstance(self):  # noqa: N802
        return type(self)()


class SheetNamesOfPoints(Algorithm):
    INPUT, SERIES, WGS84_ROUTE, OUTPUT = "INPUT", "SERIES", "WGS84_ROUTE", "OUTPUT"

    def name(self):
        return "sheet_names_of_points"

    def displayName(self):  # noqa: N802
        return "Názvy mapových listů bodů"

    def shortHelpString(self):  # noqa: N802
        return (
            "Ke každému bodu vrstvy připíše název mapového listu zvolených mapových děl, na "
            "kterém bod leží, a polohu bodu na listu: Z (od západního okraje) a J (od jižního "
            "okraje) v milimetrech na tištěném listu. Díla: ZM 1:200 000 až 1:10 000 a SMO-5 "
            "(první list, na kterém bod leží), ZTM v S-JTSK a v ETRS89 a dlaždice TM33.\n\n"
            "Body v EPSG:5514 (nebo 5513) jdou svými souřadnicemi Y, X; body v jiném systému se "
            "převedou do ETRS89 (EPSG:4258) a do S-JTSK oficiální cestou ČÚZK s mřížkami. Body "
            "v EPSG:4326 lze místo toho převést klasickou cestou WGS84 (sedmiprvková "
            "transformace, o několik metrů jinde). Výška (Z) se předá, je-li.\n\n"
            "Prvek bez geometrie, s prázdnou geometrií, s více body nebo mimo území map se "
            "vypíše v protokolu se svým ID a jeho nová pole zůstanou prázdná.\n\n"
            "Počítá program sjtsk (sjtsk --csv --id --full [--ztm])."
        )

    def initAlgorithm(self, config=None):  # noqa: N802
        self.addParameter(
            QgsProcessingParameterFeatureSource(
                self.INPUT, "Bodová vrstva", [QgsProcessing.TypeVectorPoint]
            )
        )
        self.addParameter(
            QgsProcessingParameterEnum(
                self.SERIES,
                "Mapová díla",
                options=[series[0] for series in SERIES],
                allowMultiple=True,
                defaultValue=[0, 1, 2, 3, 4, 5],
            )
        )
        self.addParameter(
            QgsProcessingParameterEnum(
                self.WGS84_ROUTE,
                "Body v EPSG:4326 (WGS 84) převést",
                options=[
                    "jako ETRS89, oficiální cestou ČÚZK",
                    "klasickou cestou WGS84 (sedmiprvková transformace)",
                ],
                defaultValue=0,
            )
        )
        self.addParameter(
            QgsProcessingParameterFeatureSink(self.OUTPUT, "Body s mapovými listy")
        )

    def processAlgorithm(self, parameters, context, feedback):  # noqa: N802
        source = self.parameterAsSource(parameters, self.INPUT, context)
        if source is None:
            raise QgsProcessingException("Chybí vstupní vrstva.")
        chosen = [SERIES[k] for k in self.parameterAsEnums(parameters, self.SERIES, context)]
        if not chosen:
            raise QgsProcessingException("Vyberte aspoň jedno mapové dílo.")
        crs = source.sourceCrs()
        authid = crs.authid()
        transform = None
        if authid in SJTSK_IDS:
            system = "yx"
        elif authid == "EPSG:4326" and self.parameterAsEnum(parameters, self.WGS84_ROUTE, context) == 1:
            system = "wgs84"
        else:
            system = "etrs89"
            if authid != "EPSG:4258":
                transform = QgsCoordinateTransform(crs, ETRS89, context.transformContext())
        feedback.pushInfo("Vstup pro sjtsk: --system %s" % system)

        def point_text(feature, point):
            return point_fields(point, transform, z_of(point))

        features = list(source.getFeatures())
        run = PointRun(features, point_text, feedback)
        fields = QgsFields(source.fields())
        columns = []
        for series in chosen:
            for column in series[2]:
                kind = QVariant.Double if column.endswith(("_Z", "_J")) else QVariant.String
                fields.append(QgsField(column, kind))
                columns.append(column)
        (sink, dest) = self.parameterAsSink(
            parameters, self.OUTPUT, context, fields, source.wkbType(), crs
        )
        arguments = ["--system", system, "--full"]
        if any(series[3] for series in chosen):
            arguments.append("--ztm")
        with Workspace() as workspace:
            run.run(arguments, workspace)
        for feature, row in run.results(feedback):
            out = copy_attributes(feature, fields)
            out.setGeometry(feature.geometry())
            for column in columns:
                value = row.get(column) if row else None
                if column.endswith(("_Z", "_J")):
                    value = float_or_none(value)
                out.setAttribute(column, value if value != "" else None)
            sink.addFeature(out, QgsFeatureSink.FastInsert)
        run.report()
        return {self.OUTPUT: dest}


def polygon_features(data, fields, extra):
    """Features from sjtsk's GeoJSON sheets: one polygon each, in ETRS89."""
    for item in data["features"]:
        properties = item["properties"]
        feature = QgsFeature(fields)
        rings = [
            [QgsPointXY(position[0], position[1]) for position in ring]
            for ring in item["geometry"]["coordinates"]
        ]
        feature.setGeometry(QgsGeometry.fromPolygonXY(rings))
        feature.setAttribute("series", properties.get("series"))
        feature.setAttribute("name", properties.get("name"))
        feature.setAttribute("scale", properties.get("scale"))
        for key in extra:
            feature.setAttribute(key, properties.get(key))
        yield feature


def sheet_fields(extra):
    fields = QgsFields()
    fields.append(QgsField("series", QVariant.String))
    fields.append(QgsField("name", QVariant.String))
    fields.append(QgsField("scale", QVariant.Int))
    for key in extra:
        fields.append(QgsField(key, QVariant.Double))
    return fields


class SheetsOfArea(Algorithm):
    INPUT, EXTENT, SERIES, OUTPUT = "INPUT", "EXTENT", "SERIES", "OUTPUT"
    SHARES = ["sheet_in_area", "area_in_sheet"]

    def name(self):
        return "sheets_of_area"

    def displayName(self):  # noqa: N802
        return "Mapové listy území"

    def shortHelpString(self):  # noqa: N802
        return (
            "Vrstva listů zvolených mapových děl, které s územím sdílejí vnitřek (list, který se "
            "území dotýká jen hranou nebo rohem, se neuvádí; díry polygonů se respektují). "
            "Území je sjednocení polygonů vrstvy, nebo rozsah. U každého listu je podíl jeho "
            "plochy uvnitř území (sheet_in_area) a podíl území na listu (area_in_sheet), "
            "zlomky od 0 do 1.\n\n"
            "Vrstva v EPSG:5514 jde do sjtsk v S-JTSK; jiná se převede do ETRS89 (EPSG:4258). "
            "Listy jsou polygony v ETRS89. Každý list se měří ve své soustavě: ZM, SMO-5 a ZTM "
            "v S-JTSK oficiální cestou ČÚZK, ZTM v ETRS89 v zeměpisných souřadnicích, dlaždice "
            "v TM33.\n\n"
            "Počítá program sjtsk (sjtsk --sheets ... --within ... --geojson)."
        )

    def initAlgorithm(self, config=None):  # noqa: N802
        self.addParameter(
            QgsProcessingParameterFeatureSource(
                self.INPUT, "Polygonová vrstva území", [QgsProcessing.TypeVectorPolygon],
                optional=True,
            )
        )
        self.addParameter(
            QgsProcessingParameterExtent(self.EXTENT, "Nebo rozsah území", optional=True)
        )
        self.addParameter(
            QgsProcessingParameterEnum(
                self.SERIES,
                "Mapová díla",
                options=[series[0] for series in SERIES],
                allowMultiple=True,
                defaultValue=[5],
            )
        )
        self.addParameter(
            QgsProcessingParameterFeatureSink(
                self.OUTPUT, "Mapové listy území", QgsProcessing.TypeVectorPolygon
            )
        )

    def area_arguments(self, parameters, context, feedback, workspace):
        source = self.parameterAsSource(parameters, self.INPUT, context)
        if source is not None:
            geometries = []
            for feature in source.getFeatures():
                if not feature.hasGeometry() or feature.geometry().isEmpty():
                    feedback.reportError(
                        "Prvek %s nemá geometrii; vynechán z území." % feature.id()
                    )
                    continue
                geometries.append(feature.geometry())
            if not geometries:
                raise QgsProcessingException("Vrstva nemá žádný polygon.")
            area = QgsGeometry.unaryUnion(geometries)
            crs = source.sourceCrs()
            document = {"type": "Feature", "properties": {}}
            if crs.authid() in SJTSK_IDS:
                document["crs"] = {"type": "name", "properties": {"name": crs.authid()}}
            elif crs.authid() != "EPSG:4258":
                area.transform(QgsCoordinateTransform(crs, ETRS89, context.transformContext()))
            document["geometry"] = json.loads(area.asJson(9))
            path = workspace.path("uzemi.geojson")
            with open(path, "w", encoding="utf-8") as file:
                json.dump(document, file)
            return ["--within", path]
        if parameters.get(self.EXTENT) is None:
            raise QgsProcessingException("Zadejte polygonovou vrstvu nebo rozsah území.")
        crs = self.parameterAsExtentCrs(parameters, self.EXTENT, context)
        extent = self.parameterAsExtent(parameters, self.EXTENT, context, crs)
        if crs.authid() in SJTSK_IDS:
            system = ["--area-system", "sjtsk"]
        else:
            system = []
            if crs.authid() != "EPSG:4258":
                extent = QgsCoordinateTransform(
                    crs, ETRS89, context.transformContext()
                ).transformBoundingBox(extent)
        box = ",".join(
            number_text(v)
            for v in (extent.xMinimum(), extent.yMinimum(), extent.xMaximum(), extent.yMaximum())
        )
        return ["--bbox=" + box] + system

    def processAlgorithm(self, parameters, context, feedback):  # noqa: N802
        chosen = [SERIES[k] for k in self.parameterAsEnums(parameters, self.SERIES, context)]
        if not chosen:
            raise QgsProcessingException("Vyberte aspoň jedno mapové dílo.")
        fields = sheet_fields(self.SHARES)
        (sink, dest) = self.parameterAsSink(
            parameters, self.OUTPUT, context, fields, QgsWkbTypes.Polygon, ETRS89
        )
        with Workspace() as workspace:
            arguments = self.area_arguments(parameters, context, feedback, workspace)
            output = workspace.path("listy.geojson")
            status, error = run_sjtsk(
                ["--sheets", ",".join(series[1] for series in chosen)]
                + arguments
                + ["--geojson", "-o", output],
                workspace,
                feedback,
            )
            if status != 0:
                raise QgsProcessingException(error.strip())
            with open(output, encoding="utf-8") as file:
                data = json.load(file)
        feedback.setProgress(50)
        for feature in polygon_features(data, fields, self.SHARES):
            if feedback.isCanceled():
                break
            sink.addFeature(feature, QgsFeatureSink.FastInsert)
        feedback.pushInfo("Listů: %d" % len(data["features"]))
        return {self.OUTPUT: dest}


class SheetByName(Algorithm):
    NAME, OUTPUT = "NAME", "OUTPUT"

    def name(self):
        return "sheet_by_name"

    def displayName(self):  # noqa: N802
        return "Mapový list podle názvu"

    def shortHelpString(self):  # noqa: N802
        return (
            "Polygon mapového listu podle jeho názvu, jak jej píší seznamy listů (12, 12-2, "
            "12-24, 12-243, 12-24-17, PRAHA 3-7; velikost písmen a diakritika nerozhodují), "
            "nebo kódu současných děl (0510-D-11, NM-34-07-1-D-15, 760_5516). Více listů "
            "oddělte středníkem. Polygon je v ETRS89 (EPSG:4258), hrany listů v S-JTSK převedené "
            "oficiální cestou ČÚZK po úsecích nejvýše 500 m.\n\n"
            "Počítá program sjtsk (sjtsk --sheet NÁZEV --geojson)."
        )

    def initAlgorithm(self, config=None):  # noqa: N802
        self.addParameter(QgsProcessingParameterString(self.NAME, "Název nebo kód listu"))
        self.addParameter(
            QgsProcessingParameterFeatureSink(
                self.OUTPUT, "Mapový list", QgsProcessing.TypeVectorPolygon
            )
        )

    def processAlgorithm(self, parameters, context, feedback):  # noqa: N802
        names = [
            name.strip()
            for name in self.parameterAsString(parameters, self.NAME, context).split(";")
            if name.strip()
        ]
        if not names:
            raise QgsProcessingException("Zadejte název listu.")
        fields = sheet_fields([])
        (sink, dest) = self.parameterAsSink(
            parameters, self.OUTPUT, context, fields, QgsWkbTypes.Polygon, ETRS89
        )
        with Workspace() as workspace:
            for k, name in enumerate(names):
                if feedback.isCanceled():
                    break
                output = workspace.path("list.geojson")
                status, error = run_sjtsk(
                    ["--sheet", name, "--geojson", "-o", output], workspace, feedback
                )
                if status != 0:
                    raise QgsProcessingException(error.strip())
                with open(output, encoding="utf-8") as file:
                    data = json.load(file)
                for feature in polygon_features(data, fields, []):
                    sink.addFeature(feature, QgsFeatureSink.FastInsert)
                feedback.setProgress(100 * (k + 1) / len(names))
        return {self.OUTPUT: dest}


class OfficialRoute(Algorithm):
    INPUT, HEIGHT_FIELD, DIRECTION, OUTPUT = "INPUT", "HEIGHT_FIELD", "DIRECTION", "OUTPUT"

    def name(self):
        return "official_route"

    def displayName(self):  # noqa: N802
        return "Do S-JTSK oficiální cestou ČÚZK"

    def shortHelpString(self):  # noqa: N802
        return (
            "Převede body z ETRS89 do S-JTSK (EPSG:5514) s výškami v Bpv, nebo zpět, "
            "oficiální cestou ČÚZK: transformace EPSG:5226 do S-JTSK/05, Křovák podle EPSG, "
            "opravná mřížka S-JTSK/05 → S-JTSK a kvazigeoid CR-2005 (mřížky ČÚZK jsou součástí "
            "programu). QGIS 3.22 s PROJ 9.1 tuto cestu sám nemá.\n\n"
            "Tam: body v ETRS89 (jiný systém se nejprve převede do EPSG:4258), elipsoidická "
            "výška z pole výšky nebo ze souřadnice Z; výsledek jsou body v EPSG:5514 s poli "
            "Y_JTSK, X_JTSK, H_BPV a Z = H_BPV. Zpět: body v EPSG:5514 s výškou Bpv (pole nebo "
            "Z); výsledek jsou body v EPSG:4258 s poli ETRS89_LON, ETRS89_LAT, ETRS89_H.\n\n"
            "Prvek bez geometrie, s prázdnou geometrií, s více body nebo mimo mřížky se vypíše "
            "v protokolu se svým ID a jeho nová pole zůstanou prázdná.\n\n"
            "Počítá program sjtsk (sjtsk --system etrs89 --full, sjtsk --system yx --etrs89)."
        )

    def initAlgorithm(self, config=None):  # noqa: N802
        self.addParameter(
            QgsProcessingParameterFeatureSource(
                self.INPUT, "Bodová vrstva", [QgsProcessing.TypeVectorPoint]
            )
        )
        self.addParameter(
            QgsProcessingParameterField(
                self.HEIGHT_FIELD,
                "Pole výšky (jinak souřadnice Z)",
                parentLayerParameterName=self.INPUT,
                type=QgsProcessingParameterField.Numeric,
                optional=True,
            )
        )
        self.addParameter(
            QgsProcessingParameterEnum(
                self.DIRECTION,
                "Směr",
                options=["ETRS89 → S-JTSK (EPSG:5514, Bpv)", "S-JTSK (EPSG:5514, Bpv) → ETRS89"],
                defaultValue=0,
            )
        )
        self.addParameter(QgsProcessingParameterFeatureSink(self.OUTPUT, "Převedené body"))

    def processAlgorithm(self, parameters, context, feedback):  # noqa: N802
        source = self.parameterAsSource(parameters, self.INPUT, context)
        if source is None:
            raise QgsProcessingException("Chybí vstupní vrstva.")
        height_field = self.parameterAsString(parameters, self.HEIGHT_FIELD, context)
        back = self.parameterAsEnum(parameters, self.DIRECTION, context) == 1
        crs = source.sourceCrs()
        transform = None
        if back:
            if crs.authid() not in SJTSK_IDS:
                raise QgsProcessingException(
                    "Pro převod zpět musí být vrstva v S-JTSK (EPSG:5514), ne v %s." % crs.authid()
                )
        elif crs.authid() != "EPSG:4258":
            transform = QgsCoordinateTransform(crs, ETRS89, context.transformContext())

        def point_text(feature, point):
            height = z_of(point)
            if height_field:
                value = feature[height_field]
                height = None if value is None or value == "" else float(value)
            return point_fields(point, transform, height)

        features = list(source.getFeatures())
        run = PointRun(features, point_text, feedback)
        fields = QgsFields(source.fields())
        if back:
            columns = ["ETRS89_LON", "ETRS89_LAT", "ETRS89_H"]
            out_crs = ETRS89
            arguments = ["--system", "yx", "--etrs89"]
        else:
            columns = ["Y_JTSK", "X_JTSK", "H_BPV"]
            out_crs = SJTSK
            arguments = ["--system", "etrs89", "--full"]
        for column in columns:
            fields.append(QgsField(column, QVariant.Double))
        (sink, dest) = self.parameterAsSink(
            parameters, self.OUTPUT, context, fields, QgsWkbTypes.PointZ, out_crs
        )
        with Workspace() as workspace:
            run.run(arguments, workspace)
        for feature, row in run.results(feedback):
            out = copy_attributes(feature, fields)
            if row is not None:
                if back:
                    values = [float_or_none(row.get(c)) for c in columns]
                    lon, lat, height = values
                    out.setGeometry(QgsGeometry(QgsPoint(lon, lat, height if height is not None else math.nan)))
                else:
                    y = float_or_none(row.get("YJTSK"))
                    x = float_or_none(row.get("XJTSK"))
                    height = float_or_none(row.get("H"))
                    values = [y, x, height]
                    out.setGeometry(QgsGeometry(QgsPoint(-y, -x, height if height is not None else math.nan)))
                for column, value in zip(columns, values):
                    out.setAttribute(column, value)
            sink.addFeature(out, QgsFeatureSink.FastInsert)
        run.report()
        return {self.OUTPUT: dest}
