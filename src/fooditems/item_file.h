// korvale's access to items.asc: the one open stream, the look-up of a food by its name, and the names
// read for the similar-names list.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

#include "fooditems/food_table.h"
#include "fooditems/meal_entry.h"

// The open items.asc, from open_item_file to close_item_file; nullptr while closed (food_table.file).
inline constexpr FILE*& item_file = food_table.file;
// The food that the last successful find_item read (food_table.current).
inline constexpr MealEntry& current_item = food_table.current;

// Opens items.asc for reading and writing, once a change that a killed program left is finished; 0, or -1
// after "Can't open item file..." (or, for a table that is not whole records, the line at fault).
int open_item_file(FoodTable& table);
int open_item_file();
void close_item_file(FoodTable& table);
void close_item_file();
// Looks whether the open items.asc is as the program holds it (food_table.bytes), and if so has the lookups
// read its records from there until it is closed; done by each open, and again by a caller that wants a
// table held open to see what another program wrote since.
void item_file_check_image(FoodTable& table);

// Each lookup searches the table it is given; its form without one searches the program's table.

// The food `name` names: the first record, in index order, whose name begins with `name` (letters a-z
// taken as A-Z), with quantity 0; nothing for an empty or blank name, or when there is none.
std::optional<MealEntry> look_up_food(FoodTable& table, const char* name);
std::optional<MealEntry> look_up_food(const char* name);

// The food whose whole name is `name` (trailing blanks aside, letters a-z taken as A-Z), as a saved line
// names it: never another food whose name only begins with it. Nothing when there is none.
std::optional<MealEntry> look_up_food_named(FoodTable& table, const char* name);
std::optional<MealEntry> look_up_food_named(const char* name);

// Finds the first record from `position` on, in index order, whose name begins with `name` (letters
// a-z taken as A-Z), and fills the table's current food from it; 0, or -1 when there is none.
int find_item(FoodTable& table, const char* name, int16_t position);
int find_item(const char* name, int16_t position);
// The 19 characters of the name of the record at `position`, trailing blanks kept, and a NUL (so
// `buffer` needs 20 bytes); empty when the record cannot be read.
int read_item_name(const FoodTable& table, char* buffer, int16_t position);
int read_item_name(char* buffer, int16_t position);

// Fills `entry` from a record's text as the Menu and Recipe functions take it (quantity 0).
void item_record_to_entry(const char* record_text, MealEntry* entry);
