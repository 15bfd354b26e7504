// Tests the diet plan: F7 from the allocation tables, the F6 conversions, cell texts and column totals.
#include "plan/diet_plan.h"
#include "plan/diet_plan_values.h"

#include <gtest/gtest.h>

#include <string>

#include "diet/basis_form.h"
#include "diet/diet_fresh.h"
#include "diet/plan_grid.h"
#include "diet/plan_view.h"
#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

// The Diet screen's basis form, as the screen owns it.
BasisForm basis_form;

// These index the second dimension of pfc_grams and the columns of the grid in its gram form. Gram
// figures are held in hundredths, so 2700 is 27.0 grams.
constexpr int protein = 0, fat = 1, carbohydrate = 2;
// These index the second dimension of exchange_units, again held in hundredths: 67 is 0.67 of an
// exchange.
constexpr int milk = 0, vegetable = 1, fruit = 2, bread = 3, meat = 4, fat_group = 5;

// Each case starts from the load-time model and a fresh working directory, then drives the plan
// functions directly, without running the screen. The plan, the tables and the display form are
// shared through test_work(), so a case that needs grams must set the display form before it reads
// or stores a cell.
class DietPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        diet_fresh();
        make_work_dir();  // no allocation files: the built-in tables are used
    }
    // Gives a cell's text in whichever form display_form selects at the time of the call; the same
    // row and column mean another figure after a switch.
    std::string cell(int row, int column) {
        // A cell text is eight characters wide; the ninth byte is for the terminator.
        char text[9];
        plan_cell_text(test_work().diet.plan, test_work().display_form, static_cast<int16_t>(row), static_cast<int16_t>(column), text);
        return text;
    }
};

TEST_F(DietPlanTest, ComputedFromTheBuiltInTables) {
    // Breakfast protein takes 6 percent of the calories at 4 kcal a gram: 1800 * 6 / 4 = 2700
    // hundredths. Breakfast Milk takes 3 percent at 80 kcal an exchange: 1800 * 3 / 80 = 67.5,
    // truncated to 67.
    compute_plan_under(test_work().diet.plan, 1800, test_work().allocation.tables, exchange_values_original);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[0][protein], 2700);
    EXPECT_EQ(test_work().diet.plan.exchange_units[0][milk], 67);
    EXPECT_EQ(test_work().diet.plan.exchange_units[0][bread], 231);
    // The text is rounded to a tenth while the plan keeps the hundredths: 67 shows as 0.7 and 231
    // as 2.3.
    EXPECT_EQ(cell(0, milk), "     0.7");
    EXPECT_EQ(cell(0, bread), "     2.3");
    EXPECT_EQ(cell(1, milk), "        ");  // AM Snack has no allocation
    // The Total row is the sum of the six meals.
    for (int group = 0; group < 6; ++group) {
        int sum = 0;
        for (int meal = 0; meal < 6; ++meal) sum += test_work().diet.plan.exchange_units[meal][group];
        EXPECT_EQ(test_work().diet.plan.exchange_units[plan_total_row][group], sum) << group;
    }

    // Computing again over the same plan replaces the 1800 kcal figures. The day's totals are 20,
    // 30 and 50 percent of the calories, so fat is 2000 * 30 / 9 = 6666 after truncation.
    compute_plan_under(test_work().diet.plan, 2000, test_work().allocation.tables, exchange_values_original);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][protein], 10000);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][fat], 6666);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][carbohydrate], 25000);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[5][fat], 666);
}

TEST_F(DietPlanTest, ZeroCaloriesGiveABlankPlan) {
    // A filled plan comes first, so that the blanks below show that the second call clears old
    // figures.
    compute_plan_under(test_work().diet.plan, 1800, test_work().allocation.tables, exchange_values_original);
    compute_plan_under(test_work().diet.plan, 0, test_work().allocation.tables, exchange_values_original);
    for (int row = 0; row < plan_rows; ++row) {
        // A zero figure is shown as eight blanks, not as 0.0, in the Total row too.
        for (int column = 0; column < 6; ++column) EXPECT_EQ(cell(row, column), "        ");
        for (int nutrient = 0; nutrient < 3; ++nutrient) EXPECT_EQ(test_work().diet.plan.pfc_grams[row][nutrient], 0);
    }
}

TEST_F(DietPlanTest, ReadsTheTablesAsSavedEachTime) {
    test_work().allocation.tables = built_in_allocation_tables();
    // The tables hold their percentages as text in cells of a fixed size, hence the bounded write.
    std::snprintf(test_work().allocation.tables.pfc[0][protein], allocation_cell_size, "%s", "12");
    save_allocation_tables(test_work().allocation);
    // Memory is put back to the built-in 6 percent, so the 12 can reach the plan only through the
    // saved file.
    test_work().allocation.tables = built_in_allocation_tables();
    test_work().diet.basis.suggested_calories = 1800;
    diet_compute_plan(test_work(), test_work().display_form);  // F7
    // The saved 12 percent gives 5400; the built-in 6 would have given 2700.
    EXPECT_EQ(test_work().diet.plan.pfc_grams[0][protein], 1800 * 12 / 4);
}

