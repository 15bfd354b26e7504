// The recipe's process-wide data and beginning it anew.
#include "plan/recipe_data.h"

#include <cstring>

Recipe recipe = {{}, 0, 1, "1", {}, {}};

void recipe_reset() {
    recipe = Recipe{};
    recipe.servings = 1;
    std::strcpy(recipe.servings_text, "1");
}

void servings_check() {
    if (recipe.servings < servings_fewest || recipe.servings > servings_most) {
        recipe.servings = 1;
        std::strcpy(recipe.servings_text, "1");
    }
}

void servings_from_text() {
    recipe.servings_text[sizeof recipe.servings_text - 1] = '\0';
    const char* text = recipe.servings_text;
    while (*text == ' ') ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    int value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + (*text - '0');
    recipe.servings = static_cast<int16_t>(negative ? -value : value);
    servings_check();
    // servings is 1 to 99 here: one or two digits.
    int tens = recipe.servings / 10;
    int at = 0;
    if (tens > 0) recipe.servings_text[at++] = static_cast<char>('0' + tens);
    recipe.servings_text[at++] = static_cast<char>('0' + recipe.servings % 10);
    recipe.servings_text[at] = '\0';
}
