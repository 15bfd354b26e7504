// Drawing the nutrients box from the side file's values of the lines' foods.
#include "lines/nutrient_box.h"

#include <cstdio>
#include <string>

#include "fooditems/food_extras.h"
#include "fooditems/food_table.h"
#include "plan/line_nutrients.h"
#include "plan/nutrients.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/video.h"

namespace {

// Opens a pop-up over the current screen, fills it with one row per nutrient, waits for a key and
// puts the covered screen back. The middle column holds the sum over the whole list, or one
// serving of it when the scope has servings. The right column holds the same nutrient for the line
// at `current`. Sum and line values are worked out once, before the rows are drawn.
constexpr ScreenRect box_place = {4, 2, 19, 77};
constexpr PopUp nutrient_pop_up = pop_up(box_place, 1);
constexpr int16_t heading_row = 5;
constexpr int16_t first_value_row = 7;
constexpr int16_t name_column = 4;
constexpr int16_t total_column = 19;
constexpr int16_t line_column = 55;
constexpr int16_t last_column = 76;

void box_text(const char* text, int16_t row, int16_t column, int16_t last) {
    put_text(text, row, column, 0, attribute_box, last);
}

void show_headings(const NutrientScope& scope, const MealEntry& line) {
    char heading[48];
    if (scope.servings > 0)
        std::snprintf(heading, sizeof heading, "%s, one of %d servings", scope.title, scope.servings);
    else
        std::snprintf(heading, sizeof heading, "%s", scope.title);
    // Each column stops two short of the next one's start, so a blank cell parts them: names end
    // at 17 and the totals begin at 19.
    box_text("Nutrient", heading_row, name_column, total_column - 2);
    box_text(heading, heading_row, total_column, line_column - 2);
    char name[sizeof line.name];
    std::snprintf(name, sizeof name, "%s", line.name[0] == ' ' ? "" : line.name);
    box_text(name[0] ? name : "(no food on this line)", heading_row, line_column, last_column);
}

// The line's own values: what its quantity holds of each.
void line_value_text(const MealEntry& line, const FoodNutrients& values, int nutrient, char* out, size_t size) {
    // A name that starts with a blank counts as no food, the same test that `show_headings` makes.
    if (!line.name[0] || line.name[0] == ' ') {
        std::snprintf(out, size, "%s", "");
        return;
    }
    // Without a quantity there is nothing to multiply, but a value missing from the food's data is
    // still told apart from a known one.
    if (line.quantity <= 0) {
        std::snprintf(out, size, "%s", values.known[nutrient] ? "none: no quantity" : "unknown");
        return;
    }
    nutrient_sum_text(nutrient_line(values, line.quantity), nutrient, out, size);
}

}  // namespace

void show_nutrient_box(const LineList& lines, int16_t current, const NutrientScope& scope) {
    uint8_t under[rect_bytes(nutrient_pop_up.under)];
    hide_cursor();
    open_pop_up(nutrient_pop_up, under);
    const NutrientSum sum = list_nutrient_sum(food_table, lines);
    // `current` must index an existing line, since the pointer is followed unchecked.
    const MealEntry& line = *lines.lines[current];
    const FoodNutrients line_values = line_food_nutrients(food_table, line);
    show_headings(scope, line);
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        const int16_t row = static_cast<int16_t>(first_value_row + nutrient);
        char text[nutrient_text_size];
        box_text(nutrient_info(nutrient).name, row, name_column, total_column - 2);
        if (scope.servings > 0)
            nutrient_serving_text(sum, nutrient, scope.servings, text, sizeof text);
        else
            nutrient_sum_text(sum, nutrient, text, sizeof text);
        // With no line counted in the sum, these words replace the text just made.
        box_text(sum.lines == 0 ? "no quantities" : text, row, total_column, line_column - 2);
        line_value_text(line, line_values, nutrient, text, sizeof text);
        box_text(text, row, line_column, last_column);
    }
    const std::string refusal = food_extras_refusal(food_table);
    if (!refusal.empty()) show_message(refusal.c_str());
    box_text("Press any key to continue...", box_place.bottom - 1, name_column, last_column);
    read_key();
    close_pop_up(nutrient_pop_up, under);
}
