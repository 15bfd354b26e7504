// The field entry editor and the two routines that lay a text out in a field.
#pragma once

#include <cstdint>

// Field types: which characters a field takes, and whether its text lies left or right in its cells.
constexpr char field_words = 'a';    // letters, digits, blank, '/', '%' and '-'; left-justified
constexpr char field_whole = 'i';    // digits and blanks; left-justified
constexpr char field_count = 'n';    // digits and blanks; right-justified
constexpr char field_decimal = 'd';  // digits, blanks and a point; left-justified
constexpr char field_amount = 'f';   // digits, blanks and a point; right-justified
// A food's name (Menu and Recipe lines, the food item table editor): every printable character a food
// name holds ("APPLES,RAW,W/SKIN", "M&M'S", "2.5% MILK"), left-justified.
constexpr char field_item_name = 't';

// Edits `text` in place in a field of `width` cells; returns the key that ended the editing, as read_key
// gives it: TAB, ENTER, ESC or an extended key.
int edit_field(int16_t row, int16_t column, int16_t width, char type, char* text);

// How the screen applies the text of the field it is about to edit, as leaving the field applies it, for a
// program that must end while the field is typed (a hang-up): set before edit_field, forgotten when it returns.
void apply_field_when_ended(void (*apply)());
// Applies the text of the field being typed, once, as its screen said; nothing when no field is typed.
void apply_field_in_edit();

void pad_right(int16_t width, const char* source, char* destination);
int16_t pad_left(int16_t width, const char* source, char* destination);

// The text as a right-justified field gives it back when it is left as it was: its leading zeros dropped.
// A screen that keeps a value to more places than its field shows compares the edited text with this.
void drop_leading_zeros(char* text);
