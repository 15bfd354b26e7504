// The handout's lines worked out from a meal's or recipe's lines.
#include "reports/handout_lines.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "fooditems/food_extras.h"
#include "fooditems/food_table.h"
#include "nutrition/exchange_groups.h"

// Turns stored entries into lines as a client reads them and adds those lines up. handout_line_of
// copies the fixed-width fields through field_text, settles the household amount, and takes
// calories, grams, units and nutrients from that amount. Sums start from handout_sum_empty and
// take in lines or other sums, so rounding happens once, in the line.
void field_text(const char* field, size_t field_size, char* text, size_t size) {
    size_t length = strnlen(field, field_size);
    if (length >= size) length = size - 1;
    std::memcpy(text, field, length);
    while (length > 0 && text[length - 1] == ' ') --length;
    text[length] = 0;
}

void handout_line_of(const MealEntry& entry, HandoutLine& line) {
    char name[sizeof entry.name + 1];
    char measure[sizeof entry.measure + 1];
    field_text(entry.name, sizeof entry.name, name, sizeof name);
    field_text(entry.measure, sizeof entry.measure, measure, sizeof measure);
    const std::string plain = food_plain_name(food_table, name);
    std::snprintf(line.name, sizeof line.name, "%s", plain.c_str());
    line.said = household_amount(entry.quantity, FoodMeasure{measure, entry.grams});
    // Rounds hundredths to whole calories, halves up: 12350 becomes 124 and 12349 becomes 123.
    line.calories = (said_share(entry.calories, line.said) + 50) / 100;
    const int32_t grams[3] = {entry.protein, entry.fat, entry.carbohydrate};
    for (int part = 0; part < 3; ++part) line.grams[part] = said_share(grams[part], line.said);
    for (int group = 0; group < exchange_groups; ++group)
        line.units[group] = static_cast<uint32_t>(said_share(entry.eu[group], line.said));
    // Looked up by the table's name; the plain name is only for show.
    const FoodNutrients per_measure = food_nutrients_of(food_extras_named(food_table, name));
    line.nutrients = nutrient_line(per_measure, line.said.quantity);
}

HandoutSum handout_sum_empty() {
    HandoutSum sum{};
    // The nutrients get their own starting value, not just the zeros above.
    sum.nutrients = nutrient_sum_empty();
    return sum;
}

void handout_sum_add(HandoutSum& sum, const HandoutLine& line) {
    sum.calories += line.calories;
    for (int part = 0; part < 3; ++part) sum.grams[part] += line.grams[part];
    for (int group = 0; group < exchange_groups; ++group) sum.units[group] += line.units[group];
    nutrient_sum_add(sum.nutrients, line.nutrients);
    ++sum.foods;
}

// Adds totals already made from rounded lines, so a day equals the sum of its printed meals.
void handout_sum_add_sum(HandoutSum& sum, const HandoutSum& part) {
    sum.calories += part.calories;
    for (int at = 0; at < 3; ++at) sum.grams[at] += part.grams[at];
    for (int group = 0; group < exchange_groups; ++group) sum.units[group] += part.units[group];
    nutrient_sum_add(sum.nutrients, part.nutrients);
    sum.foods = static_cast<int16_t>(sum.foods + part.foods);
}
