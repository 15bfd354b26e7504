// The recipe's servings, as a number and as the text that is edited.
#include "plan/recipe_data.h"

#include <cstring>

#include "fooditems/number_text.h"

void servings_check(Recipe& recipe) {
    if (recipe.servings < servings_fewest || recipe.servings > servings_most) {
        recipe.servings = 1;
        std::strcpy(recipe.servings_text, "1");
    }
}

void servings_from_text(Recipe& recipe) {
    recipe.servings_text[sizeof recipe.servings_text - 1] = '\0';
    WholeNumber whole = read_whole_number(recipe.servings_text);
    // Two characters hold two digits at most.
    int value = static_cast<int>(whole.value);
    recipe.servings = static_cast<int16_t>(whole.negative ? -value : value);
    servings_check(recipe);
    // servings is 1 to 99 here: one or two digits.
    int tens = recipe.servings / 10;
    int at = 0;
    if (tens > 0) recipe.servings_text[at++] = static_cast<char>('0' + tens);
    recipe.servings_text[at++] = static_cast<char>('0' + recipe.servings % 10);
    recipe.servings_text[at] = '\0';
}
