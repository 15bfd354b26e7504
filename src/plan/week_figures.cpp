// Adding up days of menus, their average and their marks against the plan.
#include "plan/week_figures.h"

#include "nutrition/exchange_groups.h"
#include "plan/line_list.h"

namespace {

// The figure of group `group`'s exchanges.
int figure_of_group(int group) { return week_milk + group; }

}  // namespace

// The order of holding and adding matters: each meal is held by itself, then added, and the day's
// sum is held again. Holding only the day's sum could give another figure when one meal goes past
// its range.
DayFigures menu_day_figures(const MenuLines& menu) {
    DayFigures day{};
    uint64_t units[exchange_groups] = {};
    int64_t grams[3] = {};  // protein, fat, carbohydrate
    int64_t calories = 0;
    for (int meal = 0; meal < meals; ++meal) {
        LineSums sums;
        clear_line_sums(sums);
        int16_t last = menu_last_line(menu, meal);
        // The loop below includes last, so it may be at most line_limit - 1.
        if (last >= line_limit) last = line_limit - 1;
        for (int16_t line = 0; line <= last; ++line) add_line_to_sums(menu_line(menu, meal, line), sums);
        for (int group = 0; group < exchange_groups; ++group) units[group] += held_u16(sums.exchange_units[group]);
        for (int part = 0; part < 3; ++part) grams[part] += held_i32(sums.pfc_grams[part]);
        // Hundredths are dropped meal by meal: two meals of 199 give 1 + 1 = 2 calories, where
        // dividing their sum of 398 would give 3.
        calories += held_i32(sums.calories / 100);
    }
    day.figures[week_calories] = held_i32(calories);
    // The parts come as protein, fat, carbohydrate, while WeekFigure puts carbohydrate first, so
    // each is placed by name.
    day.figures[week_protein] = held_i32(grams[0]);
    day.figures[week_fat] = held_i32(grams[1]);
    day.figures[week_carbohydrate] = held_i32(grams[2]);
    for (int group = 0; group < exchange_groups; ++group) day.figures[figure_of_group(group)] = held_u16(units[group]);
    return day;
}

DayFigures plan_day_figures(const DietPlan& plan, int32_t plan_calories) {
    DayFigures day{};
    day.figures[week_calories] = plan_calories;
    day.figures[week_protein] = plan.pfc_grams[plan_total_row][0];
    day.figures[week_fat] = plan.pfc_grams[plan_total_row][1];
    day.figures[week_carbohydrate] = plan.pfc_grams[plan_total_row][2];
    for (int group = 0; group < exchange_groups; ++group)
        day.figures[figure_of_group(group)] = plan.exchange_units[plan_total_row][group];
    return day;
}

// The figures of the average first gather the sums and are then overwritten by the quotients. The
// count may be left out by passing null.
DayFigures week_average(const DayFigures* days, const bool* chosen, int count, int* chosen_count) {
    DayFigures average{};
    int64_t chosen_days = 0;
    for (int day = 0; day < count; ++day) {
        if (!chosen[day]) continue;
        ++chosen_days;
        for (int figure = 0; figure < week_figure_count; ++figure) average.figures[figure] += days[day].figures[figure];
    }
    if (chosen_count) *chosen_count = static_cast<int>(chosen_days);
    // With no day chosen the figures are still 0, and returning here avoids a division by zero.
    if (chosen_days == 0) return average;
    for (int figure = 0; figure < week_figure_count; ++figure) {
        int64_t sum = average.figures[figure];
        // Rounded half away from nothing, whichever sign the sum has.
        int64_t half = chosen_days / 2;
        // Integer division cuts toward zero, so a negative sum is turned positive, rounded and
        // turned back. Over two days, 7 gives (7 + 1) / 2 = 4 and -7 gives -4.
        average.figures[figure] = sum >= 0 ? (sum + half) / chosen_days : -((-sum + half) / chosen_days);
    }
    return average;
}

// Exactly a tenth away is still within: for 100 planned, 110 and 90 are within, 111 is over and 89
// is under. With 0 planned, an actual 0 is within.
FigureMark figure_mark(int64_t actual, int64_t planned) {
    // Ten times each side, so that a tenth is never lost to a division.
    if (actual * 10 > planned * 11 && actual > planned) return figure_over;
    if (actual * 10 < planned * 9) return figure_under;
    return figure_within;
}

DayMarks day_marks(const DayFigures& actual, const DayFigures& plan) {
    DayMarks marks;
    for (int figure = 0; figure < week_figure_count; ++figure)
        marks.marks[figure] = figure_mark(actual.figures[figure], plan.figures[figure]);
    return marks;
}
