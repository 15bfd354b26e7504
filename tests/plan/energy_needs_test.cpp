// Tests the energy-needs figures of a diet basis on worked cases, and the check of a calorie figure.
#include "plan/energy_needs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/calorie_range.h"

namespace {

// Checks energy_needs_of against worked people: the figures in order, their labels and notes, and
// whether a weight-loss figure is offered. A DietBasis goes in and an EnergyNeeds comes out, whose
// loss figure energy_loss_below then rewrites in place when another figure is chosen as its base.
// Further tests feed in absurd bases to hold the results within 16 bits and the fixed arrays, and
// try the separate range check for a calorie figure.
DietBasis basis_of(int16_t age, char sex, int16_t weight, int16_t height, char activity, char pregnant = 'N',
                   char lactating = 'N') {
    DietBasis basis{};
    basis.age = age;
    basis.sex = sex;
    basis.weight = weight;
    basis.height = height;
    basis.activity = activity;
    basis.pregnant = pregnant;
    basis.lactating = lactating;
    return basis;
}

struct ExpectedFigure {
    // Whole kcal, rounded to the nearest: for the man of 58, Mifflin-St Jeor gives about 1808.3,
    // so x 1.375 is 2486 and x 1.2 is 2170.
    int32_t kcal;
    const char* label;
};

struct EnergyCase {
    const char* name;
    DietBasis basis;
    // In the order the model lists them, which matters because loss_base and loss_figure are
    // indexes into that list. The program's own rule comes first in every case, even when the
    // basis is too incomplete for an estimate.
    std::vector<ExpectedFigure> figures;
    // Compared whole and in order; where the body mass index is known, its note comes first.
    std::vector<std::string> notes;
    // False for the children, the woman of 19, the pregnant or lactating women and the incomplete
    // bases.
    bool loss_offered;
};

// The label for adults with no increment. The 13 goes with activity L and the 15 with M: the woman
// of 62 in gets 110 x 13 = 1430, and the pregnant woman of 65 in gets 125 x 15 + 300 = 2175. The
// pregnant and lactating cases spell their labels out because the increments are appended.
const char* const adult_rule = "Korvale's rule: ideal weight x 13/15/20";

// The cases sit on both sides of the model's branches: child and adult equations, 18 and under
// against 19, increments for pregnancy or lactation but none for both together, and missing
// fields. Two cases reach the floor of the loss figure: 1293 - 500 = 793 is raised to 1200 for the
// woman, and 1496 - 500 = 996 to 1500 for the man, which is above the figure it started from.
std::vector<EnergyCase> energy_cases() {
    return {
        {"man of 58, 220 lb, 69 in, light",
         basis_of(58, 'M', 220, 69, 'L'),
         {{2080, adult_rule},
          {2486, "Mifflin-St Jeor x 1.375 (L)"},
          {2170, "Mifflin-St Jeor x 1.2, less active than L"},
          {2921, "DRI EER men, low active (PA 1.11) *"},
          {1986, "Loss of about 1 lb a week: Mifflin-St Jeor - 500"}},
         {"BMI 32.5: obesity class I", "* DRI equations are for normal weight"},
         true},
        {"woman of 45, 280 lb, 62 in, light",
         basis_of(45, 'F', 280, 62, 'L'),
         {{1430, adult_rule},
          {2569, "Mifflin-St Jeor x 1.375 (L)"},
          {2242, "Mifflin-St Jeor x 1.2, less active than L"},
          {2655, "DRI EER women, low active (PA 1.12) *"},
          {2069, "Loss of about 1 lb a week: Mifflin-St Jeor - 500"}},
         {"BMI 51.2: obesity class III", "* DRI equations are for normal weight"},
         true},
        {"girl of 8, 60 lb, 50 in, light",
         basis_of(8, 'F', 60, 50, 'L'),
         {{2400, "Korvale's rule: a figure for the age"}, {1601, "DRI EER girls 3-8, low active (PA 1.16)"}},
         {"BMI 16.9: class read from BMI-for-age percentiles"},
         false},
        {"boy of 12, 90 lb, 58 in, very active",
         basis_of(12, 'M', 90, 58, 'A'),
         {{2800, "Korvale's rule: a figure for the age and sex"}, {2808, "DRI EER boys 9-18, very active (PA 1.42)"}},
         {"BMI 18.8: class read from BMI-for-age percentiles"},
         false},
        {"woman of 19: adult equations, the index read from percentiles, no loss figure",
         basis_of(19, 'F', 120, 63, 'L'),
         {{1495, adult_rule},
          {1772, "Mifflin-St Jeor x 1.375 (L)"},
          {1546, "Mifflin-St Jeor x 1.2, less active than L"},
          {2094, "DRI EER women, low active (PA 1.12)"}},
         {"BMI 21.3: class read from BMI-for-age percentiles"},
         false},
        {"pregnant woman of 30, 140 lb, 65 in, moderate",
         basis_of(30, 'F', 140, 65, 'M', 'Y'),
         {{2175, "Korvale's rule: ideal weight x 13/15/20 +300"},
          {2102, "Mifflin-St Jeor x 1.55 (M)"},
          {1627, "Mifflin-St Jeor x 1.2, less active than L"},
          {2442, "Mifflin-St Jeor, 2nd trimester (+340)"},
          {2554, "Mifflin-St Jeor, 3rd trimester (+452)"},
          {2424, "DRI EER women, active (PA 1.27)"},
          {2764, "DRI EER, 2nd trimester (+340)"},
          {2876, "DRI EER, 3rd trimester (+452)"}},
         {"BMI 23.3: normal weight", "Increments are meant for the pre-pregnancy weight"},
         false},
        {"lactating woman of 25, 130 lb, 64 in, light",
         basis_of(25, 'F', 130, 64, 'L', 'N', 'Y'),
         {{2060, "Korvale's rule: ideal weight x 13/15/20 +500"},
          {1815, "Mifflin-St Jeor x 1.375 (L)"},
          {1584, "Mifflin-St Jeor x 1.2, less active than L"},
          {2145, "Mifflin-St Jeor, lactating 0-6 months (+330)"},
          {2215, "Mifflin-St Jeor, lactating after 6 months (+400)"},
          {2121, "DRI EER women, low active (PA 1.12)"},
          {2451, "DRI EER, lactating 0-6 months (+330)"},
          {2521, "DRI EER, lactating after 6 months (+400)"}},
         {"BMI 22.3: normal weight"},
         false},
        {"pregnant and lactating: asked, nothing added",
         basis_of(30, 'F', 140, 65, 'M', 'Y', 'Y'),
         {{2675, "Korvale's rule: ideal weight x 13/15/20 +300 +500"},
          {2102, "Mifflin-St Jeor x 1.55 (M)"},
          {1627, "Mifflin-St Jeor x 1.2, less active than L"},
          {2424, "DRI EER women, active (PA 1.27)"}},
         {"BMI 23.3: normal weight", "Pregnant and lactating: no increment is added"},
         false},
        {"woman of 70, 110 lb, 60 in: the loss figure held at 1200",
         basis_of(70, 'F', 110, 60, 'L'),
         {{1300, adult_rule},
          {1293, "Mifflin-St Jeor x 1.375 (L)"},
          {1129, "Mifflin-St Jeor x 1.2, less active than L"},
          {1633, "DRI EER women, low active (PA 1.12)"},
          {1200, "Loss of 1 lb a week: held at 1200, the least for women"}},
         {"BMI 21.5: normal weight"},
         true},
        {"man of 80, 110 lb, 62 in: the loss figure held at 1500",
         basis_of(80, 'M', 110, 62, 'L'),
         {{1534, adult_rule},
          {1496, "Mifflin-St Jeor x 1.375 (L)"},
          {1306, "Mifflin-St Jeor x 1.2, less active than L"},
          {1724, "DRI EER men, low active (PA 1.11)"},
          {1500, "Loss of 1 lb a week: held at 1500, the least for men"}},
         {"BMI 20.1: normal weight"},
         true},
        {"child of 2: no estimate",
         basis_of(2, 'M', 28, 34, 'L'),
         {{1300, "Korvale's rule: a figure for the age"}},
         {"No estimate for a child under 3 years"},
         false},
        {"sex and weight missing",
         basis_of(40, ' ', 0, 70, 'L'),
         {{1950, adult_rule}},
         {"Missing for an estimate: sex, weight"},
         false},
        {"a new diet: everything missing",
         basis_of(0, '\0', 0, 0, 'L'),
         {{1300, "Korvale's rule: a figure for the age"}},
         {"Missing for an estimate: age, sex, weight, height"},
         false},
    };
}

TEST(EnergyNeeds, ListsEachFigureWithItsSourceOnTheWorkedCases) {
    for (const EnergyCase& example : energy_cases()) {
        SCOPED_TRACE(example.name);
        EnergyNeeds needs = energy_needs_of(example.basis);
        // Stops the test on a wrong count, since the loop below would otherwise read entries that
        // were not filled in.
        ASSERT_EQ(needs.figure_count, static_cast<int32_t>(example.figures.size()));
        for (size_t at = 0; at < example.figures.size(); ++at) {
            EXPECT_EQ(needs.figures[at].kcal, example.figures[at].kcal) << example.figures[at].label;
            EXPECT_STREQ(needs.figures[at].label, example.figures[at].label);
        }
        // Copied into strings so that the texts are compared and not their addresses.
        std::vector<std::string> notes(needs.notes, needs.notes + needs.note_count);
        EXPECT_EQ(notes, example.notes);
        // A negative loss_figure means that none is offered.
        EXPECT_EQ(needs.loss_figure >= 0, example.loss_offered);
        if (example.loss_offered) {
            // The loss figure is the last in the list, so the indexes of the others do not depend
            // on whether it is there.
            EXPECT_EQ(needs.loss_figure, needs.figure_count - 1);
        }
    }
}

TEST(EnergyNeeds, SaysWhichEquationEachFigureComesFrom) {
    EnergyNeeds needs = energy_needs_of(basis_of(58, 'M', 220, 69, 'L'));
    // Two entries share a source: Mifflin-St Jeor is listed once for the chosen activity and once
    // for less activity.
    const EnergySource sources[] = {EnergySource::program_rule, EnergySource::mifflin_st_jeor,
                                    EnergySource::mifflin_st_jeor, EnergySource::dri_eer, EnergySource::loss};
    ASSERT_EQ(needs.figure_count, 5);
    for (int at = 0; at < 5; ++at) EXPECT_EQ(needs.figures[at].source, sources[at]) << at;
    // The index of 32.5 is above normal weight, so the DRI figure carries the mark that its label
    // shows as an asterisk. The Mifflin-St Jeor figure does not.
    EXPECT_TRUE(needs.figures[3].for_normal_weight);
    EXPECT_FALSE(needs.figures[1].for_normal_weight);
    EXPECT_TRUE(needs.bmi_known);
    // The index is kept as a whole number of tenths, 325 for 32.5.
    EXPECT_EQ(needs.bmi_tenths, 325);
    EXPECT_FALSE(needs.pregnant_and_lactating);
    EXPECT_TRUE(energy_needs_of(basis_of(30, 'F', 140, 65, 'M', 'Y', 'Y')).pregnant_and_lactating);
}

TEST(EnergyNeeds, TheLossFigureFollowsTheChosenFigure) {
    EnergyNeeds needs = energy_needs_of(basis_of(58, 'M', 220, 69, 'L'));
    // Before any choice the loss is taken from figure 1, Mifflin-St Jeor at the chosen activity:
    // 2486 - 500 = 1986.
    EXPECT_EQ(needs.loss_base, 1);
    // Rewrites the amount, the label and loss_base together: 2921 - 500 = 2421 from the DRI
    // figure. From the program's rule below it is 2080 - 500 = 1580, still above the men's floor
    // of 1500.
    energy_loss_below(needs, 3);
    EXPECT_EQ(needs.loss_base, 3);
    EXPECT_EQ(needs.figures[4].kcal, 2421);
    EXPECT_STREQ(needs.figures[4].label, "Loss of about 1 lb a week: DRI EER - 500");
    energy_loss_below(needs, 0);
    EXPECT_EQ(needs.figures[4].kcal, 1580);
    EXPECT_STREQ(needs.figures[4].label, "Loss of about 1 lb a week: Korvale's rule - 500");
    // The loss figure itself and places beyond the list change nothing.
    for (int32_t index : {4, 5, -1, 1000}) energy_loss_below(needs, index);
    EXPECT_EQ(needs.loss_base, 0);
    EXPECT_EQ(needs.figures[4].kcal, 1580);

    EnergyNeeds child = energy_needs_of(basis_of(8, 'F', 60, 50, 'L'));
    // Index 0 is a valid figure here, but with no loss figure to rewrite the call must neither add
    // one nor change the count.
    energy_loss_below(child, 0);
    EXPECT_EQ(child.loss_figure, -1);
    EXPECT_EQ(child.figure_count, 2);
}

// Figures out of any range an equation was made for stay within what Your Input holds.
TEST(EnergyNeeds, AbsurdBasesGiveFiguresWithinYourInput) {
    // Covers the 16-bit maximum in every measure, a tiny and a hugely heavy body, negative age,
    // weight and height, and an activity letter outside those used in the worked cases.
    const DietBasis bases[] = {
        basis_of(32767, 'M', 32767, 32767, 'A'), basis_of(120, 'F', 1, 1, 'L'), basis_of(3, 'M', 32767, 1, 'A'),
        basis_of(-5, 'F', 100, 60, 'L'),         basis_of(40, 'F', -100, 60, 'L'), basis_of(40, 'M', 100, -60, 'Q'),
    };
    for (const DietBasis& basis : bases) {
        EnergyNeeds needs = energy_needs_of(basis);
        ASSERT_GE(needs.figure_count, 1);
        // Checked before the loop, because the figures lie in an array of fixed size and a larger
        // count would read past its end.
        ASSERT_LE(needs.figure_count, energy_figures_most);
        ASSERT_LE(needs.note_count, energy_notes_most);
        for (int at = 0; at < needs.figure_count; ++at) {
            EXPECT_GE(needs.figures[at].kcal, 0);
            // 32767 is the most a signed 16-bit calorie field can hold, so a larger figure could
            // not be taken over unchanged.
            EXPECT_LE(needs.figures[at].kcal, 32767);
        }
    }
    // A negative age is treated as not given, the same as 0.
    EXPECT_STREQ(energy_needs_of(bases[3]).notes[0], "Missing for an estimate: age");
}

TEST(CalorieRange, QuestionsFiguresNoOneMeans) {
    // 0 passes, as does 300 to 5000 with both ends included; 299, 5001 and negative figures are
    // questioned. The smallest 32-bit value is written as a subtraction because 2147483648 does
    // not fit an int.
    const struct {
        int32_t kcal;
        bool out;
    } figures[] = {{0, false},    {300, false}, {299, true},   {5000, false}, {5001, true},
                   {29490, true}, {-1, true},   {32767, true}, {1800, false}, {-2147483647 - 1, true}};
    for (const auto& figure : figures) EXPECT_EQ(calories_out_of_range(figure.kcal), figure.out) << figure.kcal;
    EXPECT_STREQ(calories_out_of_range_message, "Calories seem out of range...");
}

}  // namespace
