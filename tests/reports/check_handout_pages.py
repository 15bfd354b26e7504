#!/usr/bin/env python3
"""The handout pages as a browser gets them: well-formed HTML with nothing fetched and nothing run, one chart
per meal of the menu, and every bar as tall (or, for the day's calories, as long) as its figure makes it,
the figure being the one the page's own table shows.

Run as: check_handout_pages.py TEST_REPORTS. It has the test program write the pages of its fixtures (a
diet, a menu of three shown meals, a recipe) into a fresh directory and reads them there."""

import html.parser
import os
import re
import subprocess
import sys
import tempfile

VOID = {"meta", "br", "hr", "img", "input", "link", "col", "area", "base", "source", "wbr"}
# The SVG elements written with no content.
SELF_CLOSED = {"rect", "line"}


class PageError(Exception):
    pass


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.doctype = None
        self.sections = []  # each: {"class", "cells": [[texts of a row]], "bars": [...]}
        self.text = []

    def fail(self, what):
        raise PageError(f"line {self.getpos()[0]}: {what}")

    def handle_decl(self, decl):
        self.doctype = decl

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag in ("script", "iframe", "object", "embed", "link", "img"):
            self.fail(f"<{tag}> on a page that must fetch and run nothing")
        for name, value in attrs:
            if name.startswith("on"):
                self.fail(f"event handler {name}")
            if name in ("href", "src", "xlink:href") or re.search(r"(https?:|//|url\()", value or ""):
                self.fail(f"reference to elsewhere: {name}={value}")
        if tag == "section":
            self.sections.append({"class": attributes.get("class", ""), "rows": [], "bars": [], "charts": 0})
        if tag == "svg" and "chart" in attributes.get("class", ""):
            self.current()["charts"] += 1
        if tag == "tr":
            self.current()["rows"].append([])
        if tag in ("td", "th", "title"):
            self.text = []
        if tag == "rect" and "data-value" in attributes:
            self.current()["bars"].append(attributes)
        if tag not in VOID:
            self.open.append(tag)

    def handle_startendtag(self, tag, attrs):
        if tag not in SELF_CLOSED and tag not in VOID:
            self.fail(f"<{tag}/> closed in its start tag")
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            self.fail(f"</{tag}> of an element that has no end")
        if not self.open or self.open[-1] != tag:
            self.fail(f"</{tag}> while <{self.open[-1] if self.open else 'nothing'}> is open")
        self.open.pop()
        if tag in ("td", "th") and self.sections:
            self.current()["rows"][-1].append("".join(self.text).strip())
        if tag == "title" and "rect" in self.open:
            self.current()["bars"][-1]["title"] = "".join(self.text).strip()

    def handle_data(self, data):
        if "@import" in data or "url(" in data:
            self.fail("style that fetches")
        self.text.append(data)

    def current(self):
        if not self.sections:
            self.fail("content outside a section")
        return self.sections[-1]


def parse(path):
    with open(path, encoding="utf-8") as stream:
        content = stream.read()
    page = Page()
    page.feed(content)
    page.close()
    if page.open:
        raise PageError(f"left open at the end: {page.open}")
    if (page.doctype or "").lower() != "doctype html":
        raise PageError(f"doctype {page.doctype!r}")
    return page


def number(value):
    return float(value)


def check_meal_chart(section):
    """The bars of a meal: a planned and an actual bar for each group, heights on one scale of at least one
    exchange, the tallest 100 pixels, standing on the base line at 112; each bar's figure is the table's."""
    bars = section["bars"]
    if len(bars) != 12:
        raise PageError(f"{len(bars)} bars in a meal's chart, not 12")
    values = [int(bar["data-value"]) for bar in bars]
    scale = max([100] + values)
    table = {row[0]: row[1:] for row in section["rows"] if row}
    for index, bar in enumerate(bars):
        value = values[index]
        height = number(bar["height"])
        expected = value * 1000 // scale / 10
        if abs(height - expected) > 0.05:
            raise PageError(f"bar {bar['title']}: height {height}, the figure {value} makes it {expected}")
        if abs(number(bar["y"]) + height - 112) > 0.05:
            raise PageError(f"bar {bar['title']} does not stand on the base line")
        group = index // 2
        row = "Planned" if bar["class"] == "plan" else "In this menu"
        shown = table[row][group]
        if not bar["title"].endswith(": " + shown):
            raise PageError(f"bar {bar['title']!r} against the table's {shown!r}")


