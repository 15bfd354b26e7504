// Writing the text of a page, put together in memory: markup as it stands, texts from files escaped and
// turned into UTF-8; and the page written whole.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos_files.h"
#include "reports/handout_figures.h"

// Markup, written as it stands.
void page_markup(std::string& file, const char* markup);
// A text for the page: & < > " ' as character references, code page 437 bytes as their UTF-8 characters,
// control bytes as blanks, so that no name read from a file can add markup to the page.
void page_text(std::string& file, const char* text);
// Markup made with printf's formats; only numbers and fixed words go through it.
void page_format(std::string& file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A number held in tenths, with its one decimal ("12.5"): the coordinates of a chart.
void page_tenths(std::string& file, int64_t tenths);

// The page's start, up to and with its header (title, date, diet, client, practice), and its end: one
// style for every page Korvale writes.
void page_head(std::string& file, const HandoutHeading& heading);
void page_foot(std::string& file);

// Writes `bytes` as the file `name` of the working directory whole or not at all, in one write; a file that
// holds them already is left as it is. 0, or -1 when it could not be written (the old file is then whole).
int16_t write_file_whole(const char* name, const std::string& bytes);
