// The shopping list of menus: every food once, its quantities added in the food's own measure, grouped by
// the exchange group of the food, a recipe's serving broken into the recipe's foods.
#pragma once

#include <cstdint>
#include <vector>

#include "fooditems/meal_entry.h"
#include "plan/menu_lines.h"

// The shopping list's groups: the six exchange groups in their order, then the foods of no group.
constexpr int shopping_groups = 7;
constexpr int shopping_group_others = 6;
extern const char shopping_group_names[shopping_groups][11];

// A saved recipe's lines, each with its food's values, and the servings it makes.
struct RecipeLines {
    MealEntry lines[50];
    int16_t last_line;
    int16_t servings;  // 1 to 99
};

// Where the list's facts come from, as parameters so that they can be given without files.
struct ShoppingSources {
    // Fills `recipe` from the saved recipe `name` (NAME.rc); false when there is none to read.
    bool (*read_recipe)(const char* name, RecipeLines& recipe);
    // The group of the food of the line (0 to 5, or shopping_group_others).
    int (*food_group)(const MealEntry& food);
};

struct ShoppingFood {
    MealEntry food;     // the food's values per one measure; its quantity field is 0
    int64_t quantity;   // hundredths of one measure, of every line added
    int16_t group;      // 0 to 6
    int16_t days;       // the menus that use it
};

struct ShoppingList {
    // By group, and within a group by name as the table orders names (letters a-z taken as A-Z).
    std::vector<ShoppingFood> foods;
    int16_t menus;
    // Lines of a recipe's serving whose recipe could not be read: listed as the serving itself.
    int16_t recipes_not_read;
};

// A recipe's serving is a line whose measure is "Serving" and whose name is a saved recipe's: its lines,
// each times the servings used over the servings the recipe makes, come in its place (a recipe within a
// recipe too, to four deep). The six meals of each menu count; the column of no meal does not.
void build_shopping_list(const MenuLines* menus, int count, const ShoppingSources& sources, ShoppingList& list);

// The sources of the working directory: NAME.rc read and its lines looked up in the food table, and the
// food's primary group from its record of the table. items.asc must be open for them (open_item_file).
bool read_saved_recipe(const char* name, RecipeLines& recipe);
int table_food_group(const MealEntry& food);
// build_shopping_list with those sources, the food table opened for it and closed again unless it was open.
void build_shopping_list_from_files(const MenuLines* menus, int count, ShoppingList& list);
