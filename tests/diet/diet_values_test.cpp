// Scenarios of the Diet screen under the exchange values in force: the plan at 1800 kcal and F6 under
// each edition, a refused exchval.txt stopping F6 and F7 until it is mended, and the calorie figures
// that no one means.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "diet/diet_scenario.h"
#include "nutrition/exchange_values.h"
#include "plan/day_work.h"
#include "plan/diet_plan.h"

namespace {

class DietValues : public DietScenario {
protected:
    // The values of the working directory: the shipped edition `file` as exchval.txt, or none.
    static void values_file(const char* file) {
        if (file) {
            ASSERT_TRUE(copy_into_work_dir(shipped_file(file), "exchval.txt"));
        }
        read_values_in_force(test_work());
    }
    static bool plan_is(const DietPlan& plan) { return std::memcmp(&plan, &test_work().diet.plan, sizeof plan) == 0; }
};

TEST_F(DietValues, ThePlanAt1800KcalUnderEachEdition) {
    const struct {
        const char* file;
        uint16_t milk, fruit;  // Breakfast, hundredths
        const char* milk_shown;
    } cases[] = {
        {nullptr, 1800 * 3 / 80, 1800 * 3 / 40, "     0.7"},         // no file: the original edition
        {"exchorig.txt", 1800 * 3 / 80, 1800 * 3 / 40, "     0.7"},
        {"exch2019.txt", 1800 * 3 / 100, 1800 * 3 / 60, "     0.5"},  // 0.54 Milk
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file ? test.file : "no file");
        scenario_stop();
        SetUp();
        values_file(test.file);
        basis(30, 'F', 130, 64, 'M');
        test_work().diet.basis.input_calories = 1800;
        enter();
        scenario_keys({"F7"});
        EXPECT_EQ(test_work().diet.plan.exchange_units[0][group_milk], test.milk);
        EXPECT_EQ(test_work().diet.plan.exchange_units[0][group_fruit], test.fruit);
        EXPECT_EQ(screen_text(14, 15, 8), test.milk_shown);
    }
}

TEST_F(DietValues, F6BothWaysUnderEachEdition) {
    const struct {
        const char* file;
        int32_t protein, fat, carbohydrate;  // one Milk exchange, hundredths of a gram
        int32_t kcal;
    } cases[] = {
        {"exchorig.txt", 800, 0, 1200, 80},
        {"exch2019.txt", 800, 200, 1200, 98},  // 8 x 4 + 2 x 9 + 12 x 4
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        scenario_stop();
        SetUp();
        values_file(test.file);
        basis(30, 'F', 130, 64, 'M');
        enter();
        scenario_keys({"DOWN"});
        scenario_text("1");
        scenario_keys({"F6"});
        const int32_t* grams = test_work().diet.plan.pfc_grams[0];
        EXPECT_EQ(grams[0], test.protein);
        EXPECT_EQ(grams[1], test.fat);
        EXPECT_EQ(grams[2], test.carbohydrate);
        // Back to units: the row's calories under the same values, less what each group's hundredths drop.
        scenario_keys({"F6"});
        int64_t kcal = exchange_units_calories(test_work().diet.plan.exchange_units[0], test_work().exchange_values.values) / 100;
        EXPECT_LE(kcal, test.kcal);
        EXPECT_GE(kcal, test.kcal - 6);
        EXPECT_EQ(test_work().display_form, DisplayForm::exchange_units);
    }
}

TEST_F(DietValues, ARefusedFileStopsF6AndF7UntilItIsMended) {
    ASSERT_TRUE(write_file("exchval.txt", "Milk 100 8 2 12\nVegetable 25 2 0\n"));
    read_values_in_force(test_work());
    ASSERT_EQ(test_work().exchange_values.source, ExchangeValuesSource::refused);
    const std::string message = test_work().exchange_values.message;
    EXPECT_EQ(message.rfind("exchval.txt line 2: ", 0), 0u) << message;
    basis(30, 'F', 130, 64, 'M');
    enter(run_diet_screen_twice);
    const DietPlan before = test_work().diet.plan;
    for (const char* key : {"F7", "F6"}) {
        SCOPED_TRACE(key);
        scenario_keys({key});
        EXPECT_EQ(screen_text(24, 1, static_cast<int>(message.size())), message);
        EXPECT_TRUE(plan_is(before));
        EXPECT_EQ(test_work().display_form, DisplayForm::exchange_units);
        EXPECT_EQ(documents[kind_diet].changed, 0);
    }
    EXPECT_EQ(headless_beep_count(), 2);

    // Mended, the file is read again as the screen is entered.
    ASSERT_TRUE(copy_into_work_dir(shipped_file("exch2019.txt"), "exchval.txt"));
    scenario_keys({"ESC", "F7"});
    EXPECT_EQ(test_work().exchange_values.source, ExchangeValuesSource::file);
    EXPECT_EQ(test_work().diet.plan.exchange_units[0][group_milk], 1800 * 3 / 100);
}

// A slip of 1800 typed in the Bedtime Fat cell (reached by SHIFT TAB from Age) holds the cell at 655.3.
TEST_F(DietValues, AFigureNoOneMeansIsQuestioned) {
    basis(30, 'F', 130, 64, 'M');
    enter();
    scenario_keys({"S-TAB"});
    scenario_text("1800");
    scenario_keys({"TAB"});
    EXPECT_EQ(screen_text(19, 60, 8), "   655.3");
    EXPECT_EQ(test_work().diet.basis.input_calories, 29490);
    EXPECT_EQ(screen_text(24, 1, 29), "Calories seem out of range...");
    const int beeps = headless_beep_count();
    EXPECT_GE(beeps, 2);  // the cell held, and the figure

    // F7 asks before planning from it; N and ESC change nothing.
    const DietPlan before = test_work().diet.plan;
    documents[kind_diet].changed = 0;
    for (const char* answer : {"N", "ESC"}) {
        SCOPED_TRACE(answer);
        scenario_keys({"F7"});
        char question[80];
        std::snprintf(question, sizeof question, "Calories seem out of range: compute a plan for %d kcal (Y/N)?",
                      test_work().diet.basis.input_calories);
        EXPECT_EQ(screen_text(23, 1, static_cast<int>(std::strlen(question))), question);
        scenario_keys({answer});
        EXPECT_TRUE(plan_is(before));
        EXPECT_EQ(documents[kind_diet].changed, 0);
        EXPECT_EQ(screen_text(23, 0, 80), std::string(80, ' '));
    }
    scenario_keys({"F7", "Y"});
    EXPECT_EQ(test_work().diet.plan.pfc_grams[0][0], test_work().diet.basis.input_calories * 6 / 4);
    EXPECT_EQ(documents[kind_diet].changed, 1);
}

}  // namespace
