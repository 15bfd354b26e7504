"""Writes and reads back the food table's fixed-width records and its sorted index."""
import struct

RECORDS = 3000
RECORD_WIDTH = 100
LINE_END = b"\r\n"
FREE_KEY = "~~~~"
NAME_FIELD = (0, 20)
SERVING_FIELD = (25, 29)
MEASURE_FIELD = (30, 39)
GRAMS_FIELD = (40, 44)
CALORIES_FIELD = (45, 49)
PROTEIN_FIELD = (50, 54)
FAT_FIELD = (55, 59)
CARBOHYDRATE_FIELD = (60, 64)
EXCHANGE_FIELDS = [(65, 69), (70, 74), (75, 79), (80, 84), (85, 89), (90, 94)]
GROUP_FIELD = (95, 97)
NUMBER_WIDTH = 4


def number_text(value):
    """A value as a 4-character number field: one decimal below 100 (no leading 0, no '.0'),
    whole from 100 up."""
    if value < 0:
        raise ValueError("negative value %r" % value)
    if round(value, 1) < 100:
        text = "%.1f" % value
        if text.endswith(".0"):
            text = text[:-2]
        if text.startswith("0."):
            text = text[1:]
    else:
        text = "%d" % round(value)
    if len(text) > NUMBER_WIDTH:
        raise ValueError("%r does not fit %d characters" % (value, NUMBER_WIDTH))
    return text


def serving_text(amount):
    text = ("%.2f" % amount).rstrip("0").rstrip(".")
    if text.startswith("0."):
        text = text[1:]
    if len(text) > NUMBER_WIDTH:
        text = "%d" % round(amount)
    return text


def hundredths(text):
    """Reads a number field as the system does: whole part, then at most two decimals; the first
    character that is not a digit ends it. Leading blanks are skipped."""
    text = text.lstrip(" ")
    whole = 0
    index = 0
    while index < len(text) and text[index].isdigit():
        whole = whole * 10 + int(text[index])
        index += 1
    fraction = 0
    if index < len(text) and text[index] == ".":
        index += 1
        for scale in (10, 1):
            if index < len(text) and text[index].isdigit():
                fraction += scale * int(text[index])
                index += 1
            else:
                break
    return whole * 100 + fraction


def put(record, field, text):
    start, end = field
    if len(text) > end - start:
        raise ValueError("%r does not fit columns %d-%d" % (text, start, end - 1))
    record[start:start + len(text)] = text


def food_record(food_line):
    """One record's 100 characters from a dict of its field texts."""
    record = [" "] * RECORD_WIDTH
    put(record, NAME_FIELD, food_line["name"])
    put(record, SERVING_FIELD, food_line["serving"])
    put(record, MEASURE_FIELD, food_line["measure"])
    put(record, GRAMS_FIELD, food_line["grams"])
    put(record, CALORIES_FIELD, food_line["calories"])
    put(record, PROTEIN_FIELD, food_line["protein"])
    put(record, FAT_FIELD, food_line["fat"])
    put(record, CARBOHYDRATE_FIELD, food_line["carbohydrate"])
    for field, text in zip(EXCHANGE_FIELDS, food_line["exchange_units"]):
        put(record, field, text)
    put(record, GROUP_FIELD, food_line["group"])
    text = "".join(record)
    if len(text) != RECORD_WIDTH or any(ch in text for ch in "\r\n\0") or not text.isascii():
        raise ValueError("bad record %r" % text)
    return text


def free_record():
    return FREE_KEY + " " * (RECORD_WIDTH - len(FREE_KEY))


def index_order_key(key_bytes):
    """Keys compare as unsigned bytes with a-z taken as A-Z."""
    return bytes(byte - 32 if 97 <= byte <= 122 else byte for byte in key_bytes)


def head_length(name):
    """Length of the name's first part as a singular ('APPLES' and 'APPLE' count 5, 'CHERRIES'
    and 'CHERRY' 6): the food itself ('APPLES', 'BAGEL') before foods made of it ('APPLESAUCE',
    'APPLE JUICE'), whether its name came out singular or plural."""
    head = name.rstrip(" ").split(",")[0]
    if head.endswith("RIES"):
        return len(head) - 3
    if head.endswith("OES"):
        return len(head) - 2
    return len(head[:-1] if head.endswith("S") else head)


def index_order(names, plainness):
    """The foods' order in the index and in the file: by the first four characters, case folded;
    among equal keys the food named by the shortest first part first, then the plainest, then by
    name; and a name that begins another food's name always stands before it, so that typing a
    food's whole name finds that food."""
    order = sorted(range(len(names)), key=lambda n: (index_order_key(names[n][:4].encode("ascii")),
                                                    head_length(names[n]), plainness[n], names[n]))
    trimmed = [name.rstrip(" ") for name in names]
    runs = {}
    for number in order:
        runs.setdefault(names[number][:4], []).append(number)
    order = []
    for key in sorted(runs, key=lambda key: index_order_key(key.encode("ascii"))):
        run = runs[key]
        moved = True
        while moved:
            moved = False
            for place, number in enumerate(run):
                later = [other for other in run[place + 1:]
                         if trimmed[number].startswith(trimmed[other]) and trimmed[other] != trimmed[number]]
                if later:
                    run.remove(later[0])
                    run.insert(place, later[0])
                    moved = True
                    break
        order.extend(run)
    return order


def table_bytes(records):
    """items.asc and itemsptr.dat for records already in index order: the index lists the records
    in file order, so that a rebuild that keeps equal keys in file order gives the same index."""
    items = b"".join(record.encode("ascii") + LINE_END for record in records)
    keys = [index_order_key(record[:4].encode("ascii")) for record in records]
    foods = [key for key in keys if key != FREE_KEY.encode("ascii")]
    if foods != sorted(foods) or keys[len(foods):] != [FREE_KEY.encode("ascii")] * (len(keys) - len(foods)):
        raise SystemExit("the records do not stand in index order")
    index = b"".join(record[:4].encode("ascii") + struct.pack("<H", number)
                     for number, record in enumerate(records))
    return items, index
