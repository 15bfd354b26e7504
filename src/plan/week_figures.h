// The figures of a week of menus: each day's calories, carbohydrate, protein, fat and six groups'
// exchanges, added up as the meal choice screen adds up its day; the average of the days chosen; and
// which figures are over or under the plan by more than a tenth.
#pragma once

#include <cstdint>

#include "plan/diet_plan.h"
#include "plan/menu_lines.h"

// The figures in the order the week screen shows them.
enum WeekFigure {
    week_calories,      // whole calories
    week_carbohydrate,  // hundredths of a gram
    week_protein,
    week_fat,
    week_milk,          // hundredths of an exchange unit, Milk to Fat
    week_vegetable,
    week_fruit,
    week_bread,
    week_meat,
    week_fat_units,
    week_figure_count
};

struct DayFigures {
    int64_t figures[week_figure_count];
};

// The day's figures of the six meals of `menu` (the column that belongs to no meal counts nothing): each
// meal's lines added and held as the meal's totals are, then the meals added, so that each figure is the
// one the meal choice screen shows for the day.
DayFigures menu_day_figures(const MenuLines& menu);
// The plan's figures for a day: the Total row of `plan`, and `plan_calories` (the daily calories the
// screen in use gives the plan).
DayFigures plan_day_figures(const DietPlan& plan, int32_t plan_calories);

// The average of the days whose `chosen` is true, each figure rounded to the nearest unit of its own
// (a half up); every figure 0 when no day is chosen. The number of days chosen in `chosen_count`.
DayFigures week_average(const DayFigures* days, const bool* chosen, int count, int* chosen_count);

enum FigureMark { figure_within, figure_over, figure_under };
// Over when `actual` is above `planned` by more than a tenth of it, under when below it by more than a
// tenth; nothing planned makes any actual figure over.
FigureMark figure_mark(int64_t actual, int64_t planned);
struct DayMarks {
    FigureMark marks[week_figure_count];
};
DayMarks day_marks(const DayFigures& actual, const DayFigures& plan);
