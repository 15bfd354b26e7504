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

void draw_compared_meal(DisplayForm form) { draw_recipe_screen(form, compare_meal); }

}  // namespace

ScreenEnd item_list(DisplayForm& display_form) {
    return line_editor({recipe_line_list(), &display_form, "Max of 50 items/recipe..", &recipe_item_help_shown, draw_compared_meal,
                        show_recipe_totals, compute_recipe_totals, recipe_changed, nullptr});
}

void item_list_reset() { recipe_item_help_shown = false; }
