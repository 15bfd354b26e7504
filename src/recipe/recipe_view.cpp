// Drawing the recipe screen's frame and totals.
#include "recipe/recipe_view.h"

#include <cstdio>

#include "lines/meal_frames.h"
#include "nutrition/pfc_display.h"
#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "plan/recipe_totals.h"
#include "recipe/compare_meal.h"
#include "screen/bios_call.h"
#include "screen/field_editor.h"
#include "screen/video.h"

namespace {

// Paints the part of the recipe screen above the item list: a meal's frame with the recipe's texts
// over it, then the recipe's totals. draw_recipe_screen has to run before show_recipe_totals,
// because its calories line contains blanks where the figures go and would wipe them. The totals
// are read from the recipe as they stand, so they must have been computed after the last change to
// its lines.
constexpr int16_t recipe_name_row = 3;
constexpr int16_t calories_total_column = 17;
constexpr int16_t calories_serving_column = 31;
constexpr int16_t calories_servings_column = 43;
constexpr int16_t calories_last_column = 44;
constexpr int16_t calories_width = 5;
constexpr uint32_t calories_shown_most = 99999;  // what five positions hold

// A number of calories over five cleared positions, held at the most they show.
void show_calories(uint32_t calories, int16_t column) {
    char text[12];
    // Held before formatting, so at most five digits result: 123456 is shown as 99999.
    std::snprintf(text, sizeof text, "%lu",
                  static_cast<unsigned long>(calories > calories_shown_most ? calories_shown_most : calories));
    // The number is written from the left, so without the blanks 950 over an old 12000 would read
    // 95000.
    put_text("     ", meal_calories_row, column, 0, attribute_body, calories_last_column);
    put_text(text, meal_calories_row, column, 0, attribute_body, static_cast<int16_t>(column + calories_width - 1));
}

// A plain cast of a value above INT32_MAX would turn it negative, so such a value is held at
// INT32_MAX.
int32_t shown_grams(uint32_t grams) { return grams > INT32_MAX ? INT32_MAX : static_cast<int32_t>(grams); }

}  // namespace

void draw_recipe_screen(const DietPlan& plan, DisplayForm form, int16_t meal) {
    // The frame goes first because the texts below replace parts of it.
    show_meal_frame(plan, form, meal);
    fill_rect(recipe_name_row, 3, recipe_name_row, 23, attribute_body);
    put_text("Recipe:", recipe_name_row, 3, 0, attribute_body, 23);
    put_text(recipe_name(), recipe_name_row, 11, 0, attribute_body, 23);
    put_text(compare_meal_label(meal), meal_plan_row, 4, 0, attribute_body, screen_last_column);
    put_text("Recipe", meal_actual_row, 16, 0, attribute_body, screen_last_column);
    // From column 4 the gaps in this text fall on the columns of the figures: the total at 17 to
    // 21, one serving at 31 to 35 and the servings at 43 and 44.
    put_text("Cals  Total:        /Serv:       #Srv:   ", meal_calories_row, 4, 0, attribute_body, calories_last_column);
}

void show_recipe_totals(Recipe& recipe, DisplayForm form) {
    show_calories(recipe.totals.calories, calories_total_column);
    show_calories(calories_per_serving(recipe), calories_serving_column);
    put_text("  ", meal_calories_row, calories_servings_column, 0, attribute_body, calories_last_column);
    put_text(recipe.servings_text, meal_calories_row, calories_servings_column, 0, attribute_body,
             calories_last_column);
    if (form == DisplayForm::pfc_grams) {
        // The cells take protein, fat and carbohydrate in this order.
        const int32_t grams[3] = {shown_grams(recipe.totals.protein), shown_grams(recipe.totals.fat),
                                  shown_grams(recipe.totals.carbohydrate)};
        show_pfc_cells(meal_actual_row, meal_value_column, grams);
    } else {
        show_exchange_cells(meal_actual_row, meal_value_column, recipe.totals.eu);
    }
}
