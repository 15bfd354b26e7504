"""Writes itemsext.asc, the food table's side file: for each record of items.asc, in the same order,
its key, the plain name a client reads, and ten nutrients of one measure, or "unknown"."""
from decimal import Decimal, ROUND_HALF_UP

import food_records
import usda_source

SIDE_FILE = "itemsext.asc"
KEY_WIDTH = 20
PLAIN_NAME_WIDTH = 40
FIELD_WIDTH = 8
UNKNOWN = "unknown"
LINE_END = "\r\n"
LINE_BYTES = KEY_WIDTH + 1 + PLAIN_NAME_WIDTH + FIELD_WIDTH * len(usda_source.SIDE_NUTRIENTS) + len(LINE_END)
# Decimals each nutrient is written with, in the side file's order: fibre, sugars and saturated fat
# in tenths of a gram, iron in tenths of a milligram, the rest whole.
DECIMALS = {"Fiber": 1, "Sugars": 1, "Saturated": 1, "Cholesterol": 0, "Sodium": 0, "Potassium": 0,
            "Phosphorus": 0, "Calcium": 0, "Iron": 1, "Folate": 0}


def amount_text(per_100_grams, grams, decimals):
    """The amount of `grams` of a food holding `per_100_grams` (the jar's text) in 100 g, rounded half
    up, in exact decimal arithmetic so that every run writes the same digits."""
    amount = Decimal(per_100_grams) * Decimal(grams) / Decimal(100)
    if amount < 0:
        raise SystemExit("negative amount %r" % per_100_grams)
    return str(amount.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP))


def nutrient_fields(food, grams):
    """The ten fields of one measure of `grams` whole grams, each right-aligned in 8 characters."""
    fields = []
    for name in usda_source.SIDE_NUTRIENTS:
        text = UNKNOWN
        if food is not None and name in food.side_nutrients:
            text = amount_text(food.side_nutrients[name], grams, DECIMALS[name])
        if len(text) >= FIELD_WIDTH:
            raise SystemExit("%s: %s %s does not fit %d characters" % (food.food_id, name, text, FIELD_WIDTH))
        fields.append(text.rjust(FIELD_WIDTH))
    return fields


def side_line(key, plain_name, fields):
    if len(key) != KEY_WIDTH or len(plain_name) > PLAIN_NAME_WIDTH or "|" in plain_name:
        raise SystemExit("bad side file key %r or plain name %r" % (key, plain_name))
    line = key + "|" + plain_name.ljust(PLAIN_NAME_WIDTH) + "".join(fields) + LINE_END
    if len(line) != LINE_BYTES or not line.isascii():
        raise SystemExit("bad side file line %r" % line)
    return line


def food_side_line(record, food, plain_name):
    """The line of a food record (its 100 characters), from its USDA food and its whole grams."""
    start, end = food_records.GRAMS_FIELD
    grams = int(record[start:end])
    return side_line(record[:KEY_WIDTH], plain_name, nutrient_fields(food, grams))


def free_side_line(record):
    return side_line(record[:KEY_WIDTH], "", nutrient_fields(None, 0))


def side_file_bytes(lines):
    return "".join(lines).encode("ascii")
