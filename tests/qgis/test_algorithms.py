"""Every algorithm of the QGIS provider "Mapové listy ČR" run headless in QGIS (PyQGIS with
Processing, QT_QPA_PLATFORM=offscreen) on layers the test makes, each result held to what
sjtsk itself writes for the same points or area. SJTSK names the program under test,
DIRU_QGIS_PLUGINS the folder that holds the plugin mapove_listy."""
import csv
import io
import json
import math
import os
import subprocess
import sys
import unittest

from qgis.core import (
    QgsApplication,
    QgsCoordinateReferenceSystem,
    QgsFeature,
    QgsGeometry,
    QgsPoint,
    QgsPointXY,
    QgsProcessingFeedback,
    QgsRectangle,
    QgsVectorLayer,
)

QgsApplication.setPrefixPath("/usr", True)
APP = QgsApplication([], False)
APP.initQgis()
sys.path.append("/usr/share/qgis/python/plugins")
import processing  # noqa: E402
from processing.core.Processing import Processing  # noqa: E402

Processing.initialize()
sys.path.insert(0, os.environ["DIRU_QGIS_PLUGINS"])
from mapove_listy.provider import MapoveListyProvider  # noqa: E402

PROVIDER = MapoveListyProvider()
QgsApplication.processingRegistry().addProvider(PROVIDER)
SJTSK = os.environ["SJTSK"]


def sjtsk(arguments, text=""):
    done = subprocess.run([SJTSK] + arguments, input=text.encode(), capture_output=True)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def sjtsk_rows(arguments, lines):
    status, out, err = sjtsk(arguments + ["--csv", "--id"], "".join(l + "\n" for l in lines))
    return {row["ID"]: row for row in csv.DictReader(io.StringIO(out))}


class Feedback(QgsProcessingFeedback):
    def __init__(self):
        super().__init__()
        self.errors = []

    def reportError(self, error, fatalError=False):  # noqa: N802
        self.errors.append(error)


def point_layer(crs, points, z=False):
    """A memory layer of points (x, y[, z]) or None for a feature without geometry, with a
    field "nr"."""
    kind = "PointZ" if z else "Point"
    layer = QgsVectorLayer("%s?crs=%s&field=nr:integer&field=h:double" % (kind, crs), "body", "memory")
    features = []
    for k, p in enumerate(points):
        feature = QgsFeature(layer.fields())
        height = p[2] if isinstance(p, tuple) and len(p) > 2 else None
        feature.setAttributes([k + 1, height])
        if p == "empty":
            feature.setGeometry(QgsGeometry.fromWkt("POINT EMPTY"))
        elif p == "multi":
            feature.setGeometry(QgsGeometry.fromWkt("MULTIPOINT((14.4 50.0),(14.5 50.1))"))
        elif p is not None:
            feature.setGeometry(QgsGeometry(QgsPoint(*p)))
        features.append(feature)
    assert layer.dataProvider().addFeatures(features)[0]
    return layer


def is_null(value):
    return value is None or (hasattr(value, "isNull") and value.isNull())


def run(algorithm, parameters):
    feedback = Feedback()
    result = processing.run(
        "mapove_listy:" + algorithm, dict(parameters, OUTPUT="memory:"), feedback=feedback
    )
    return result["OUTPUT"], feedback


ALL_SERIES = list(range(18))


class SheetNamesOfPoints(unittest.TestCase):
    POINTS = [(14.42, 50.08), (16.6, 49.2, 300.0), None, (25.0, 50.0), "empty", (18.1, 49.8)]

    def check(self, layer, system, route=0, lines=None):
        out, feedback = run(
            "sheet_names_of_points", {"INPUT": layer, "SERIES": ALL_SERIES, "WGS84_ROUTE": route}
        )
        expected = sjtsk_rows(["--system", system, "--full", "--ztm"], lines)
        features = list(out.getFeatures())
        self.assertEqual(len(features), len(self.POINTS))
        columns = [f.name() for f in out.fields()][2:]
        self.assertIn("SMO5", columns)
        self.assertIn("TM33_TILE", columns)
        for k, feature in enumerate(features):
            row = expected.get(str(k))
            for column in columns:
                value = feature[column]
                if row is None or row.get(column, "") == "":
                    self.assertTrue(is_null(value), (k, column, value))
                elif column.endswith(("_Z", "_J")):
                    self.assertAlmostEqual(value, float(row[column]), places=6)
                else:
                    self.assertEqual(value, row[column], (k, column))
        # The three refused features are named in the log with their ids.
        self.assertEqual(len(feedback.errors), 3, feedback.errors)
        for fid in (features[2].id(), features[3].id(), features[4].id()):
            self.assertTrue(any("Prvek %d:" % fid in e for e in feedback.errors), feedback.errors)
        return features

    def test_etrs89_points(self):
        layer = point_layer("EPSG:4258", self.POINTS)
        lines = ["0;14.42;50.08", "1;16.6;49.2", "3;25.0;50.0", "5;18.1;49.8"]
        features = self.check(layer, "etrs89", lines=lines)
        self.assertEqual(features[0]["SMO5"], "PRAHA 7-1")

    def test_wgs84_points_by_the_classic_route(self):
        layer = point_layer("EPSG:4326", self.POINTS)
        lines = ["0;14.42;50.08", "1;16.6;49.2", "3;25.0;50.0", "5;18.1;49.8"]
        self.check(layer, "wgs84", route=1, lines=lines)

    def test_sjtsk_points_by_their_y_x(self):
        points = [(-742000.0, -1043000.0), (-598000.0, -1160000.0, 250.0), None,
                  (-100000.0, -500000.0), "empty", (-480000.0, -1100000.0)]
        layer = point_layer("EPSG:5514", points)
        lines = ["0;-742000.0;-1043000.0", "1;-598000.0;-1160000.0", "3;-100000.0;-500000.0",
                 "5;-480000.0;-1100000.0"]
        out, feedback = run("sheet_names_of_points", {"INPUT": layer, "SERIES": [5, 10]})
        expected = sjtsk_rows(["--system", "yx", "--full", "--ztm"], lines)
        features = list(out.getFeatures())
        self.assertEqual(features[0]["SMO5"], expected["0"]["SMO5"])
        self.assertEqual(features[0]["ZTM5"], expected["0"]["ZTM5"])
        self.assertAlmostEqual(features[0]["SMO5_Z"], float(expected["0"]["SMO5_Z"]))
        self.assertTrue(is_null(features[3]["SMO5"]))
        self.assertEqual(len(feedback.errors), 3)


