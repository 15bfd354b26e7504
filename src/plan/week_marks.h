// The days marked on the week screen: the menus whose average it shows, and whose shopping list is
// printed. They belong to one diet and are cleared when another diet is in use.
#pragma once

#include <string>
#include <vector>

struct WeekMarks {
    char diet[9] = "";               // the diet the marks were made for; empty until the week screen is used
    bool used = false;               // the week screen was opened for `diet`
    std::vector<std::string> menus;  // the marked menus, in the order the week screen lists them
};

// The marks for `diet`: kept when they were made for it, else cleared (`used` false) and made its own.
void week_marks_for_diet(WeekMarks& marks, const char* diet);
bool week_marked(const WeekMarks& marks, const char* menu);
// Marks `menu` in when `in`, else out; its place follows `order` (the menus as listed).
void week_mark(WeekMarks& marks, const char* menu, bool in, const std::vector<std::string>& order);
