// The nutrient texts of the menu handout.
#include "reports/handout_nutrients.h"

#include <cstdio>

// Formats the nutrient values, targets, shares and marks as text for the handouts. The row is
// cleared first, so without a basis the early return leaves share and mark empty; otherwise one
// reading against the target supplies both and they can't disagree.
void nutrient_row_text(const NutrientSum& day, const DayTargets& targets, int nutrient, NutrientRowText& row) {
    row = NutrientRowText{};
    std::snprintf(row.name, sizeof row.name, "%s", nutrient_info(nutrient).name);
    nutrient_sum_text(day, nutrient, row.value, sizeof row.value);
    if (!targets.has_basis) {
        std::snprintf(row.target, sizeof row.target, "no target: no age or sex");
        return;
    }
    const NutrientTarget& target = targets.target[nutrient];
    target_text(target, nutrient, row.target, sizeof row.target);
    const TargetReading reading = read_against_target(target, day, nutrient);
    target_share_text(reading, row.share, sizeof row.share);
    target_mark_text(target, reading, nutrient, row.mark, sizeof row.mark);
}

// Cut to fit `size` if the text is too long.
void meal_nutrient_text(const NutrientSum& meal, int nutrient, char* text, size_t size) {
    char value[nutrient_text_size];
    nutrient_sum_text(meal, nutrient, value, sizeof value);
    std::snprintf(text, size, "%s: %s", nutrient_info(nutrient).name, value);
}
