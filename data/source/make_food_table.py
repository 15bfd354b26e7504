#!/usr/bin/env python3
"""Makes Korvale's shipped food table (data/items.asc, data/itemsptr.dat), its side file of plain
names and nutrients (data/itemsext.asc) and its words file (data/words.txt) from the USDA SR24 data."""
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
import food_words  # noqa: E402
import household_measures  # noqa: E402
import plain_names  # noqa: E402
import primary_groups  # noqa: E402
import side_file  # noqa: E402
import usda_source  # noqa: E402

SOURCE_DIR = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(os.path.dirname(SOURCE_DIR))
FEWEST_FREE_RECORDS = 300
FEWEST_FOODS = 2500
FEWEST_IN_A_GROUP = 40


def exchange_fields(value_lines):
    """Runs the project's own exchange-unit computation over 'P F C CODE' lines in hundredths."""
    build_dir = tempfile.mkdtemp(prefix="korvale-exchange-")
    try:
        program = os.path.join(build_dir, "exchange_fields")
        subprocess.run(["g++", "-std=c++17", "-O2", "-Wall", "-Wextra", "-Werror",
                        "-I", os.path.join(REPOSITORY, "src"),
                        os.path.join(SOURCE_DIR, "exchange_fields.cpp"),
                        os.path.join(REPOSITORY, "src", "nutrition", "exchange_units.cpp"),
                        os.path.join(REPOSITORY, "src", "nutrition", "exchange_groups.cpp"),
                        os.path.join(REPOSITORY, "src", "nutrition", "exchange_values.cpp"),
                        "-o", program], check=True)
        result = subprocess.run([program], input="".join(value_lines), capture_output=True,
                                text=True, check=True)
    finally:
        shutil.rmtree(build_dir, ignore_errors=True)
    lines = result.stdout.splitlines()
    if len(lines) != len(value_lines):
        raise SystemExit("exchange_fields answered %d lines for %d foods" % (len(lines), len(value_lines)))
    return [[line[i:i + 4] for i in range(0, 24, 4)] for line in lines]


