// Gathering the week's menus and their figures.
#include "plan/week_days.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "plan/line_nutrients.h"
#include "platform/dos_files.h"

namespace {

// The names of the saved menus, without ".mn", in name order.
std::vector<std::string> saved_menus() {
    std::vector<std::string> names;
    // A full array may mean that more menus exist, so the search is repeated with twice the room
    // until some is left over or the room reaches 32768.
    for (int room = 256;; room *= 2) {
        // Thirteen bytes hold a DOS name of 8 characters, the point, 3 of extension and the NUL.
        std::vector<char> listed(static_cast<size_t>(room) * 13, '\0');
        char (*found)[13] = reinterpret_cast<char (*)[13]>(listed.data());
        int count = dos_find_files("*.mn", found, room);
        if (count < room || room >= 32768) {
            for (int at = 0; at < count; ++at) {
                char* dot = std::strchr(found[at], '.');
                if (dot) *dot = '\0';
                names.emplace_back(found[at]);
            }
            break;
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

WeekDay day_of(const char* name, bool of_diet, const MenuLines* open) {
    WeekDay day{};
    std::snprintf(day.name, sizeof day.name, "%s", name);
    day.of_diet = of_diet;
    MenuLines lines;
    // The menu on screen is taken from memory, so changes not yet saved count in the week.
    if (open && std::strcmp(open->name, name) == 0) {
        lines = *open;
        day.readable = true;
    } else {
        day.readable = menu_lines_read(name, lines, &day.not_found) == 0;
    }
    // An unreadable menu still gives a day with its name, so it stays in the list with zero
    // figures.
    if (!day.readable) {
        day.nutrients = nutrient_sum_empty();
        return day;
    }
    day.figures = menu_day_figures(lines);
    day.nutrients = day_nutrient_sum(food_table, lines.document);
    return day;
}

}  // namespace

std::vector<WeekDay> week_days(const MenuDiets& diets, const char* diet, const MenuLines* open) {
    std::vector<std::string> files = saved_menus();
    // A pairing may outlast its menu file; such a pair is left out.
    auto saved = [&files](const char* name) { return std::find(files.begin(), files.end(), name) != files.end(); };
    std::vector<WeekDay> days;
    for (const MenuDiet& pair : diets.pairs)
        if (diet[0] && std::strcmp(pair.diet, diet) == 0 && saved(pair.menu)) days.push_back(day_of(pair.menu, true, open));
    for (const std::string& name : files) {
        const MenuDiet* pair = menu_diet_of(diets, name.c_str());
        // Pairs with an empty diet belong here. The test of diet[0] above keeps them out of the
        // first loop, where an empty diet would otherwise match them and list them twice.
        if (!pair || !pair->diet[0]) days.push_back(day_of(name.c_str(), false, open));
    }
    return days;
}
