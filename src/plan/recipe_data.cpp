// The recipe's process-wide data and beginning it anew.
#include "plan/recipe_data.h"

#include <cstring>

MealEntry recipe_lines[recipe_line_count];
int16_t recipe_last_line = 0;
int16_t servings = 1;
char servings_text[3] = "1";
RecipeTotals recipe_totals;
char serving_item[item_record_length + 1];

void recipe_reset() {
    std::memset(recipe_lines, 0, sizeof recipe_lines);
    recipe_last_line = 0;
    servings = 1;
    std::strcpy(servings_text, "1");
    recipe_totals = RecipeTotals{};
    std::memset(serving_item, 0, sizeof serving_item);
}

void servings_check() {
    if (servings < servings_fewest || servings > servings_most) {
        servings = 1;
        std::strcpy(servings_text, "1");
    }
}

void servings_from_text() {
    servings_text[sizeof servings_text - 1] = '\0';
    const char* text = servings_text;
    while (*text == ' ') ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    int value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + (*text - '0');
    servings = static_cast<int16_t>(negative ? -value : value);
    servings_check();
    // servings is 1 to 99 here: one or two digits.
    int tens = servings / 10;
    int at = 0;
    if (tens > 0) servings_text[at++] = static_cast<char>('0' + tens);
    servings_text[at++] = static_cast<char>('0' + servings % 10);
    servings_text[at] = '\0';
}