class SheetsOfArea(unittest.TestCase):
    def expected(self, box, series="zm10,smo5"):
        status, out, err = sjtsk(["--sheets", series, "--bbox=" + box])
        self.assertEqual(status, 0, err)
        return [tuple(line.split(",")) for line in out.splitlines()[1:]]

    def assertSameSheets(self, out, expected):  # noqa: N802
        got = [(f["series"], f["name"], f["sheet_in_area"], f["area_in_sheet"]) for f in out.getFeatures()]
        self.assertEqual([g[:2] for g in got], [e[:2] for e in expected])
        for g, e in zip(got, expected):
            # The union of overlapping features runs its vertices in another order: the
            # shares may differ in the last of their six decimals.
            self.assertAlmostEqual(g[2], float(e[2]), delta=2e-6)
            self.assertAlmostEqual(g[3], float(e[3]), delta=2e-6)

    def test_polygon_layer(self):
        layer = QgsVectorLayer("Polygon?crs=EPSG:4258", "uzemi", "memory")
        feature = QgsFeature()
        feature.setGeometry(QgsGeometry.fromRect(QgsRectangle(14.40, 50.05, 14.45, 50.08)))
        layer.dataProvider().addFeatures([feature])
        out, _ = run("sheets_of_area", {"INPUT": layer, "SERIES": [4, 5]})
        self.assertSameSheets(out, self.expected("14.4,50.05,14.45,50.08"))
        self.assertEqual(out.crs().authid(), "EPSG:4258")

    def test_overlapping_features_are_one_area(self):
        layer = QgsVectorLayer("Polygon?crs=EPSG:4258", "uzemi", "memory")
        features = []
        for rect in (QgsRectangle(14.40, 50.05, 14.44, 50.08), QgsRectangle(14.42, 50.05, 14.45, 50.08)):
            feature = QgsFeature()
            feature.setGeometry(QgsGeometry.fromRect(rect))
            features.append(feature)
        layer.dataProvider().addFeatures(features)
        out, _ = run("sheets_of_area", {"INPUT": layer, "SERIES": [4, 5]})
        self.assertSameSheets(out, self.expected("14.4,50.05,14.45,50.08"))

    def test_extent_in_sjtsk(self):
        out, _ = run(
            "sheets_of_area",
            {"EXTENT": "-737500,-732500,-1056000,-1054000 [EPSG:5514]", "SERIES": [5]},
        )
        status, expected, err = sjtsk(
            ["--sheets", "smo5", "--bbox=-737500,-1056000,-732500,-1054000", "--area-system", "sjtsk"]
        )
        self.assertSameSheets(out, [tuple(l.split(",")) for l in expected.splitlines()[1:]])
        self.assertEqual([f["name"] for f in out.getFeatures()], ["PRAHA 3-7", "PRAHA 4-7"])

    def test_area_outside_fails_with_sjtsk_message(self):
        layer = QgsVectorLayer("Polygon?crs=EPSG:4258", "uzemi", "memory")
        feature = QgsFeature()
        feature.setGeometry(QgsGeometry.fromRect(QgsRectangle(24.40, 50.05, 24.45, 50.08)))
        layer.dataProvider().addFeatures([feature])
        with self.assertRaises(Exception) as caught:
            run("sheets_of_area", {"INPUT": layer, "SERIES": [5]})
        self.assertIn("reaches outside the sheet index", str(caught.exception))


