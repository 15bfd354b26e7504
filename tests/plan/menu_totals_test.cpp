// A meal's actual totals, the day row, the day's calories and a meal's planned calories.
#include "plan/menu_totals.h"

#include <gtest/gtest.h>

#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "plan/menu_fixture.h"
#include "support/day_work_fixture.h"

namespace {

// Fills menu lines and a diet plan with chosen values and checks the totals computed from them.
// Quantities, exchange units, grams and the calories of a line are in hundredths, while the
// calorie totals are whole. compute_meal_totals writes the row of one meal and renews row 6, the
// day's; day_actual_calories brings the day up to date without an earlier call for each meal.
// meal_plan_calories reads the plan instead of the lines and stores its result beside the actual
// totals.
class MenuTotals : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_menu();
    }
};

TEST_F(MenuTotals, EachLineIsTruncatedToHundredthsBeforeItIsAdded) {
    // 50 x 125 / 100 is 62.5, cut to 62 for each line before the two are added.
    menu_line(0, 2, "MILK", 50).eu[0] = 125;  // 0.5 of 1.25 Milk: 0.625
    menu_line(1, 2, "MILK", 50).eu[0] = 125;
    MealEntry& bread = menu_line(2, 2, "BREAD", 150);
    // 150 x 333 / 100 is 499.5, held as 499; the fat of 101 gives 151.5, held as 151.
    bread.protein = 333;  // 1.5 of 3.33 g: 4.995
    bread.fat = 101;
    bread.carbohydrate = 1;
    compute_meal_totals(test_work().menu, 2);
    EXPECT_EQ(test_work().menu.totals.exchange_units[2][0], 124);  // 62 + 62, not 125
    EXPECT_EQ(test_work().menu.totals.pfc_grams[2][0], 499);
    EXPECT_EQ(test_work().menu.totals.pfc_grams[2][1], 151);
    EXPECT_EQ(test_work().menu.totals.pfc_grams[2][2], 1);
}

TEST_F(MenuTotals, CaloriesAreAddedInHundredthsAndTruncatedOnce) {
    struct Case {
        const char* what;
        int lines;
        int16_t quantity;
        uint32_t calories;
        int32_t total;
    } cases[] = {
        {"1.5 of 80 calories", 1, 150, 8000, 120},
        {"three lines of 33.33", 3, 100, 3333, 99},
        {"two halves of 0.99 add up to 0.99, not 0", 2, 50, 99, 0},
        {"a serving of 1200 calories", 1, 200, 120000, 2400},
        {"a food just entered counts nothing", 1, 0, 8000, 0},
    };
    for (const Case& c : cases) {
        // Without a fresh menu the third line of the 33.33 case would still be there when the case
        // of two halves is added up.
        fresh_menu();
        // For the second case the lines add up to 3 x 3333 = 9999 hundredths, which gives 99
        // calories and not 100.
        for (int line = 0; line < c.lines; ++line) menu_line(line, 0, "FOOD", c.quantity).calories = c.calories;
        compute_meal_totals(test_work().menu, 0);
        EXPECT_EQ(test_work().menu.totals.calories, c.total) << c.what;
    }
}

TEST_F(MenuTotals, TheDayRowAddsTheSixMeals) {
    for (int16_t meal = 0; meal < 6; ++meal) {
        MealEntry& entry = menu_line(0, meal, "FOOD", 100);
        // The meals hold 100 to 105, which add up to 615, so a meal left out or added twice would
        // show.
        entry.eu[3] = static_cast<uint16_t>(100 + meal);
        entry.fat = 1000;
        entry.calories = 7000;
    }
    // This call must come before row 6 is read, as nothing else here computes the totals.
    EXPECT_EQ(day_actual_calories(test_work().menu), 420);
    EXPECT_EQ(test_work().menu.totals.exchange_units[6][3], 615);
    EXPECT_EQ(test_work().menu.totals.pfc_grams[6][1], 6000);
}

TEST_F(MenuTotals, TotalsPastTheirFieldsAreHeldAtTheLargestValue) {
    for (int line = 0; line < 50; ++line) {
        // One line already gives 65535 x 32767 / 100 exchange units, far past 16 bits. Its protein
        // of 327637233 fits 32 bits, but fifty such lines do not.
        MealEntry& entry = menu_line(line, 1, "BIG", 32767);
        entry.eu[5] = 65535;
        entry.protein = 999900;
        entry.calories = 999900;
    }
    compute_meal_totals(test_work().menu, 1);
    EXPECT_EQ(test_work().menu.totals.exchange_units[1][5], 65535);
    EXPECT_EQ(test_work().menu.totals.pfc_grams[1][0], INT32_MAX);
    EXPECT_EQ(test_work().menu.totals.calories, 163818616);  // the hundredths pass 32 bits, the whole calories do not
    // Two more units for the day must leave row 6 at its limit; a sum that wrapped would come out
    // small.
    menu_line(0, 3, "BIG", 100).eu[5] = 200;
    compute_meal_totals(test_work().menu, 3);
    EXPECT_EQ(test_work().menu.totals.exchange_units[6][5], 65535);
    EXPECT_EQ(test_work().menu.totals.pfc_grams[6][0], INT32_MAX);
}

TEST_F(MenuTotals, MealPlanCaloriesInTheShownUnits) {
    test_work().diet.plan.exchange_units[2][0] = 100;  // 1 Milk: 80
    test_work().diet.plan.exchange_units[2][3] = 250;  // 2.5 Bread: 175
    test_work().diet.plan.exchange_units[2][5] = 1;    // 0.01 Fat: 0.45
    test_work().diet.plan.pfc_grams[2][0] = 1000;      // 10 g protein: 40
    test_work().diet.plan.pfc_grams[2][1] = 1050;      // 10.5 g fat: 94.5
    test_work().diet.plan.pfc_grams[2][2] = 0;
    // 80 + 175 + 0.45 = 255.45, cut to 255.
    EXPECT_EQ(meal_plan_calories(test_work().menu.totals, test_work().diet.plan, DisplayForm::exchange_units, 2, exchange_values_original), 255);
    EXPECT_EQ(test_work().menu.totals.plan_calories, 255);
    // The same meal by its grams: 40 + 94.5 = 134.5, cut to 134. The two forms are separate plans
    // and need not agree.
    EXPECT_EQ(meal_plan_calories(test_work().menu.totals, test_work().diet.plan, DisplayForm::pfc_grams, 2, exchange_values_original), 134);
    // Under today's lists: 1 Milk 100, 2.5 Bread 200, 0.01 Fat 0.45; the grams count as before.
    EXPECT_EQ(meal_plan_calories(test_work().menu.totals, test_work().diet.plan, DisplayForm::exchange_units, 2, exchange_values_current), 300);
    EXPECT_EQ(meal_plan_calories(test_work().menu.totals, test_work().diet.plan, DisplayForm::pfc_grams, 2, exchange_values_current), 134);
}

}  // namespace
