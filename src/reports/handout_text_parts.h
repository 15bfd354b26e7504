// The pieces the printed handouts are made of: lines counted onto pages of 60, the heading, the food
// lines, and texts wrapped at 78 columns.
#pragma once

#include <cstdint>

#include "plan/day_work.h"
#include "plan/line_list.h"
#include "reports/handout_figures.h"

// A new handout starts on a fresh page.
void handout_page_start();
// Prints one line and counts it.
int16_t handout_line(const char* text);
// A form feed when `lines` more would run past the page (never on a page still empty).
int16_t handout_page_break_before(int lines);

// The title on the left and the date on the right of the first line, the diet and the client's name, the
// practice's lines, a rule and a blank line.
int16_t print_handout_heading(DocumentKind kind, const DayWork& work);
int16_t print_heading_of(const HandoutHeading& heading);
// The heading of the food lines, and the lines of the list that name a food: plain name, amount as said,
// its calories.
int16_t print_food_heading();
int16_t print_foods(const LineList& list);
// A text wrapped at 78 columns at its blanks: its first line after `first`, the others after `next`.
int16_t print_wrapped(const char* text, const char* first, const char* next);
// A note under a table: "  Note: ..." wrapped.
int16_t print_wrapped_note(const char* note);
