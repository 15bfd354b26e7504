// A list of lines seen one way, whether it is a meal's column of the menu or the recipe: a pointer to
// each of its lines and to its last line, with the operations on the lines and what they add up to.
#pragma once

#include <cstdint>
#include <string>

#include "fooditems/meal_entry.h"
#include "plan/entry_blocks.h"
#include "plan/line_limit.h"
#include "plan/recipe_data.h"

struct LineList {
    MealEntry* lines[line_limit];
    int16_t* last_line;                 // the highest line in use, 0 to 49
};

// Column `meal` (0 to 6) of the menu's lines; the recipe's lines.
LineList meal_line_list(MenuMeals& menu_meals, int16_t meal);
LineList recipe_line_list(Recipe& recipe);

// The list's last line held to the lines there are: at least line 0, at most the last.
int16_t list_last_line(const LineList& list);

// For a line below the list's last line: the lines after it move up one place, the line that was last
// is emptied (name too) and the list's last line goes down by 1. Nothing for any other line.
void delete_list_line(LineList& list, int16_t line);

// Whether any line 0 to the last of any of the lists names something.
bool lists_name_a_food(const LineList* lists, int count);
// Looks the name of every line of the lists up again: a food found gives the line the table's spelling
// and values with the line's quantity, a name not found keeps the name and the quantity with zero values
// (so it counts nothing, and saving it again loses no quantity). A line is the food of its whole name,
// never another whose name begins with it. items.asc is opened for it (when any line names something),
// and closed again unless it was open before. The number of lines that name a food not found.
int16_t look_up_list_lines(LineList* lists, int count);
// The message a load leaves when lines named foods not found ("2 foods not in the food table: kept with
// no values."), or empty for none.
std::string foods_not_found_text(int16_t not_found);

// What lines add up to: each line's share truncated to hundredths, calories in hundredths.
struct LineSums {
    uint32_t exchange_units[6];
    int64_t pfc_grams[3];
    int64_t calories;  // hundredths
};

void clear_line_sums(LineSums& sums);
// Adds the entry's quantity of its food.
void add_line_to_sums(const MealEntry& entry, LineSums& sums);
// Adds every line 0 to the list's last.
void add_list_to_sums(const LineList& list, LineSums& sums);
// A sum held to 16 or 32 bits; held_u32 holds below 0 at 0.
uint16_t held_u16(uint64_t value);
int32_t held_i32(int64_t value);
uint32_t held_u32(int64_t value);
