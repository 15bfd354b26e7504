// The fields of the food item table editor's first two screens and how an edited text goes into a record.
#pragma once

#include <cstdint>

#include "screen/field_editor.h"
#include "tables/item_page.h"

// Where a field stands on the screen, how it is edited and which record columns hold it.
struct ItemField {
    int16_t screen_column;
    int16_t width;  // edit width on the screen
    FieldType type;
    int16_t record_column;
    int16_t record_width;
    bool upper;        // stored in upper case
    bool names_food;   // a change of it changes the index
    bool leaves_line;  // a change of it counts as leaving the line at once
    bool counts_units;  // the exchange units are worked out from it
};

constexpr int16_t main_item_fields = 9;
constexpr int16_t ex_units_fields = 8;
constexpr int16_t item_field_longest = 32;  // room for any field's edit text and its NUL

// The fields of the main item screen, or of the Ex Units screen.
const ItemField& item_field(bool main_screen, int16_t field);
int16_t item_field_count(bool main_screen);

// The record columns of `field` of `line` as the edit text starts: trailing blanks dropped.
void item_field_text(bool main_screen, const ItemPageLine& line, int16_t field, char text[item_field_longest]);
// Stores an edited text into `field` (of the editor's screen; the nutrients screen's name is the main
// screen's) of `line` when it differs from what is there (letters a-z taken as A-Z), blank-padded to the
// record width and cut to it; marks the line and the page changed and, for the name, the index, and for what the exchange units come from, the units to be worked out again.
// Returns whether anything was stored.
bool store_item_field(ItemEditor& editor, ItemPageLine& line, int16_t field, const char* text);

// Shows page line `line` on screen row `row` (blanks for a line that holds no record).
void show_item_row(bool main_screen, int16_t row, const ItemPageLine& line, bool holds_record);