TEST_F(DietPlanTest, NegativeCaloriesKeepTheUnitsIn16Bits) {
    // A negative suggestion (a very small height) reaches F7 as it is.
    compute_plan_under(test_work().diet.plan, -962, test_work().allocation.tables, exchange_values_original);
    // Grams are signed and keep the minus: -5772 / 4 = -1443.
    EXPECT_EQ(test_work().diet.plan.pfc_grams[0][protein], -962 * 6 / 4);
    // Units are unsigned 16-bit: -2886 / 80 truncates to -36, which is held as 65500.
    EXPECT_EQ(test_work().diet.plan.exchange_units[0][milk], static_cast<uint16_t>(-962 * 3 / 80));
}

TEST_F(DietPlanTest, OneMilkExchangeThereAndBack) {
    // One whole exchange of Milk at Lunch, with the Total row left at zero on purpose.
    test_work().diet.plan.exchange_units[2][milk] = 100;
    plan_units_to_grams(test_work().diet.plan, exchange_values_original);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[2][protein], 800);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[2][fat], 0);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[2][carbohydrate], 1200);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][protein], 0);  // the Total row converts as it stands

    // The way back does not restore the single Milk exchange. Grams do not tell which group they
    // came from, so they are spread over all six groups by the allocation tables. The energy
    // nearly survives: 8 g of protein and 12 g of carbohydrate make 80 kcal, and the six units
    // below make 79.35.
    plan_grams_to_units(test_work().diet.plan, test_work().allocation.tables, exchange_values_original);
    const uint16_t back[6] = {10, 16, 20, 34, 36, 35};
    for (int group = 0; group < 6; ++group) EXPECT_EQ(test_work().diet.plan.exchange_units[2][group], back[group]) << group;
}

TEST_F(DietPlanTest, ConversionUsesEveryGroupsGrams) {
    const uint16_t units[6] = {100, 200, 300, 400, 500, 600};
    // The Total row serves as a plain input row here, since the conversion treats it like a meal.
    // A different amount in each group makes a swapped or skipped group change the sums.
    for (int group = 0; group < 6; ++group) test_work().diet.plan.exchange_units[plan_total_row][group] = units[group];
    plan_units_to_grams(test_work().diet.plan, exchange_values_original);
    // Fruit and Fat add no protein: 800 + 400 + 800 + 3500 = 5500.
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][protein], 100 * 8 + 200 * 2 + 400 * 2 + 500 * 7);
    // Of the six groups, Meat and Fat alone carry fat: 1500 + 3000 = 4500.
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][fat], 500 * 3 + 600 * 5);
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][carbohydrate], 100 * 12 + 200 * 5 + 300 * 10 + 400 * 15);
}

TEST_F(DietPlanTest, CellTextsAndStoring) {
    const struct {
        // Zero selects exchange units, anything else PFC grams.
        int16_t display;
        const char* typed;
        const char* shown;
        // The stored figure in hundredths, which can be finer than the text shown: 1.05 is held as
        // 105 and shown as 1.0.
        int32_t held;
    } cases[] = {
        {0, "     2.0", "     2.0", 200}, {0, "", "        ", 0},        {0, "  .5", "     0.5", 50},
        {0, "1.05", "     1.0", 105},     {0, "700", "   655.3", 65535},  // beyond 16 bits: held at the largest
        {1, "  27.0", "    27.0", 2700},  {1, "12345.6", " 12345.6", 1234560}, {1, "", "        ", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed);
        test_work().display_form = test.display ? DisplayForm::pfc_grams : DisplayForm::exchange_units;
        // The return value tells that the figure was cut to fit. That happens for 700 in units,
        // where 70000 exceeds 65535; the larger 12345.6 passes in grams, which have 32 bits.
        EXPECT_EQ(store_plan_cell(test_work().diet.plan, test_work().display_form, 3, 1, test.typed), std::string(test.typed) == "700");
        EXPECT_EQ(test.display ? test_work().diet.plan.pfc_grams[3][1] : test_work().diet.plan.exchange_units[3][1], test.held);
        EXPECT_EQ(cell(3, 1), test.shown);
    }
}

TEST_F(DietPlanTest, AFigureTooWideForItsCellStaysInIt) {
    test_work().display_form = DisplayForm::pfc_grams;
    test_work().diet.plan.pfc_grams[0][0] = 2000000000;  // only a foreign file holds such a figure
    // In full the figure would read 20000000.0, ten characters; the first eight are kept.
    EXPECT_EQ(cell(0, 0), "20000000");
    test_work().diet.plan.pfc_grams[0][0] = -1;
    EXPECT_EQ(cell(0, 0).size(), 8u);
}

