// Scenarios of the energy-needs box (F8): the worked cases of each equation as the box lists them, the
// choice taken with ENTER into Your Input, ESC leaving the screen as it was, and the box's questions.
#include "diet/energy_box.h"

#include <gtest/gtest.h>

#include <string>

#include "diet/diet_scenario.h"
#include "plan/energy_needs.h"

namespace {

// The screen row (2 to 22, inside the box) that holds `words`, or "" when none does.
std::string box_line_with(const std::string& words) {
    // The whole 80-column row comes back, so a caller can look on it for the figure printed beside
    // the words. The topmost match wins.
    for (int row = 2; row <= 22; ++row) {
        std::string line = screen_text(row, 0, 80);
        if (line.find(words) != std::string::npos) return line;
    }
    return "";
}

class EnergyBox : public DietScenario {};

// The man of 58, worked: 220 lb is 99.8 kg and 69 in is 175.3 cm, so 10 x 99.8 + 6.25 x 175.3 - 5
// x 58 + 5 gives about 1808; times 1.375 is 2486, times 1.2 is 2170.
TEST_F(EnergyBox, EachEquationOnItsWorkedCase) {
    const struct {
        const char* name;
        int16_t age;
        char sex;
        int16_t weight, height;
        char activity;
        char pregnant, lactating;
        const char* label;
        const char* kcal;
    } cases[] = {
        {"a man of 58", 58, 'M', 220, 69, 'L', 'N', 'N', "Mifflin-St Jeor x 1.375 (L)", " 2486 kcal"},
        {"his sedentary line", 58, 'M', 220, 69, 'L', 'N', 'N', "Mifflin-St Jeor x 1.2, less active than L", " 2170 kcal"},
        {"the program's rule beside them", 58, 'M', 220, 69, 'L', 'N', 'N', "ideal weight x 13/15/20", " 2080 kcal"},
        {"a woman of 45", 45, 'F', 280, 62, 'L', 'N', 'N', "Mifflin-St Jeor x 1.375 (L)", " 2569 kcal"},
        {"a girl of 8", 8, 'F', 60, 50, 'L', 'N', 'N', "DRI EER girls 3-8, low active (PA 1.16)", " 1601 kcal"},
        {"third trimester", 30, 'F', 140, 64, 'M', 'Y', 'N', "Mifflin-St Jeor, 3rd trimester (+452)", ""},
        {"lactation after 6 months", 30, 'F', 140, 64, 'M', 'N', 'Y', "DRI EER, lactating after 6 months (+400)", ""},
        {"under 3 years", 2, 'M', 30, 34, 'M', 'N', 'N', "No estimate for a child under 3 years", ""},
        {"the weight missing", 40, 'F', 0, 64, 'L', 'N', 'N', "Missing for an estimate: weight", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // gtest calls SetUp() once for the whole test, so each case calls it again for a fresh
        // start, after the scenario of the case before has been stopped.
        scenario_stop();
        SetUp();
        basis(test.age, test.sex, test.weight, test.height, test.activity);
        // basis() takes neither of these answers, so they are put in the work directly, before F8
        // opens the box that depends on them.
        test_work().diet.basis.pregnant = test.pregnant;
        test_work().diet.basis.lactating = test.lactating;
        enter();
        scenario_keys({"F8"});
        std::string line = box_line_with(test.label);
        ASSERT_NE(line, "");
        // An empty figure means that the label alone is checked, as for the notes that stand in
        // place of an estimate.
        if (*test.kcal) {
            EXPECT_NE(line.find(test.kcal), std::string::npos) << line;
        }
        scenario_keys({"ESC"});
    }
}

TEST_F(EnergyBox, EnterPutsTheChosenFigureInYourInput) {
    basis(58, 'M', 220, 69, 'L');
    enter();
    scenario_keys({"F8", "DOWN", "ENTER"});
    EXPECT_EQ(test_work().diet.basis.input_calories, 2486);
    EXPECT_EQ(screen_text(9, 70, 5), " 2486");
    EXPECT_EQ(documents[kind_diet].changed, 1);
    EXPECT_EQ(box_line_with("Mifflin"), "");  // the box is closed
    // F7 plans from it.
    scenario_keys({"F7"});
    // Breakfast protein in hundredths of a gram: 6% of the calories at 4 kcal a gram, so 2486 x 6
    // / 4 = 3729, or 37.29 g.
    EXPECT_EQ(test_work().diet.plan.pfc_grams[0][0], 2486 * 6 / 4);
    EXPECT_EQ(headless_beep_count(), 0);
}

TEST_F(EnergyBox, EscapeLeavesEverythingAsItWas) {
    basis(58, 'M', 220, 69, 'L');
    enter();
    scenario_keys({"F8"});
    std::string loss = box_line_with("Loss of about 1 lb a week");
    // Before any key moves the choice, the loss is taken from the Mifflin figure: 2486 - 500.
    EXPECT_NE(loss.find(" 1986 kcal"), std::string::npos) << loss;
    // The loss figure follows the figure chosen above it: the program's rule, 2080 - 500.
    scenario_keys({"DOWN", "UP"});
    EXPECT_NE(box_line_with("Loss of about 1 lb a week").find(" 1580 kcal"), std::string::npos);
    scenario_keys({"ESC"});
    // Taken with the box closed, so that the comparison below covers all that the box and the
    // moves within it had drawn over.
    const std::string before = whole_screen();
    scenario_keys({"F8", "DOWN", "DOWN", "ESC"});
    EXPECT_EQ(whole_screen(), before);
    EXPECT_EQ(test_work().diet.basis.input_calories, 0);
    EXPECT_EQ(documents[kind_diet].changed, 0);
}

TEST_F(EnergyBox, OpenedFromThePlanGridToo) {
    basis(45, 'F', 280, 62, 'L');
    enter();
    scenario_keys({"DOWN"});
    // Taken after DOWN, so closing the box has to bring back the screen as it stood in the grid,
    // not as first entered.
    const std::string before = whole_screen();
    scenario_keys({"F8", "ESC"});
    EXPECT_EQ(whole_screen(), before);
    scenario_keys({"F8", "DOWN", "ENTER"});
    EXPECT_EQ(test_work().diet.basis.input_calories, 2569);
    EXPECT_EQ(screen_text(9, 70, 5), " 2569");
}

TEST_F(EnergyBox, PregnantAndLactatingIsQuestionedAndTheLongestBoxFits) {
    basis(30, 'F', 220, 64, 'M');
    test_work().diet.basis.pregnant = 'Y';
    test_work().diet.basis.lactating = 'Y';
    enter();
    scenario_keys({"F8"});
    // Only the first 40 characters are compared; the same width is checked for blanks once ESC has
    // closed the box.
    EXPECT_EQ(screen_text(24, 1, 40), std::string(energy_pregnant_and_lactating_question).substr(0, 40));
    EXPECT_EQ(headless_beep_count(), 1);
    scenario_keys({"ESC"});
    EXPECT_EQ(screen_text(24, 1, 40), std::string(40, ' '));

    // Pregnant alone, over normal weight: every line of both equations and its notes within rows 2-22.
    test_work().diet.basis.lactating = 'N';
    // The screen is not entered again: F8 works from the answers as they stand at each opening.
    scenario_keys({"F8"});
    // box_line_with() looks at rows 2 to 22 only, so finding the last lines there shows that the
    // box fits, and the blank row 23 that nothing runs over. At 220 lb and 64 in her BMI is about
    // 38, which brings in the notes on weight.
    EXPECT_NE(box_line_with("DRI EER, 3rd trimester (+452) *"), "");
    EXPECT_NE(box_line_with("pre-pregnancy weight"), "");
    EXPECT_NE(box_line_with("ENTER puts it in Your Input"), "");
    EXPECT_EQ(screen_text(23, 0, 80), std::string(80, ' '));
}

}  // namespace
