// Building the one-serving food line of the recipe from its totals.
#include "plan/serving_item.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/number_text.h"
#include "nutrition/exchange_groups.h"

namespace {

constexpr const char* serving_too_large = "9999";

void place_text(ServingRecord& serving, int column, const char* text) {
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(item_width_number)) length = item_width_number;
    std::memcpy(serving.text + column, text, length);
}

// A whole number in a 4-character field; the record does not fit when it is too long and 9999 stands in
// its place.
void place_whole(ServingRecord& serving, int column, uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
    bool fits = std::strlen(text) <= static_cast<size_t>(item_width_number);
    place_text(serving, column, fits ? text : serving_too_large);
    serving.fits &= fits;
}

// A value in hundredths, with one decimal when that fits the field, else its whole part; when even
// that is too long (the record then does not fit) and 9999 stands in its place.
void place_hundredths(ServingRecord& serving, int column, uint32_t value) {
    char text[16];
    format_number(value, text);
    bool fits = true;
    if (std::strlen(text) > static_cast<size_t>(item_width_number)) {
        char* point = std::strchr(text, '.');
        if (point) *point = '\0';
        fits = std::strlen(text) <= static_cast<size_t>(item_width_number);
        if (!fits) std::strcpy(text, serving_too_large);
    }
    place_text(serving, column, text);
    serving.fits &= fits;
}

// The group with the largest total: Meat, or Milk when it is above Meat; then each group in turn that
// is above the choice so far.
int primary_group(const Recipe& recipe) {
    const uint16_t* eu = recipe.totals.eu;
    int choice = eu[group_milk] > eu[group_meat] ? group_milk : group_meat;
    for (int group = group_vegetable; group < exchange_groups; ++group)
        if (eu[group] > eu[choice]) choice = group;
    return choice;
}

// The weight of one serving in whole grams.
uint64_t serving_grams(const Recipe& recipe, uint64_t servings) {
    int64_t grams = 0;
    int16_t last = recipe.last_line < line_limit ? recipe.last_line : line_limit - 1;
    for (int16_t line = 0; line <= last; ++line) {
        const MealEntry& entry = recipe.lines[line];
        grams += static_cast<int64_t>(static_cast<uint16_t>(entry.grams)) * entry.quantity / 100;
    }
    if (grams < 0) return 0;
    return static_cast<uint64_t>(grams) / servings;
}

}  // namespace

ServingRecord serving_record_of(const Recipe& recipe, const char* name) {
    bool counted = recipe.servings >= servings_fewest && recipe.servings <= servings_most;
    uint32_t per = counted ? static_cast<uint32_t>(recipe.servings) : 1;
    ServingRecord serving;
    std::memset(serving.text, ' ', item_record_length);
    serving.text[item_record_length] = '\0';
    serving.fits = true;
    size_t name_length = std::strlen(name);
    if (name_length > static_cast<size_t>(item_width_name)) name_length = item_width_name;
    std::memcpy(serving.text + item_column_name, name, name_length);
    serving.text[item_column_typical_serving] = '1';
    std::memcpy(serving.text + item_column_measure, "Serving", 7);
    place_whole(serving, item_column_calories, recipe.totals.calories / per);
    place_hundredths(serving, item_column_protein, recipe.totals.protein / per);
    place_hundredths(serving, item_column_fat, recipe.totals.fat / per);
    place_hundredths(serving, item_column_carbohydrate, recipe.totals.carbohydrate / per);
    for (int group = 0; group < exchange_groups; ++group)
        place_hundredths(serving, item_column_eu + 5 * group, recipe.totals.eu[group] / per);
    place_whole(serving, item_column_grams, serving_grams(recipe, per));
    std::memcpy(serving.text + item_column_primary_eu, exchange_group_codes[primary_group(recipe)],
                item_width_primary_eu);
    return serving;
}
