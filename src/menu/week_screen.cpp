// The week screen's keys: moving through the days, marking them, adding a menu of no diet to the diet in
// use, and opening a day's menu. Label row: row 2 (the screen's keys).
#include "menu/week_screen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "documents/document_files.h"
#include "documents/document_menu.h"
#include "documents/documents.h"
#include "menu/week_view.h"
#include "plan/menu_diets.h"
#include "plan/menu_lines.h"
#include "plan/week_marks.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"

namespace {

// The days read again with their marks from the day's work: a day listed for the first time comes marked.
void read_days(DayWork& work, WeekView& view) {
    const Document& menu = documents[kind_menu];
    MenuLines open;
    bool has_open = menu.loaded && menu.name[0];
    if (has_open) menu_lines_from_meals(work.menu.meals, menu.name, open);
    view.days = week_days(menu_pairings(work.pairings), view.diet, has_open ? &open : nullptr);
    std::vector<std::string> order;
    for (const WeekDay& day : view.days)
        if (day.of_diet) order.emplace_back(day.name);
    WeekMarks& marks = work.week_marks;
    week_marks_list(marks, order);
    view.marked.assign(view.days.size(), false);
    for (size_t day = 0; day < view.days.size(); ++day)
        view.marked[day] = view.days[day].of_diet && week_marked(marks, view.days[day].name);
    int last = static_cast<int>(view.days.size()) - 1;
    if (view.cursor > last) view.cursor = last < 0 ? 0 : last;
}

void toggle_mark(DayWork& work, WeekView& view) {
    const WeekDay& day = view.days[static_cast<size_t>(view.cursor)];
    if (!day.of_diet) {
        alarm();
        show_message("A adds this menu to the diet; then SPACE marks it.");
        return;
    }
    std::vector<std::string> order;
    for (const WeekDay& listed : view.days)
        if (listed.of_diet) order.emplace_back(listed.name);
    week_mark(work.week_marks, day.name, !week_marked(work.week_marks, day.name), order);
    read_days(work, view);
}

// A menu of no diet recorded for the diet in use; it moves up among the diet's days, marked.
void add_to_diet(DayWork& work, WeekView& view) {
    const WeekDay& day = view.days[static_cast<size_t>(view.cursor)];
    if (day.of_diet) {
        alarm();
        return;
    }
    std::string name = day.name;
    MenuDiets& diets = menu_pairings(work.pairings);
    if (menu_diets_record_save(diets, name.c_str(), view.diet) != 0) {
        show_message(diets.reason);
        return;
    }
    read_days(work, view);
    for (size_t at = 0; at < view.days.size(); ++at)
        if (name == view.days[at].name) view.cursor = static_cast<int>(at);
    char said[80];
    std::snprintf(said, sizeof said, "Menu %s is now recorded for diet %s.", name.c_str(), view.diet);
    show_message(said);
}

// The day's menu loaded in place of the one open, which is offered for saving first when changed.
bool open_day(const WeekView& view) {
    const WeekDay& day = view.days[static_cast<size_t>(view.cursor)];
    Document& menu = documents[kind_menu];
    if (menu.loaded && std::strcmp(menu.name, day.name) == 0) return true;
    if (menu.loaded && menu.changed && changed_prompt(kind_menu) == save_failed) return false;
    char before[sizeof menu.name];
    std::snprintf(before, sizeof before, "%s", menu.name);
    std::snprintf(menu.name, sizeof menu.name, "%s", day.name);
    bool noticed = false;
    if (load_document(kind_menu, &noticed) != 0) {
        std::snprintf(menu.name, sizeof menu.name, "%s", before);
        return false;
    }
    if (noticed) read_key();
    return true;
}

// The cursor moved by `step` days, the page following it; the alarm at either end.
void move_cursor(WeekView& view, int step) {
    int last = static_cast<int>(view.days.size()) - 1;
    int to = view.cursor + step;
    if (to < 0 || to > last) {
        alarm();
        to = to < 0 ? 0 : last;
    }
    view.cursor = to < 0 ? 0 : to;
    if (view.cursor < view.first) view.first = view.cursor;
    if (view.cursor >= view.first + week_page_days) view.first = view.cursor - week_page_days + 1;
}

}  // namespace

bool week_screen(DayWork& work) {
    const Document& diet = documents[kind_diet];
    if (!diet.loaded || !diet.name[0]) {
        alarm();
        show_message("Load a diet first (F1): the week shows the menus recorded for it.");
        return false;
    }
    const MenuDiets& diets = menu_pairings(work.pairings);
    if (!diets.usable) {
        alarm();
        show_message(diets.reason);
        return false;
    }
    week_marks_for_diet(work.week_marks, diet.name);
    int32_t planned = work.diet.basis.input_calories > 0 ? work.diet.basis.input_calories : work.diet.basis.suggested_calories;
    WeekView view{diet.name, {}, {}, plan_day_figures(work.diet.plan, planned), 0, 0};
    read_days(work, view);
    hide_cursor();
    clear_message_line();
    for (;;) {
        show_week(view);
        int key = read_key();
        clear_message_line();
        bool none = view.days.empty();
        switch (key) {
            case key_escape: return false;
            case key_up: move_cursor(view, -1); break;
            case key_down: move_cursor(view, 1); break;
            case key_page_up: move_cursor(view, -week_page_days); break;
            case key_page_down: move_cursor(view, week_page_days); break;
            case ' ': none ? alarm() : toggle_mark(work, view); break;
            case 'A':
            case 'a': none ? alarm() : add_to_diet(work, view); break;
            case key_enter:
                if (none) {
                    alarm();
                } else if (open_day(view)) {
                    return true;
                }
                break;
            default: alarm(); break;
        }
    }
}