TEST_F(DietPlanTest, ColumnTotalAndYourInput) {
    basis_to_text(basis_form, test_work().diet.basis);
    compute_plan_under(test_work().diet.plan, 1800, test_work().allocation.tables, exchange_values_original);
    uint16_t other_total = test_work().diet.plan.exchange_units[plan_total_row][bread];
    // Breakfast Milk goes from 67 to 200; the Total is stale until the column is recomputed.
    store_plan_cell(test_work().diet.plan, test_work().display_form, 0, milk, "2.0");
    recompute_plan_column(basis_form, test_work(), test_work().display_form, milk);
    // The other meals' Milk at 1800 kcal is added to the new 200, giving 356, shown below as 3.6.
    EXPECT_EQ(test_work().diet.plan.exchange_units[plan_total_row][milk], 200 + 67 + 67 + 22);
    EXPECT_EQ(test_work().diet.plan.exchange_units[plan_total_row][bread], other_total);
    int32_t calories = 0;
    // Kilocalories in one exchange of each group, in column order. The products are hundredths of
    // a kilocalorie, hence the division by 100.
    const int32_t weight[6] = {80, 25, 40, 70, 55, 45};
    for (int group = 0; group < 6; ++group) calories += test_work().diet.plan.exchange_units[plan_total_row][group] * weight[group];
    EXPECT_EQ(test_work().diet.basis.input_calories, calories / 100);
    EXPECT_EQ(basis_form.text[basis_calories], std::to_string(calories / 100));
    EXPECT_EQ(screen_text(9, 70, 5), std::string(5 - std::to_string(calories / 100).size(), ' ') + std::to_string(calories / 100));
    EXPECT_EQ(screen_text(21, 15, 8), "     3.6");

    // The other table is not touched by a cell edit.
    int32_t protein_before = test_work().diet.plan.pfc_grams[plan_total_row][protein];
    test_work().display_form = DisplayForm::pfc_grams;
    store_plan_cell(test_work().diet.plan, test_work().display_form, 0, protein, "30");
    recompute_plan_column(basis_form, test_work(), test_work().display_form, protein);
    // The protein column is summed again with 3000 in place of 2700: 9000 becomes 9300, shown as
    // 93.0.
    EXPECT_EQ(test_work().diet.plan.pfc_grams[plan_total_row][protein], protein_before - 2700 + 3000);
    const int32_t* total = test_work().diet.plan.pfc_grams[plan_total_row];
    // In the gram form Your Input comes from the gram totals, at 4, 9 and 4 kcal a gram, and no
    // longer from the exchanges.
    EXPECT_EQ(test_work().diet.basis.input_calories, (total[0] * 4 + total[1] * 9 + total[2] * 4) / 100);
    EXPECT_EQ(screen_text(21, 24, 8), "    93.0");
}

TEST_F(DietPlanTest, YourInputHeldWithin16Bits) {
    basis_to_text(basis_form, test_work().diet.basis);
    // Six meals of 100 exchanges total 60000 hundredths, which still fits the cell, so the limit
    // reached here is that of the calories: 48000 against 32767.
    for (int row = 0; row < 6; ++row) store_plan_cell(test_work().diet.plan, test_work().display_form, static_cast<int16_t>(row), milk, "100");
    recompute_plan_column(basis_form, test_work(), test_work().display_form, milk);  // 600 exchanges of 80 kcal
    EXPECT_EQ(test_work().diet.basis.input_calories, 32767);
    EXPECT_STREQ(basis_form.text[basis_calories], "32767");
}

TEST_F(DietPlanTest, AColumnTotalIsHeldAtWhatItsCellTakes) {
    // 400 + 400 Milk: the Total holds at 655.35 as a typed cell does, and Your Input follows it.
    basis_to_text(basis_form, test_work().diet.basis);
    store_plan_cell(test_work().diet.plan, test_work().display_form, 0, milk, "400");
    store_plan_cell(test_work().diet.plan, test_work().display_form, 1, milk, "400");
    recompute_plan_column(basis_form, test_work(), test_work().display_form, milk);
    // The sum of 80000 would wrap to 14464 in 16 bits if it were not held.
    EXPECT_EQ(test_work().diet.plan.exchange_units[plan_total_row][milk], 65535);
    // Even the held total makes 65535 * 80 / 100 = 52428 kcal, so Your Input is held as well.
    EXPECT_EQ(test_work().diet.basis.input_calories, 32767);
    EXPECT_EQ(screen_text(21, 15, 8), "   655.3");
}

}  // namespace
