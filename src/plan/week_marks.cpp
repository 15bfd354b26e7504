// The week screen's marks, kept in the order of its list and cleared with a change of diet.
#include "plan/week_marks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Remembers which menus count in the week for one diet. A change of diet empties the marks and the
// names seen, while the same diet leaves them alone. week_mark and week_marks_list rebuild the
// marks by walking the list's order, so marks follow that order and names gone from the list lose
// theirs.
void week_marks_for_diet(WeekMarks& marks, const char* diet) {
    if (std::strcmp(marks.diet, diet) == 0) return;
    marks = WeekMarks{};
    std::snprintf(marks.diet, sizeof marks.diet, "%s", diet);
}

bool week_marked(const WeekMarks& marks, const char* menu) {
    return std::find(marks.menus.begin(), marks.menus.end(), menu) != marks.menus.end();
}

void week_mark(WeekMarks& marks, const char* menu, bool in, const std::vector<std::string>& order) {
    std::vector<std::string> marked;
    for (const std::string& name : order)
        if (name == menu ? in : week_marked(marks, name.c_str())) marked.push_back(name);
    marks.menus = marked;
}

void week_marks_list(WeekMarks& marks, const std::vector<std::string>& order) {
    std::vector<std::string> marked;
    for (const std::string& name : order) {
        bool seen = std::find(marks.seen.begin(), marks.seen.end(), name) != marks.seen.end();
        if (!seen) marks.seen.push_back(name);
        // A name met for the first time comes in marked; one seen before keeps its state, so a
        // menu taken out stays out.
        if (!seen || week_marked(marks, name.c_str())) marked.push_back(name);
    }
    marks.menus = marked;
    marks.used = true;
}