def check_day_chart(section):
    bars = section["bars"]
    if len(bars) != 2:
        raise PageError(f"{len(bars)} bars in the day's chart, not 2")
    values = [int(bar["data-value"]) for bar in bars]
    scale = max(values) or 1
    for bar, value in zip(bars, values):
        expected = value * 2000 // scale / 10
        if abs(number(bar["width"]) - expected) > 0.05:
            raise PageError(f"calories bar {bar['title']}: width {bar['width']}, the figure makes it {expected}")


NUTRIENTS = ["Fibre", "Sugars", "Saturated fat", "Cholesterol", "Sodium", "Potassium", "Phosphorus", "Calcium",
             "Iron", "Folate"]
VALUE = re.compile(r"^[0-9][0-9,]*(\.[0-9])? (g|mg|\u00b5g)(, ([0-9]+) foods? without a value)?$")


def check_nutrients(menu):
    """The day's ten values against the targets of a man of 58: a row each, in order; of the menu's five
    foods only the banana is in the table, so every total of what is known says that four foods lack it;
    every row has its target, a share where the target is a figure."""
    sections = [section for section in menu.sections if section["class"] == "nutrients"]
    if len(sections) != 1:
        raise PageError(f"{len(sections)} nutrient sections, not 1")
    rows = [row for row in sections[0]["rows"] if row][1:]
    if [row[0] for row in rows] != NUTRIENTS:
        raise PageError(f"nutrient rows {[row[0] for row in rows]}")
    for name, value, target, share, mark in rows:
        match = VALUE.match(value)
        if not match or match.group(4) != "4":
            raise PageError(f"{name}: {value!r} is no total of what is known with 4 foods lacking it")
        if not target or target.startswith("no target:"):
            raise PageError(f"{name}: no target for a man of 58 ({target!r})")
        if target.startswith(("at least", "at most")) and not re.match(r"^[0-9]+ %$", share):
            raise PageError(f"{name}: no share of {target!r} ({share!r})")
        if mark and not mark.startswith(("over", "below")):
            raise PageError(f"{name}: mark {mark!r}")
    sodium = rows[NUTRIENTS.index("Sodium")]
    # Half a banana of 1 mg of sodium.
    if not sodium[1].startswith(("1 mg", "0 mg")):
        raise PageError(f"sodium {sodium[1]!r}")


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([program, "--gtest_filter=Handout.PagesForTheChecker"], cwd=os.path.dirname(program),
                             env=dict(os.environ, KORVALE_HANDOUT_PAGES=out), capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
        pages = {name: parse(os.path.join(out, name)) for name in ("JANE.html", "MONDAY.html", "STEW.html")}
    menu = pages["MONDAY.html"]
    meals = [section for section in menu.sections if section["class"] == "meal"]
    days = [section for section in menu.sections if section["class"] == "day"]
    # Breakfast, Lunch and Supper are shown: Supper plans meat and holds no food.
    if len(meals) != 3 or any(section["charts"] != 1 for section in meals):
        raise PageError(f"{len(meals)} meals with {[s['charts'] for s in meals]} charts; 3 meals of one chart each")
    if len(days) != 1 or days[0]["charts"] != 1:
        raise PageError("no chart of the day's calories")
    for section in meals:
        check_meal_chart(section)
    check_day_chart(days[0])
    # The day's calories: 1800 planned, 370 in the menu (the sum of the lines as the page says them).
    if [bar["data-value"] for bar in days[0]["bars"]] != ["1800", "370"]:
        raise PageError(f"day bars {[bar['data-value'] for bar in days[0]['bars']]}")
    check_nutrients(menu)
    print("handout pages: well-formed, nothing fetched, charts follow their figures")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except PageError as error:
        print("FAIL:", error)
        sys.exit(1)
