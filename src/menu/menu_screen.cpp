// The Menu function: the meal choice, then the meal screen: a meal's plan and actual values over the line editor.
#include "menu/menu_screen.h"

#include <cstdio>
#include <cstring>

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "fooditems/item_file.h"
#include "lines/line_editor.h"
#include "lines/meal_frames.h"
#include "menu/meal_choice.h"
#include "nutrition/pfc_display.h"
#include "plan/day_targets.h"
#include "screen/box.h"
#include "plan/line_list.h"
#include "plan/meal_labels.h"
#include "plan/menu_totals.h"
#include "screen/bios_call.h"
#include "screen/frame.h"
#include "screen/video.h"

namespace {

// What the meal screen shows: a meal of the menu.
struct MealScreen {
    DayWork* work;
    int16_t meal;
};

// Rows 2-11 for the meal, with its planned calories.
void show_meal_header(void* context, DisplayForm form) {
    MealScreen& screen = *static_cast<MealScreen*>(context);
    show_meal_frame(screen.work->diet.plan, form, screen.meal);
    show_calories(meal_plan_calories(screen.work->menu.totals, screen.work->diet.plan, form, screen.meal, screen.work->exchange_values.values),
                  meal_calories_row, 22, 30);
}

void show_actual_values(void* context, DisplayForm form) {
    const MealScreen& screen = *static_cast<MealScreen*>(context);
    const MealTotals& meal_totals = screen.work->menu.totals;
    show_calories(meal_totals.calories, meal_calories_row, 39, 43);
    if (form == DisplayForm::pfc_grams)
        show_pfc_cells(meal_actual_row, meal_value_column, meal_totals.pfc_grams[screen.meal]);
    else
        show_exchange_cells(meal_actual_row, meal_value_column, meal_totals.exchange_units[screen.meal]);
}

void compute_shown_meal(void* context) {
    MealScreen& screen = *static_cast<MealScreen*>(context);
    compute_meal_totals(screen.work->menu, screen.meal);
}

// SHIFT F6: the meal's values as a whole.
NutrientScope meal_scope(void* context) {
    const MealScreen& screen = *static_cast<MealScreen*>(context);
    NutrientScope scope{};
    std::snprintf(scope.title, sizeof scope.title, "%s", meal_labels[screen.meal]);
    for (size_t end = std::strlen(scope.title); end > 0 && scope.title[end - 1] == ' '; --end) scope.title[end - 1] = '\0';
    return scope;
}

void mark_menu_changed() { documents[kind_menu].changed = 1; }

// The meal screen until ESC (back) or a function key that leaves (switch_to its MainChoice).
ScreenEnd plan_meal(DayWork& work, int16_t meal) {
    MealScreen screen{&work, meal};
    return line_editor({meal_line_list(work.menu.meals, meal), &work.display_form, "Max of 50 items/meal...", &work.help_shown.meal_screen,
                        &screen, show_meal_header, show_actual_values, compute_shown_meal, mark_menu_changed, nullptr, meal_scope});
}

}  // namespace

ScreenEnd menu_screen(DayWork& work) {
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_menu);
    open_item_file();
    hide_cursor();
    read_targets_in_force(work.targets);
    if (const char* refusal = targets_refusal_to_say(work.targets)) show_message(refusal);
    int16_t meal = 0;
    ScreenEnd result = screen_back;
    for (;;) {
        result = meal_choice(meal, work, work.display_form);
        if (result.ending != Ending::go_on) break;
        result = plan_meal(work, meal);
        if (result.ending == Ending::switch_to) break;
    }
    close_item_file();
    hide_cursor();
    return result;
}
