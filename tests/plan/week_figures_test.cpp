// The week's figures: each day as the meal choice screen adds it up, the average of the days chosen, and
// the marks against the plan.
#include "plan/week_figures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "nutrition/exchange_groups.h"
#include "plan/menu_fixture.h"
#include "plan/menu_lines_fixture.h"
#include "plan/menu.h"
#include "plan/menu_totals.h"

namespace {

// Line `line` of meal `meal` of `menu`: a food of the given values per measure, and a quantity.
MealEntry& day_line(MenuLines& menu, int meal, int line, const char* name, int16_t quantity) {
    // The entry is placed first and then looked up again, so the reference returned is to the line
    // inside the menu. Values that milk and bread set through it therefore count in the day's
    // figures.
    put_menu_entry(menu, meal, line, named_line(name, "cup", quantity));
    return menu_line(menu, meal, line);
}

// Values are per cup and in hundredths, as is the quantity: 100 is one cup, 800 is 8 g of protein,
// and 100 in eu is one exchange unit.
MealEntry& milk(MenuLines& menu, int meal, int line, int16_t quantity) {
    MealEntry& entry = day_line(menu, meal, line, "MILK", quantity);
    entry.calories = 15000;  // 150 calories a cup
    entry.eu[group_milk] = 100;
    entry.protein = 800;
    entry.fat = 800;
    entry.carbohydrate = 1200;
    return entry;
}

// Fat is not set here, and the first day's expected fat of 800, all of it from milk, relies on its
// being 0.
MealEntry& bread(MenuLines& menu, int meal, int line, int16_t quantity) {
    MealEntry& entry = day_line(menu, meal, line, "BREAD", quantity);
    entry.calories = 8000;
    entry.eu[group_bread] = 100;
    entry.protein = 300;
    entry.carbohydrate = 1500;
    return entry;
}

TEST(WeekFigures, ADayIsTheDayTheMealChoiceScreenShows) {
    // The menu's blocks as the screen adds them up, and the same lines as a value.
    fresh_menu();
    // Uneven quantities make fractions that both ways of adding must round alike: 0.33 of 123.45
    // calories is 40.74.
    int16_t quantities[] = {33, 150, 67, 100, 250, 1};
    for (int meal = 0; meal < 6; ++meal) {
        for (int line = 0; line < 3; ++line) {
            // This menu_line takes the line before the meal, the reverse of the one used in
            // day_line.
            MealEntry& entry = menu_line(line, meal, "MIXED", static_cast<int16_t>(quantities[(meal + line) % 6]));
            entry.calories = static_cast<uint32_t>(12345 + 777 * line + 31 * meal);
            for (int group = 0; group < 6; ++group) entry.eu[group] = static_cast<uint16_t>(37 * (group + 1) + line);
            entry.protein = 333 + meal;
            entry.fat = 101 * line;
            entry.carbohydrate = 1999;
        }
    }
    // The column of no meal counts nothing.
    menu_line(0, 6, "MILK", 30000).calories = 999999;
    std::unique_ptr<MenuLines> menu(new MenuLines);
    menu_lines_from_meals(test_work().menu.meals, "MONDAY", *menu);
    DayFigures day = menu_day_figures(*menu);

    int32_t calories = day_actual_calories(test_work().menu);
    EXPECT_EQ(day.figures[week_calories], calories);
    EXPECT_EQ(day.figures[week_protein], test_work().menu.totals.pfc_grams[total_day_row][0]);
    EXPECT_EQ(day.figures[week_fat], test_work().menu.totals.pfc_grams[total_day_row][1]);
    EXPECT_EQ(day.figures[week_carbohydrate], test_work().menu.totals.pfc_grams[total_day_row][2]);
    // The six exchange figures must stand in a row from week_milk on, in the order of the groups,
    // for this index to hold.
    for (int group = 0; group < 6; ++group)
        EXPECT_EQ(day.figures[week_milk + group], test_work().menu.totals.exchange_units[total_day_row][group]) << group;
}

TEST(WeekFigures, ThreeDaysTheirAverageAndTheirMarks) {
    std::unique_ptr<MenuLines[]> week(new MenuLines[3]);
    menu_lines_clear(week[0], "MONDAY");
    menu_lines_clear(week[1], "TUESDAY");
    menu_lines_clear(week[2], "WEDNESDA");
    milk(week[0], 0, 0, 100);   // 150 calories, 1 Milk
    bread(week[0], 2, 0, 200);  // 160 calories, 2 Bread
    milk(week[1], 0, 0, 200);   // 300 calories, 2 Milk
    bread(week[1], 4, 3, 100);  // 80 calories, 1 Bread (lines 0 to 2 of Supper empty)
    bread(week[2], 5, 0, 50);   // 40 calories, 0.5 Bread
    DayFigures days[3];
    for (int day = 0; day < 3; ++day) days[day] = menu_day_figures(week[day]);
    // Day calories are whole, unlike the entries' hundredths: 150 for the milk and 2 x 80 for the
    // bread. Grams and units stay in hundredths.
    EXPECT_EQ(days[0].figures[week_calories], 310);
    EXPECT_EQ(days[0].figures[week_carbohydrate], 1200 + 3000);
    EXPECT_EQ(days[0].figures[week_protein], 800 + 600);
    EXPECT_EQ(days[0].figures[week_fat], 800);
    EXPECT_EQ(days[0].figures[week_milk], 100);
    EXPECT_EQ(days[0].figures[week_bread], 200);
    EXPECT_EQ(days[1].figures[week_calories], 380);
    EXPECT_EQ(days[2].figures[week_calories], 40);
    EXPECT_EQ(days[2].figures[week_bread], 50);

    // Starts at a value no count can have, so the check fails if week_average leaves it unset.
    int chosen_count = -1;
    bool all[3] = {true, true, true};
    // Averages round to the nearest, so 116.7 gives 117. A day without a food still counts in the
    // divisor: Milk is 100 + 200 + 0 over three days, not two.
    DayFigures average = week_average(days, all, 3, &chosen_count);
    EXPECT_EQ(chosen_count, 3);
    EXPECT_EQ(average.figures[week_calories], 243);      // 730 / 3 = 243.3
    EXPECT_EQ(average.figures[week_milk], 100);          // 300 / 3
    EXPECT_EQ(average.figures[week_bread], 117);         // 350 / 3 = 116.7
    EXPECT_EQ(average.figures[week_fat_units], 0);
    // Tuesday drops out of both the sum and the divisor, leaving 310 + 40 over 2.
    bool two[3] = {true, false, true};
    average = week_average(days, two, 3, &chosen_count);
    EXPECT_EQ(chosen_count, 2);
    EXPECT_EQ(average.figures[week_calories], 175);      // 350 / 2
    EXPECT_EQ(average.figures[week_bread], 125);         // 250 / 2
    // With no day chosen the divisor would be 0. The result must be all zeros and the count 0.
    bool none[3] = {false, false, false};
    average = week_average(days, none, 3, &chosen_count);
    EXPECT_EQ(chosen_count, 0);
    for (int64_t figure : average.figures) EXPECT_EQ(figure, 0);
    // The day count bounds the choice: with 0 days, nothing is averaged although the flags are
    // true.
    EXPECT_EQ(week_average(days, all, 0, &chosen_count).figures[week_calories], 0);
    EXPECT_EQ(chosen_count, 0);

    // Everything not set below stays planned at 0, so any intake of it is marked over, as protein
    // is. Only the total row is filled, which is the row the planned figures must come from.
    DietPlan plan{};
    plan.exchange_units[plan_total_row][group_milk] = 150;
    plan.exchange_units[plan_total_row][group_bread] = 200;
    plan.pfc_grams[plan_total_row][2] = 4000;  // carbohydrate
    // The planned calories are passed separately and in whole calories, to match the day's figure.
    DayFigures planned = plan_day_figures(plan, 300);
    DayMarks marks = day_marks(days[0], planned);
    EXPECT_EQ(marks.marks[week_calories], figure_within);      // 310 of 300
    // 100 is below 135, which is nine tenths of 150. Carbohydrate at 4200 stays under 4400, a
    // tenth above its plan, and so is within.
    EXPECT_EQ(marks.marks[week_milk], figure_under);           // 1 of 1.5
    EXPECT_EQ(marks.marks[week_bread], figure_within);         // 2 of 2
    EXPECT_EQ(marks.marks[week_carbohydrate], figure_within);  // 42 of 40
    EXPECT_EQ(marks.marks[week_protein], figure_over);         // 14 of none
    EXPECT_EQ(marks.marks[week_vegetable], figure_within);     // none of none
}

// Both edges belong to the band: 90 and 110 of 100 are within, 89 and 111 are not. The tenth is
// exact, since 899 of 1000 is already under, so a percentage rounded to whole numbers would not
// do. With nothing planned, any amount is over.
TEST(WeekFigures, MarksAreSetPastATenthAndNotAtIt) {
    struct Case {
        // Figures are 64 bits wide. The last case uses the largest 32-bit value, which multiplied
        // by ten would overflow 32 bits.
        int64_t actual, planned;
        FigureMark mark;
    } cases[] = {
        {110, 100, figure_within}, {111, 100, figure_over},  {90, 100, figure_within}, {89, 100, figure_under},
        {0, 0, figure_within},     {1, 0, figure_over},      {0, 5, figure_under},     {1100, 1000, figure_within},
        {1101, 1000, figure_over}, {899, 1000, figure_under}, {2147483647, 2147483647, figure_within},
    };
    for (const Case& c : cases) EXPECT_EQ(figure_mark(c.actual, c.planned), c.mark) << c.actual << " of " << c.planned;
}

}  // namespace
