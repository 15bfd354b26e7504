// The recipe's item list: the line editor over the recipe's lines, beside the plan of the meal compared.
#include "recipe/item_list.h"

#include <cstdio>

#include "lines/line_editor.h"
#include "plan/line_list.h"
#include "plan/recipe_document.h"
#include "plan/recipe_totals.h"
#include "recipe/recipe_view.h"

namespace {

DayWork& work_of(void* context) { return *static_cast<DayWork*>(context); }

void draw_compared_meal(void* work, DisplayForm form) {
    draw_recipe_screen(work_of(work).diet.plan, form, work_of(work).compare_meal);
}

void show_totals(void* work, DisplayForm form) { show_recipe_totals(work_of(work).recipe, form); }

// SHIFT F6: one serving of the recipe.
NutrientScope recipe_scope(void* work) {
    NutrientScope scope{};
    std::snprintf(scope.title, sizeof scope.title, "Recipe %s", recipe_name());
    scope.servings = work_of(work).recipe.servings > 0 ? work_of(work).recipe.servings : 1;
    return scope;
}

void compute_totals(void* work) { compute_recipe_totals(work_of(work).recipe); }

}  // namespace

ScreenEnd item_list(DayWork& work) {
    return line_editor({recipe_line_list(work.recipe), &work.display_form, "Max of 50 items/recipe..",
                        &work.help_shown.recipe_items, &work, draw_compared_meal, show_totals, compute_totals, recipe_changed, nullptr, recipe_scope});
}

