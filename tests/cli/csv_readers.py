#!/usr/bin/env python3
"""sjtsk --csv as GIS software and Python read it.

usage: csv_readers.py SJTSK DATA_DIR SAMPLES_DIR WORK_DIR

For each run below: Python's csv.DictReader must find the header's columns without blanks, every
row with exactly those columns, every ID as it was typed and every other field as the default
output writes it; GDAL's ogrinfo (when installed; else the test is skipped with status 77) must
read every column with that value, numbers as Real and texts as String, and place every point at
X_ArcView, Y_ArcView, the S-JTSK position east = -Y, north = -X.
"""
import csv
import io
import os
import re
import shutil
import subprocess
import sys

SKIPPED = 77
TEXT_COLUMNS = re.compile(r"^(ID|ZD|ZS|ZM\d+|SMO5|ZTM\d+|ZTM\d+_ETRS89|TM33_TILE)$")


def run_sjtsk(sjtsk, arguments):
    done = subprocess.run([sjtsk] + arguments, capture_output=True, check=False)
    if done.returncode != 0:
        raise AssertionError(f"sjtsk {' '.join(arguments)}: status {done.returncode}, "
                             f"{done.stderr.decode(errors='replace')}")
    return done.stdout


def typed_ids(path, encoding="utf-8"):
    """The first field of every point line, split as sjtsk splits it."""
    ids = []
    with open(path, encoding=encoding) as points:
        for line in points.read().splitlines():
            if not line.strip(" \t") or line.strip(" \t").startswith("#"):
                continue
            if ";" in line:
                ids.append(line.split(";")[0].strip(" \t"))
            elif "," in line:
                ids.append(line.split(",")[0].strip(" \t"))
            else:
                ids.append(line.split()[0])
    return ids


def check_dict_reader(text, default_rows, ids, name):
    reader = csv.DictReader(io.StringIO(text, newline=""))
    header = reader.fieldnames
    for key in header:
        if key != key.strip() or " " in key or not key:
            raise AssertionError(f"{name}: column name {key!r} holds a blank")
    rows = list(reader)
    if len(rows) != len(default_rows):
        raise AssertionError(f"{name}: {len(rows)} rows, the default output has {len(default_rows)}")
    for k, row in enumerate(rows):
        if None in row or None in row.values():
            raise AssertionError(f"{name}: row {k + 1} does not have the header's columns")
        values = [row[key] for key in header if key != "ID"]
        if values != default_rows[k]:
            raise AssertionError(f"{name}: row {k + 1} reads {values}, the default output "
                                 f"{default_rows[k]}")
        if ids is not None and row["ID"] != ids[k]:
            raise AssertionError(f"{name}: ID {row['ID']!r}, typed {ids[k]!r}")
    return header, rows


FEATURE = re.compile(r"^OGRFeature\(")
FIELD = re.compile(r"^  (\w+) \((\w+)\) = (.*)$")
POINT = re.compile(r"^  POINT \((\S+) (\S+)\)$")


def ogr_features(path):
    listing = subprocess.run(
        ["ogrinfo", "-q", "-al", "-oo", "X_POSSIBLE_NAMES=X_ArcView", "-oo",
         "Y_POSSIBLE_NAMES=Y_ArcView", "-oo", "AUTODETECT_TYPE=YES", "-oo",
         "QUOTED_FIELDS_AS_STRING=YES", path],
        capture_output=True, check=True, text=True).stdout
    features = []
    for line in listing.splitlines():
        if FEATURE.match(line):
            features.append({"fields": {}, "point": None})
        elif (field := FIELD.match(line)) and features:
            features[-1]["fields"][field[1]] = (field[2], field[3])
        elif (point := POINT.match(line)) and features:
            features[-1]["point"] = (float(point[1]), float(point[2]))
    return features


def check_ogrinfo(path, header, rows, name):
    features = ogr_features(path)
    if len(features) != len(rows):
        raise AssertionError(f"{name}: ogrinfo reads {len(features)} features of {len(rows)}")
    for k, (feature, row) in enumerate(zip(features, rows)):
        fields = feature["fields"]
        if list(fields) != header:
            raise AssertionError(f"{name}: ogrinfo's columns {list(fields)}, the header {header}")
        for key in header:
            kind, value = fields[key]
            expected = row[key]
            if expected == "":
                if value not in ("(null)", ""):
                    raise AssertionError(f"{name}: {key} of row {k + 1} is {value!r}, not empty")
                continue
            wanted_kind = "String" if TEXT_COLUMNS.match(key) else "Real"
            same = value == expected if kind == "String" else float(value) == float(expected)
            if kind != wanted_kind or not same:
                raise AssertionError(f"{name}: {key} of row {k + 1} reads {value!r} ({kind}), "
                                     f"written {expected!r}, a {wanted_kind}")
        position = (float(row["X_ArcView"]), float(row["Y_ArcView"]))
        if feature["point"] != position or position != (-float(row["YJTSK"]),
                                                        -float(row["XJTSK"])):
            raise AssertionError(f"{name}: row {k + 1} placed at {feature['point']}, its S-JTSK "
                                 f"position is {position}")


def main():
    sjtsk, data, samples, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    have_ogrinfo = shutil.which("ogrinfo") is not None
    runs = [
        ("etrs89-full", ["--system", "etrs89", "--id", "--full", "--etrs89", "--ztm"],
         os.path.join(samples, "points-etrs89.txt"), "utf-8"),
        ("wgs84-full", ["--full", "--ztm"], os.path.join(samples, "points-wgs84.txt"), "utf-8"),
        ("ids-full", ["--id", "--full", "--etrs89"], os.path.join(data, "ids-to-quote.txt"),
         "utf-8"),
        ("s42-dms", ["--system", "s42", "--dms"], os.path.join(data, "dms-s42.txt"), "utf-8"),
        ("czech-windows", ["--id", "--full", "--windows"], os.path.join(data, "česká jména.txt"),
         "cp1250"),
    ]
    for name, options, points, encoding in runs:
        raw = run_sjtsk(sjtsk, ["--csv"] + options + [points])
        text = raw.decode(encoding)
        line_end = "\r\n" if "--windows" in options else "\n"
        if text.replace(line_end, "").count("\n") or not text.endswith(line_end):
            raise AssertionError(f"{name}: lines do not all end in {line_end!r}")
        # The default output: its angles hold an unquoted seconds sign, which Python's reader
        # takes as it stands in a field that does not start with a quote, and its IDs are quoted
        # where they must be.
        utf8 = [option for option in options if option != "--windows"]
        default = run_sjtsk(sjtsk, utf8 + [points]).decode("utf-8").splitlines()[1:]
        default_rows = [row[1:] if "--id" in options else row for row in csv.reader(default)]
        ids = typed_ids(points) if "--id" in options else None
        header, rows = check_dict_reader(text, default_rows, ids, name)
        if have_ogrinfo and encoding == "utf-8":
            path = os.path.join(work, name + ".csv")
            with open(path, "wb") as file:
                file.write(raw)
            check_ogrinfo(path, header, rows, name)
        print(f"{name}: {len(rows)} rows read alike")
    if not have_ogrinfo:
        print("ogrinfo is not installed (Debian: gdal-bin); the GDAL half is skipped")
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main())
