// Writing the text of a page: markup as it stands, texts from files escaped and turned into UTF-8.
#pragma once

#include <cstdint>

#include "platform/dos_files.h"
#include "reports/handout_figures.h"

// Markup, written as it stands.
void page_markup(DosSafeFile& file, const char* markup);
// A text for the page: & < > " ' as character references, code page 437 bytes as their UTF-8 characters,
// control bytes as blanks, so that no name read from a file can add markup to the page.
void page_text(DosSafeFile& file, const char* text);
// Markup made with printf's formats; only numbers and fixed words go through it.
void page_format(DosSafeFile& file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A number held in tenths, with its one decimal ("12.5"): the coordinates of a chart.
void page_tenths(DosSafeFile& file, int64_t tenths);

// The page's start, up to and with its header (title, date, diet, client, practice), and its end: one
// style for every page Korvale writes.
void page_head(DosSafeFile& file, const HandoutHeading& heading);
void page_foot(DosSafeFile& file);
