// The recipe's item list: the line editor over the recipe's lines, beside the plan of compare_meal.
#include "recipe/item_list.h"

#include "lines/line_editor.h"
#include "plan/line_list.h"
#include "plan/recipe_document.h"
#include "plan/recipe_totals.h"
#include "recipe/compare_meal.h"
#include "recipe/recipe_view.h"

bool recipe_item_help_shown = false;

namespace {

void draw_compared_meal(void*, DisplayForm form) { draw_recipe_screen(form, compare_meal); }

void show_totals(void* recipe, DisplayForm form) { show_recipe_totals(*static_cast<Recipe*>(recipe), form); }

void compute_totals(void* recipe) { compute_recipe_totals(*static_cast<Recipe*>(recipe)); }

}  // namespace

ScreenEnd item_list(Recipe& recipe, DisplayForm& display_form) {
    return line_editor({recipe_line_list(recipe), &display_form, "Max of 50 items/recipe..", &recipe_item_help_shown,
                        &recipe, draw_compared_meal, show_totals, compute_totals, recipe_changed, nullptr});
}

void item_list_reset() { recipe_item_help_shown = false; }
