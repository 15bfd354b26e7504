// Emptying and filling one line of a meal or of the recipe.
#include "plan/meal_lines.h"

#include <cstring>

void clear_meal_entry(MealEntry* entry) {
    entry->quantity = 0;
    std::memset(entry->measure, 0, sizeof entry->measure);
    std::memset(entry->typical_serving, 0, sizeof entry->typical_serving);
    entry->grams = 0;
    entry->calories = 0;
    for (uint16_t& units : entry->eu) units = 0;
    entry->protein = 0;
    entry->fat = 0;
    entry->carbohydrate = 0;
}

void store_food(MealEntry* entry, const MealEntry& food) {
    *entry = food;
    entry->name[sizeof entry->name - 1] = '\0';
    trim_trailing_blanks(entry->name);
}

void trim_trailing_blanks(char* text) {
    size_t length = std::strlen(text);
    for (size_t at = length; at > 1; --at) {
        if (text[at - 1] != ' ') break;
        text[at - 1] = '\0';
    }
}