class SheetByName(unittest.TestCase):
    def test_sheets_by_name_and_code(self):
        out, _ = run("sheet_by_name", {"NAME": "praha 3-7; 0510-D-11"})
        features = list(out.getFeatures())
        self.assertEqual([f["name"] for f in features], ["PRAHA 3-7", "0510-D-11"])
        for feature, name in zip(features, ["PRAHA 3-7", "0510-D-11"]):
            status, text, err = sjtsk(["--sheet", name, "--geojson"])
            ring = json.loads(text)["features"][0]["geometry"]["coordinates"][0]
            got = feature.geometry().asPolygon()[0]
            self.assertEqual(len(got), len(ring))
            for p, q in zip(got, ring):
                self.assertAlmostEqual(p.x(), q[0], places=9)
                self.assertAlmostEqual(p.y(), q[1], places=9)

    def test_unknown_name_fails(self):
        with self.assertRaises(Exception) as caught:
            run("sheet_by_name", {"NAME": "PRAHA 3-77"})
        self.assertIn("no map sheet is named", str(caught.exception))


class OfficialRoute(unittest.TestCase):
    def test_there_and_back(self):
        points = [(14.42, 50.08, 300.0), (16.6, 49.2, 400.0), None, (25.0, 50.0, 0.0), "multi"]
        layer = point_layer("EPSG:4258", points, z=True)
        out, feedback = run("official_route", {"INPUT": layer, "DIRECTION": 0})
        expected = sjtsk_rows(
            ["--system", "etrs89", "--full"], ["0;14.42;50.08;300.0", "1;16.6;49.2;400.0", "3;25.0;50.0;0.0"]
        )
        features = list(out.getFeatures())
        self.assertEqual(out.crs().authid(), "EPSG:5514")
        for k in (0, 1):
            row = expected[str(k)]
            self.assertAlmostEqual(features[k]["Y_JTSK"], float(row["YJTSK"]), places=6)
            self.assertAlmostEqual(features[k]["X_JTSK"], float(row["XJTSK"]), places=6)
            self.assertAlmostEqual(features[k]["H_BPV"], float(row["H"]), places=6)
            p = features[k].geometry().constGet()
            self.assertAlmostEqual(p.x(), -float(row["YJTSK"]), places=6)
            self.assertAlmostEqual(p.z(), float(row["H"]), places=6)
        for k in (2, 3, 4):
            self.assertTrue(is_null(features[k]["Y_JTSK"]))
        self.assertEqual(len(feedback.errors), 3, feedback.errors)

        back, feedback = run("official_route", {"INPUT": out, "DIRECTION": 1, "HEIGHT_FIELD": "H_BPV"})
        rows = sjtsk_rows(
            ["--system", "yx", "--etrs89"],
            ["%d;%r;%r;%r" % (k, -features[k]["Y_JTSK"], -features[k]["X_JTSK"], features[k]["H_BPV"]) for k in (0, 1)],
        )
        result = list(back.getFeatures())
        self.assertEqual(back.crs().authid(), "EPSG:4258")
        for k in (0, 1):
            self.assertAlmostEqual(result[k]["ETRS89_LON"], float(rows[str(k)]["ETRS89_LON"]), places=9)
            self.assertAlmostEqual(result[k]["ETRS89_H"], float(rows[str(k)]["ETRS89_H"]), places=6)
            self.assertAlmostEqual(result[k]["ETRS89_LON"], points[k][0], places=8)
            self.assertAlmostEqual(result[k]["ETRS89_H"], points[k][2], places=2)


class QgisProcess(unittest.TestCase):
    """The provider as a user's command line runs it: qgis_process.bin (Debian's qgis_process
    wrapper adds an option the binary refuses), the plugin enabled in a profile of the test's
    own (HOME in a temporary folder), its output held to sjtsk's."""

    def test_sheet_by_name_from_the_command_line(self):
        import tempfile

        with tempfile.TemporaryDirectory() as home:
            env = dict(os.environ, HOME=home, QGIS_PLUGINPATH=os.environ["DIRU_QGIS_PLUGINS"],
                       QT_QPA_PLATFORM="offscreen")
            subprocess.run(["qgis_process.bin", "plugins", "enable", "mapove_listy"], env=env,
                           check=True, capture_output=True)
            output = os.path.join(home, "list.geojson")
            done = subprocess.run(
                ["qgis_process.bin", "run", "mapove_listy:sheet_by_name", "--",
                 "NAME=PRAHA 3-7", "OUTPUT=" + output],
                env=env, capture_output=True, timeout=120,
            )
            self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace"))
            with open(output, encoding="utf-8") as file:
                got = json.load(file)["features"][0]
            status, text, err = sjtsk(["--sheet", "PRAHA 3-7", "--geojson"])
            expected = json.loads(text)["features"][0]
            self.assertEqual(got["properties"]["name"], "PRAHA 3-7")
            ring = got["geometry"]["coordinates"][0]
            if isinstance(ring[0][0], list):  # a MultiPolygon
                ring = ring[0]
            for p, q in zip(ring, expected["geometry"]["coordinates"][0]):
                self.assertAlmostEqual(p[0], q[0], places=9)
                self.assertAlmostEqual(p[1], q[1], places=9)


if __name__ == "__main__":
    done = unittest.main(exit=False, verbosity=2)
    APP.exitQgis()
    sys.exit(0 if done.result.wasSuccessful() else 1)
