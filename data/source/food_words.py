"""Writes words.txt, the words file of Korvale's word search: each word the food names abbreviate
(from the very tables that name the foods, so that the two never disagree) with its forms, and the
everyday words a dietitian types for what the table names otherwise."""
import os
import re
import sys

import food_names

WORDS_FILE = "words.txt"
# The longest line korvale reads from the words file, its line end left out.
LONGEST_LINE = 120

HEADER = """\
# words.txt: the words of food names in their other forms, for the word search
# (SHIFT F8 on the Menu and Recipe lines and at the item editor's Locate).
#
# One line for each word: its forms, separated by commas, in any order and
# any case. A word typed into the search finds a food when the food's name
# holds the word, or any form on a line that holds the word:
#     WHOLE,WHL           "whole" finds BREAD,WHL-WHT; "whl" finds WHOLE
#     HALF AND HALF,HALF & HALF   a form may be more than one word
# Singular and plural (BERRY, BERRIES) need no line. Letter case and the
# punctuation between words (, - .) make no difference; & is a word of
# its own, and a / ends the word before it (W/ is "with").
#
# Lines beginning with # and empty lines are not read. A line may be at
# most 120 characters long and must name at least two forms. You may add a
# line of your own; when a line cannot be read, Korvale says which one on
# its first screen and searches by the beginnings of words only.
#
# Made with the shipped food table by data/source/make_food_table.py.
"""

# Everyday words for what the table names in another word: the table's own name first.
SYNONYMS = [
    ("NONFAT", "SKIM", "FAT FREE", "FF"),
    ("RED FAT", "REDUCED FAT", "2%"),
    ("LF", "LOWFAT", "LOW FAT", "LOW-FAT"),
    ("SODA", "POP", "SOFT DRINK"),
    ("COLA", "COKE", "SODA"),
    ("HALF&HALF", "HALF AND HALF"),
    ("BROTH", "STOCK"),
    ("CHICKPEAS", "GARBANZO", "GARBANZO BEANS"),
    ("SCALLIONS", "GREEN ONION", "SPRING ONION"),
    ("KETCHUP", "CATSUP"),
    ("FRANKFURTER", "HOT DOG", "WIENER", "FRANKS"),
    ("DOUGHNUTS", "DONUT"),
    ("YOGURT", "YOGHURT"),
    ("OATMEAL", "PORRIDGE"),
    ("CHUNK", "CHUNKY"),
    # phrases of a food recall, in the words of the table's names
    ("DIET SODA", "SODA LO", "DIET POP", "DIET SOFT DRINK"),
    ("GRAHAM CRACKERS", "COOKIES GRAHAM"),
    ("STRING CHEESE", "CHEESE MOZZ PT SKIM"),
    ("LEAN GROUND BEEF", "BEEF GRND 85%"),
]


def words_of(form):
    """A form as the search reads it: its words in upper case, & a word of its own, a / kept with the
    word before it, other punctuation between words dropped."""
    text = form.upper().replace("'", "")
    return tuple(re.findall(r"[A-Z0-9%]+/?|&", text))


def word_lines():
    """Each word with its forms: the abbreviation tables' entries, those of one word in one line,
    then the everyday words, in the order they are listed."""
    lines = []
    line_of = {}

    def add(forms):
        forms = [form.upper() for form in forms]
        keys = {words_of(form) for form in forms}
        if len(keys) < 2:
            return
        line = line_of.get(words_of(forms[0]))
        if line is None:
            line = []
            lines.append(line)
        for form in forms:
            if words_of(form) not in {words_of(known) for known in line}:
                line.append(form)
            line_of.setdefault(words_of(form), line)

    for table in (food_names.ABBREVIATIONS, food_names.SHORTER_FORMS, food_names.TIGHT_FORMS):
        for long, short in table:
            # The names keep these words whole, since their short forms say another thing.
            if long.upper() not in food_names.NOT_UNIFIED:
                add((long, short))
    for forms in SYNONYMS:
        add(forms)
    return [",".join(line) for line in lines]


def words_text():
    lines = word_lines()
    for line in lines:
        if len(line) > LONGEST_LINE:
            raise SystemExit("words file line too long: %r" % line)
    return HEADER + "".join(line + "\n" for line in lines)


def write_words_file(folder):
    with open(os.path.join(folder, WORDS_FILE), "w", newline="\n") as out:
        out.write(words_text())


if __name__ == "__main__":
    write_words_file(sys.argv[1] if len(sys.argv) > 1 else ".")
