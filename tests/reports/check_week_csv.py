#!/usr/bin/env python3
"""The spreadsheet of menus as another program reads it: Python's csv module, strictly, over the bytes as
UTF-8, must give back every field the test program meant, row for row, and every line must end CR LF.

Run as: check_week_csv.py CSV EXPECTED, where EXPECTED holds a line for each row, its fields as the hex of
their UTF-8 bytes, separated by blanks."""

import csv
import io
import sys


def main():
    csv_path, expected_path = sys.argv[1], sys.argv[2]
    with open(csv_path, "rb") as f:
        data = f.read()
    text = data.decode("utf-8")  # fails on anything that is not UTF-8
    if not data.endswith(b"\r\n"):
        sys.exit("the last row does not end CR LF")
    rows = list(csv.reader(io.StringIO(text, newline=""), dialect="excel", strict=True))
    with open(expected_path, encoding="ascii") as f:
        expected = [[bytes.fromhex(field).decode("utf-8") for field in line.split(" ")] if line.strip() else [""]
                    for line in f.read().splitlines()]
    if len(rows) != len(expected):
        sys.exit(f"{len(rows)} rows read, {len(expected)} written")
    width = len(rows[0])
    for number, (row, want) in enumerate(zip(rows, expected), 1):
        if len(row) != width:
            sys.exit(f"row {number} has {len(row)} fields, the header {width}")
        if row != want:
            sys.exit(f"row {number}: read {row!r}, written {want!r}")
    # Outside quoted fields, every line end is CR LF.
    quoted = False
    for at, byte in enumerate(data):
        if byte == ord('"'):
            quoted = not quoted
        elif byte == ord("\n") and not quoted and (at == 0 or data[at - 1] != ord("\r")):
            sys.exit(f"a line end at byte {at} is LF alone")
    print(f"PASS: {len(rows)} rows of {width} fields")


if __name__ == "__main__":
    main()
