#!/usr/bin/env python3
"""Makes Korvale's shipped food table (data/items.asc, data/itemsptr.dat) from the USDA SR24 data."""
import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

import food_names  # noqa: E402 (the modules beside this one, without leaving caches behind)
import food_records  # noqa: E402
import food_selection  # noqa: E402
import household_measures  # noqa: E402
import primary_groups  # noqa: E402
import usda_source  # noqa: E402

SOURCE_DIR = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(os.path.dirname(SOURCE_DIR))
FEWEST_FREE_RECORDS = 300
FEWEST_FOODS = 2500


def exchange_fields(value_lines):
    """Runs the project's own exchange-unit computation over 'P F C K CODE' lines in hundredths."""
    build_dir = tempfile.mkdtemp(prefix="korvale-exchange-")
    try:
        program = os.path.join(build_dir, "exchange_fields")
        subprocess.run(["g++", "-std=c++17", "-O2", "-Wall", "-Wextra", "-Werror",
                        "-I", os.path.join(REPOSITORY, "src"),
                        os.path.join(SOURCE_DIR, "exchange_fields.cpp"),
                        os.path.join(REPOSITORY, "src", "tables", "exchange_units.cpp"),
                        os.path.join(REPOSITORY, "src", "fooditems", "exchange_groups.cpp"),
                        "-o", program], check=True)
        result = subprocess.run([program], input="".join(value_lines), capture_output=True,
                                text=True, check=True)
    finally:
        shutil.rmtree(build_dir, ignore_errors=True)
    lines = result.stdout.splitlines()
    if len(lines) != len(value_lines):
        raise SystemExit("exchange_fields answered %d lines for %d foods" % (len(lines), len(value_lines)))
    return [[line[i:i + 4] for i in range(0, 24, 4)] for line in lines]


def food_line(food, kind, name):
    measure = household_measures.chosen_measure(food, kind)
    scale = measure.grams / 100.0
    line = {
        "name": name,
        "serving": food_records.serving_text(measure.serving),
        "measure": measure.name,
        "grams": "%d" % round(measure.grams),
        "calories": food_records.number_text(food.calories * scale),
        "protein": food_records.number_text(food.protein * scale),
        "fat": food_records.number_text(food.fat * scale),
        "carbohydrate": food_records.number_text(food.carbohydrate * scale),
        "group": primary_groups.primary_group(food, kind),
        "kind": kind,
        "intended": {"calories": food.calories * scale, "protein": food.protein * scale,
                     "fat": food.fat * scale, "carbohydrate": food.carbohydrate * scale},
    }
    return line


def checked_number_fields(line):
    """Every number field must read back, by the system's rules, as the value meant, rounded."""
    for field in ("calories", "protein", "fat", "carbohydrate"):
        meant = line["intended"][field]
        read = food_records.hundredths(line[field]) / 100.0
        allowed = 0.05 if round(meant, 1) < 100 else 0.5
        if abs(read - meant) > allowed + 1e-9:
            raise SystemExit("%s: %s field %r reads %.2f, meant %.3f" % (line["name"], field, line[field], read, meant))
    if food_records.hundredths(line["calories"]) > 65535:
        raise SystemExit("%s: calories do not fit 16 bits" % line["name"])
    if food_records.hundredths(line["grams"]) != 100 * int(line["grams"]):
        raise SystemExit("%s: grams %r" % (line["name"], line["grams"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--jar", help="usda_sr24.jar (default: installed, else fetched with apt-get)")
    parser.add_argument("--output", default=os.path.join(REPOSITORY, "data"))
    arguments = parser.parse_args()

    foods = usda_source.load_foods(arguments.jar)
    chosen = food_selection.within_quotas(
        food_selection.without_repeats(food_selection.everyday_foods(foods)))
    if not FEWEST_FOODS <= len(chosen) <= food_records.RECORDS - FEWEST_FREE_RECORDS:
        raise SystemExit("%d foods chosen" % len(chosen))
    plainness = {food.food_id: food_selection.plainness(food) for food, _ in chosen}
    kinds = {food.food_id: kind for food, kind in chosen}
    by_plainness = sorted((food.food_id for food, _ in chosen), key=lambda i: (plainness[i], i))
    parts = {food.food_id: food_names.abbreviated_parts(food_names.description_parts(food.description))
             for food, _ in chosen}
    names = food_names.unique_names(
        food_names.short_heads_split(food_names.plural_heads_unified(parts, kinds)), by_plainness)

    lines = [food_line(food, kind, names[food.food_id]) for food, kind in chosen]
    for line, (food, _) in zip(lines, chosen):
        line["plainness"] = plainness[food.food_id]
        checked_number_fields(line)
    value_lines = ["%d %d %d %d %s\n" % (food_records.hundredths(line["protein"]),
                                         food_records.hundredths(line["fat"]),
                                         food_records.hundredths(line["carbohydrate"]),
                                         food_records.hundredths(line["calories"]), line["group"])
                   for line in lines]
    for line, fields in zip(lines, exchange_fields(value_lines)):
        line["exchange_units"] = fields

    lines.sort(key=lambda line: line["name"])
    records = [food_records.food_record(line) for line in lines]
    records += [food_records.free_record()] * (food_records.RECORDS - len(records))
    plainness_by_record = {number: line["plainness"] for number, line in enumerate(lines)}
    items, index = food_records.table_bytes(records, plainness_by_record)
    with open(os.path.join(arguments.output, "items.asc"), "wb") as out:
        out.write(items)
    with open(os.path.join(arguments.output, "itemsptr.dat"), "wb") as out:
        out.write(index)

    groups = collections.Counter(line["group"] for line in lines)
    kinds = collections.Counter(line["kind"] for line in lines)
    print("%d foods, %d free records" % (len(lines), food_records.RECORDS - len(lines)))
    print("primary groups: " + ", ".join("%s %d" % (code, groups[code]) for code in
                                          ("MI", "VE", "FR", "BR", "ME", "FA")))
    print("kinds: " + ", ".join("%s %d" % (kind, kinds[kind]) for kind in sorted(kinds)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
