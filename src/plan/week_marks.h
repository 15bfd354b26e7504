// The days marked on the week screen: the menus whose average it shows, and whose shopping list is
// printed. They belong to one diet and are cleared when another diet is in use.
#pragma once

#include <string>
#include <vector>

struct WeekMarks {
    char diet[9] = "";               // the diet the marks were made for; empty until the week screen is used
    bool used = false;               // the week screen was opened for `diet`
    std::vector<std::string> menus;  // the marked menus, in the order the week screen lists them
    std::vector<std::string> seen;   // the menus the week screen has listed for `diet`: a new one comes in marked
};

// The marks for `diet`: kept when they were made for it, else cleared (`used` false) and made its own.
void week_marks_for_diet(WeekMarks& marks, const char* diet);
bool week_marked(const WeekMarks& marks, const char* menu);
// The marks for the days `order` (the diet's menus as listed): a day not listed before is marked, a day
// no longer listed loses its mark; `used` is then true.
void week_marks_list(WeekMarks& marks, const std::vector<std::string>& order);
// Marks `menu` in when `in`, else out; its place follows `order` (the menus as listed).
void week_mark(WeekMarks& marks, const char* menu, bool in, const std::vector<std::string>& order);
