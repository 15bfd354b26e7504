// Emptying and filling one line of a meal or of the recipe.
#include "plan/meal_lines.h"

#include <cstring>

#include "fooditems/item_index.h"

namespace {

// Empties, fills and compares single entries. Comparing measures each text without its trailing
// blanks and never reads beyond the field, so a full field without an ending NUL is accepted.
// Filling copies a whole food and then ends the name within its field before trimming it, because
// the trimming relies on that NUL.
size_t length_without_trailing_blanks(const char* text, size_t size) {
    size_t length = strnlen(text, size);
    while (length > 0 && text[length - 1] == ' ') --length;
    return length;
}

// Two fields of `size` bytes (NUL-ended or full) equal with trailing blanks aside, letters a-z as A-Z.
bool fields_equal(const char* a, const char* b, size_t size) {
    size_t length = length_without_trailing_blanks(a, size);
    return length == length_without_trailing_blanks(b, size) && item_text_equal(a, b, static_cast<int>(length));
}

}  // namespace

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

// The food's quantity replaces the line's own, so a caller that wants to keep it must save it
// first.
void store_food(MealEntry* entry, const MealEntry& food) {
    *entry = food;
    entry->name[sizeof entry->name - 1] = '\0';
    trim_trailing_blanks(entry->name);
}

// The measure counts as well, so one name listed by the cup and by the ounce is two foods.
bool holds_food(const MealEntry& entry, const MealEntry& food) {
    return fields_equal(entry.name, food.name, sizeof entry.name) &&
           fields_equal(entry.measure, food.measure, sizeof entry.measure);
}

// Name, quantity and typical serving are not looked at, so a line that kept only its name and
// quantity gives false.
bool line_has_food(const MealEntry& entry) {
    if (length_without_trailing_blanks(entry.measure, sizeof entry.measure) > 0) return true;
    if (entry.grams != 0 || entry.calories != 0 || entry.protein != 0 || entry.fat != 0 || entry.carbohydrate != 0)
        return true;
    for (uint16_t units : entry.eu)
        if (units != 0) return true;
    return false;
}

void trim_trailing_blanks(char* text) {
    size_t length = std::strlen(text);
    // For "Egg  " the loop clears indexes 4 and 3, then stops at the g.
    for (size_t at = length; at > 1; --at) {
        if (text[at - 1] != ' ') break;
        text[at - 1] = '\0';
    }
}
