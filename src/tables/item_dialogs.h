// The food item table editor's pop-up boxes: delete a food, locate a food, ask for a primary exchange unit.
#pragma once

#include <cstdint>

#include "tables/item_page.h"

// Asks whether to delete the food of `line`; on Y its name becomes "~~~~" and sixteen blanks in the
// page. 0 when deleted, -1 (after "item NOT deleted...") when not.
int16_t delete_item_dialog(ItemPageLine& line);

// Asks for a name or its beginning; the index position of the first entry whose key is not below it
// (of the first entry from the letter A on when it is below every key), or -1 when the user left with ESC.
// SHIFT F8 there searches by the words typed so far, and a food chosen is the one located.
int16_t locate_item_dialog();
// The word search box from `words`: the index position of the food chosen, or -1.
int16_t locate_by_words(const char* words);

// Asks for the two letters of a primary exchange unit and types them into `code` (the two record
// columns) as they come. 0 after two letters, -1 (after "EU not computed...") when left with ESC.
int16_t ask_primary_exchange_unit(char* code);