def food_line(food, kind):
    measure = household_measures.chosen_measure(food, kind)
    scale = measure.grams / 100.0
    line = {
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
            raise SystemExit("%s: %s field %r reads %.2f, meant %.3f" % (line["source"], field, line[field], read, meant))
    if food_records.hundredths(line["calories"]) > 65535:
        raise SystemExit("%s: calories do not fit 16 bits" % line["source"])
    if food_records.hundredths(line["grams"]) != 100 * int(line["grams"]):
        raise SystemExit("%s: grams %r" % (line["source"], line["grams"]))


def with_exchange_units(lines):
    value_lines = ["%d %d %d %s\n" % (food_records.hundredths(line["protein"]),
                                      food_records.hundredths(line["fat"]),
                                      food_records.hundredths(line["carbohydrate"]), line["group"])
                   for line in lines]
    if value_lines:
        for line, fields in zip(lines, exchange_fields(value_lines)):
            line["exchange_units"] = fields


def head_word(name):
    """A name's first part as a singular: BEAN and BEANS, CHERRY and CHERRIES alike."""
    head = name.split(",")[0]
    for plural, singular in (("IES", "Y"), ("OES", "O"), ("S", "")):
        if head.endswith(plural):
            return head[:-len(plural)] + singular
    return head


def without_twins(lines):
    """Foods of one head whose records come out the same in every value are one food under two
    names (the adzuki beans 'with salt' and 'without'): the plainest stays. Foods of one nutrient
    alone (oils, spirits, waters) may share their values and stay apart."""
    kept = {}
    for line in sorted(lines, key=lambda line: (line["plainness"], line["food_id"])):
        values = tuple(line[field] for field in ("serving", "measure", "grams", "calories", "protein",
                                                 "fat", "carbohydrate", "group"))
        values += tuple(line["exchange_units"])
        one_nutrient = sum(food_records.hundredths(line[field]) > 0
                           for field in ("protein", "fat", "carbohydrate")) <= 1
        key = (line["head"], values) if not one_nutrient else (line["food_id"],)
        kept.setdefault(key, line)
    survivors = {id(line) for line in kept.values()}
    return [line for line in lines if id(line) in survivors]


def side_file_bytes(records, foods):
    """The side file's lines for the records, the foods (in record order) first, then the free ones."""
    names = plain_names.plain_names(foods)
    lines = [side_file.food_side_line(record, food, names[food.food_id]) for record, food in zip(records, foods)]
    lines += [side_file.free_side_line(record) for record in records[len(foods):]]
    return side_file.side_file_bytes(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--jar", help="usda_sr24.jar (default: installed, else fetched with apt-get)")
    parser.add_argument("--output", default=os.path.join(REPOSITORY, "data"))
    parser.add_argument("--listing", help="also writes each food's name, USDA id, kind and description here")
    arguments = parser.parse_args()

    foods = usda_source.load_foods(arguments.jar)
    chosen = food_selection.within_quotas(
        food_selection.without_repeats(food_selection.everyday_foods(foods)))
    plainness = {food.food_id: food_selection.plainness(food) for food, _ in chosen}

    lines = [food_line(food, kind) for food, kind in chosen]
    for line, (food, _) in zip(lines, chosen):
        line["food_id"] = food.food_id
        line["plainness"] = plainness[food.food_id]
        line["head"] = head_word(food_names.description_parts(food.description)[0])
        line["source"] = "%s %s %s" % (food.food_id, line["kind"], food.description)
        checked_number_fields(line)
    with_exchange_units(lines)
    lines = without_twins(lines)
    if not FEWEST_FOODS <= len(lines) <= food_records.RECORDS - FEWEST_FREE_RECORDS:
        raise SystemExit("%d foods chosen" % len(lines))

    by_id = {food.food_id: (food, kind) for food, kind in chosen}
    kept = [by_id[line["food_id"]] for line in lines]
    kinds = {food.food_id: kind for food, kind in kept}
    by_plainness = sorted(kinds, key=lambda i: (plainness[i], i))
    parts = {food.food_id: food_names.abbreviated_parts(food_names.description_parts(food.description))
             for food, _ in kept}
    names = food_names.unique_names(
        food_names.short_heads_split(food_names.plural_heads_unified(parts, kinds)), by_plainness)
    for line in lines:
        line["name"] = names[line["food_id"]]

    order = food_records.index_order([line["name"].ljust(20) for line in lines],
                                     [line["plainness"] for line in lines])
    lines = [lines[number] for number in order]
    records = [food_records.food_record(line) for line in lines]
    records += [food_records.free_record()] * (food_records.RECORDS - len(records))
    items, index = food_records.table_bytes(records)
    with open(os.path.join(arguments.output, "items.asc"), "wb") as out:
        out.write(items)
    with open(os.path.join(arguments.output, "itemsptr.dat"), "wb") as out:
        out.write(index)
    with open(os.path.join(arguments.output, side_file.SIDE_FILE), "wb") as out:
        out.write(side_file_bytes(records, [by_id[line["food_id"]][0] for line in lines]))
    food_words.write_words_file(arguments.output)

    if arguments.listing:
        with open(arguments.listing, "w") as out:
            out.writelines("%-19s %s\n" % (line["name"], line["source"]) for line in lines)

    groups = collections.Counter(line["group"] for line in lines)
    if min(groups[code] for code in ("MI", "VE", "FR", "BR", "ME", "FA")) < FEWEST_IN_A_GROUP:
        raise SystemExit("a primary group holds fewer than %d foods: %s" % (FEWEST_IN_A_GROUP, dict(groups)))
    kinds = collections.Counter(line["kind"] for line in lines)
    print("%d foods, %d free records" % (len(lines), food_records.RECORDS - len(lines)))
    print("primary groups: " + ", ".join("%s %d" % (code, groups[code]) for code in
                                          ("MI", "VE", "FR", "BR", "ME", "FA")))
    print("kinds: " + ", ".join("%s %d" % (kind, kinds[kind]) for kind in sorted(kinds)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
