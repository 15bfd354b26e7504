// Exchange units of a changed food of the editor's page, computed from its PFC values and calories.
#pragma once

#include <cstdint>

#include "tables/item_page.h"

// For a page line whose calories, protein, fat, carbohydrate or primary exchange unit were typed over
// since its units were last worked out: the six exchange-unit fields computed from its protein, fat
// and carbohydrate, asking for the primary exchange unit while the line has none of the six codes.
// Left as they were when the user gives up the question (and asked again the next time). Nothing for
// a line where only the name, measure, grams, typical serving or the units themselves were typed.
void compute_exchange_units(ItemEditor& editor, int16_t line);

// A record's number field as the computation reads it: leading blanks, a sign, digits, a point and
// digits; whatever follows is ignored and a field without digits is 0.
float item_field_value(const char* field, int width);
