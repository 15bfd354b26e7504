// Gathering the lines of a meal and adding them after another meal's own.
#include "plan/meal_copy.h"

#include <cstring>

#include "plan/line_list.h"

namespace {

bool names_something(const char* name) { return name[0] != '\0' && name[0] != ' '; }

void add_line(CopiedLines& lines, const char* name, int16_t quantity) {
    std::memcpy(lines.names[lines.count], name, sizeof lines.names[0]);
    lines.names[lines.count][sizeof lines.names[0] - 1] = '\0';
    lines.quantities[lines.count] = quantity;
    ++lines.count;
}

}  // namespace

void copied_lines_of_meal(MenuMeals& menu_meals, int16_t meal, CopiedLines& lines) {
    lines.count = 0;
    const LineList list = meal_line_list(menu_meals, meal);
    for (int16_t line = 0; line <= list_last_line(list); ++line) {
        const MealEntry* entry = list.lines[line];
        if (names_something(entry->name)) add_line(lines, entry->name, entry->quantity);
    }
}

void copied_lines_of_file(const MenuFileLines& file, int16_t meal, CopiedLines& lines) {
    lines.count = 0;
    for (int16_t line = 0; line <= file.last_line[meal]; ++line)
        if (names_something(file.names[meal][line])) add_line(lines, file.names[meal][line], file.quantities[meal][line]);
}

CopyResult append_copied_lines(MenuMeals& menu_meals, int16_t meal, const CopiedLines& lines) {
    // After the meal's last line that names something: its empty lines at the end are taken first.
    const LineList meal_lines = meal_line_list(menu_meals, meal);
    int16_t first = 0;
    for (int16_t line = 0; line <= list_last_line(meal_lines); ++line) {
        const MealEntry* entry = meal_lines.lines[line];
        if (names_something(entry->name)) first = static_cast<int16_t>(line + 1);
    }
    const int16_t room = static_cast<int16_t>(line_limit - first);
    const int16_t copied = lines.count < room ? lines.count : room;
    CopyResult result = {copied, static_cast<int16_t>(lines.count - copied), 0};
    if (copied == 0) return result;
    // The copied lines, as a list of their own, are looked up as the lines of a loaded menu are.
    LineList added{};
    int16_t added_last = static_cast<int16_t>(copied - 1);
    added.last_line = &added_last;
    for (int16_t i = 0; i < copied; ++i) {
        MealEntry* entry = meal_lines.lines[first + i];
        added.lines[i] = entry;
        std::memcpy(entry->name, lines.names[i], sizeof entry->name);
        entry->quantity = lines.quantities[i];
    }
    result.not_found = look_up_list_lines(&added, 1);
    const int16_t last = static_cast<int16_t>(first + copied - 1);
    if (*meal_lines.last_line < last) *meal_lines.last_line = last;
    return result;
}
