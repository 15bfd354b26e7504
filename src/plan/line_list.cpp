// The lines of a meal or of the recipe as one list: deleting, looking up again and adding up.
#include "plan/line_list.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "fooditems/item_file.h"
#include "nutrition/exchange_groups.h"
#include "plan/entry_blocks.h"
#include "plan/meal_lines.h"
#include "plan/recipe_data.h"

// Gives a menu column and the recipe one shape, a LineList of pointers, so that deleting, looking
// up and adding up are written once. The pointers lead into the caller's own menu or recipe:
// changes land there directly, and the list must not outlive it. Sums are added to what LineSums
// already holds, so clear_line_sums comes first and several lists can then share one total.
LineList meal_line_list(MenuMeals& menu_meals, int16_t meal) {
    LineList list{};
    if (meal < 0 || meal >= entry_columns) meal = 0;
    for (int16_t line = 0; line < line_limit; ++line) list.lines[line] = &menu_meals.entries[line][meal];
    list.last_line = &menu_meals.last_line[meal];
    return list;
}

LineList recipe_line_list(Recipe& recipe) {
    LineList list{};
    for (int16_t line = 0; line < line_limit; ++line) list.lines[line] = &recipe.lines[line];
    list.last_line = &recipe.last_line;
    return list;
}

int16_t list_last_line(const LineList& list) {
    int16_t last = *list.last_line;
    if (last < 0) return 0;
    return last < line_limit ? last : line_limit - 1;
}

void delete_list_line(LineList& list, int16_t line) {
    if (line < 0 || line >= *list.last_line) return;
    const int16_t last = list_last_line(list);
    for (int16_t at = line; at < last; ++at) {
        *list.lines[at] = *list.lines[at + 1];
    }
    MealEntry* freed = list.lines[last];
    clear_meal_entry(freed);
    freed->name[0] = '\0';
    *list.last_line = static_cast<int16_t>(last - 1);
}

bool lists_name_a_food(const LineList* lists, int count) {
    for (int at = 0; at < count; ++at) {
        for (int16_t line = 0; line <= list_last_line(lists[at]); ++line) {
            const MealEntry* entry = lists[at].lines[line];
            if (entry->name[0] != '\0' && entry->name[0] != ' ') return true;
        }
    }
    return false;
}

int16_t look_up_list_lines(LineList* lists, int count) {
    // An empty menu or recipe needs no food table.
    if (!lists_name_a_food(lists, count)) return 0;
    const bool was_open = item_file != nullptr;
    const bool open = was_open || open_item_file() == 0;
    int16_t not_found = 0;
    for (int at = 0; at < count; ++at) {
        for (int16_t line = 0; line <= list_last_line(lists[at]); ++line) {
            MealEntry* entry = lists[at].lines[line];
            entry->name[sizeof entry->name - 1] = '\0';
            // Kept aside because the entry is refilled or cleared below, while the amount belongs
            // to the line whether or not its food is found.
            const int16_t saved_quantity = entry->quantity;
            // A saved line is the food of its whole name, never another that begins with it.
            std::optional<MealEntry> food = open ? look_up_food_named(entry->name) : std::nullopt;
            if (food) {
                store_food(entry, *food);
            } else {
                if (entry->name[0] != '\0' && entry->name[0] != ' ') ++not_found;
                clear_meal_entry(entry);
            }
            entry->quantity = saved_quantity;
        }
    }
    // Closes the table only if it was opened here, so a caller that already had it open can go on
    // using it.
    if (!was_open) close_item_file();
    return not_found;
}

std::string foods_not_found_text(int16_t not_found) {
    if (not_found <= 0) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%d food%s not in the food table: kept with no values.", not_found,
                  not_found == 1 ? "" : "s");
    return text;
}

void clear_line_sums(LineSums& sums) { std::memset(&sums, 0, sizeof sums); }

void add_line_to_sums(const MealEntry& entry, LineSums& sums) {
    // The quantity is never negative; a damaged one counts as nothing.
    const int64_t quantity = entry.quantity > 0 ? entry.quantity : 0;
    for (int group = 0; group < exchange_groups; ++group) {
        // Each line's share is cut to a whole number before adding: quantity 150 of 33 units gives
        // 49, not 49.5. A sum past the 32-bit range stays at the maximum instead of wrapping.
        uint64_t share = static_cast<uint64_t>(quantity) * entry.eu[group] / 100u;
        uint64_t sum = sums.exchange_units[group] + share;
        sums.exchange_units[group] = sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum);
    }
    const int32_t per_measure[3] = {entry.protein, entry.fat, entry.carbohydrate};
    for (int part = 0; part < 3; ++part) sums.pfc_grams[part] += per_measure[part] * quantity / 100;
    sums.calories += quantity * static_cast<int64_t>(entry.calories) / 100;
}

void add_list_to_sums(const LineList& list, LineSums& sums) {
    for (int16_t line = 0; line <= list_last_line(list); ++line) {
        add_line_to_sums(*list.lines[line], sums);
    }
}

uint16_t held_u16(uint64_t value) { return value > UINT16_MAX ? UINT16_MAX : static_cast<uint16_t>(value); }

int32_t held_i32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// A negative value becomes 0, since a plain cast would turn -1 into 4294967295.
uint32_t held_u32(int64_t value) {
    if (value < 0) return 0;
    return value > static_cast<int64_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(value);
}
