// The item table editor's nutrients screen: the food under the cursor's plain name and its ten values per
// measure, from the side file itemsext.asc, read and typed in a form beside the list of names.
#pragma once

#include <cstdint>

#include "screen/field_editor.h"
#include "tables/item_page.h"

// Field 0 is the food's name, in the list as on the other screens; 1 its plain name; 2 to 11 the values in
// the side file's order (fibre ... folate).
constexpr int16_t nutrient_screen_fields = 12;
constexpr int16_t nutrient_text_longest = side_plain_name_length + 1;

// Where field `field` (1 to 11) of the current line is typed, and how.
FieldPlace nutrient_field_place(int16_t field);
FieldType nutrient_field_type(int16_t field);

// The field's text as its edit starts: the plain name without trailing blanks, a value with one decimal
// where the side file has one, blank for an unknown value.
void nutrient_field_text(const ItemPageLine& line, int16_t field, char text[nutrient_text_longest]);
// Stores a typed text into the line's side row when it differs from what is there: a blank value is
// unknown. False, with the reason on the message line, for a value not of its form (a decimal where the
// value is whole, more than one, too large), or when the side file is missing or not in step: nothing
// is then stored.
bool store_nutrient_field(ItemEditor& editor, ItemPageLine& line, int16_t field, const char* text);

// The form's values for `line` (blank when it holds no food), and the side file's state under them.
void show_nutrient_form(const ItemEditor& editor, const ItemPageLine& line, bool holds_record);
