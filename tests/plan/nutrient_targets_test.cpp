// The built-in targets of a diet's basis, and a day read against them with its marks and shares.
#include "plan/nutrient_targets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Builds diets from an age, a sex and a few flags, and checks the targets they lead to and how a
// day's sums read against them. A diet goes with its calories and a target table through
// targets_for_basis, which gives one target per nutrient. read_against_target then compares a
// target with a NutrientSum, and the reading is turned into a mark and a share. The checks are
// made on the finished texts, so limits, units and rounding are tested together.
DietBasis basis(int16_t age, char sex, char pregnant = 'N', char lactating = 'N', int16_t input = 0,
                int16_t suggested = 2000) {
    DietBasis value{};
    value.age = age;
    value.sex = sex;
    value.pregnant = pregnant;
    value.lactating = lactating;
    value.input_calories = input;
    value.suggested_calories = suggested;
    return value;
}

// The target is written into a buffer of target_text_size and returned as a string, so the result
// outlives the buffer and compares by content.
std::string shown(const DayTargets& targets, int nutrient) {
    char text[target_text_size];
    target_text(targets.target[nutrient], nutrient, text, sizeof text);
    return text;
}

DayTargets built_in_for(const DietBasis& diet) {
    // Built on the first call and shared by the later ones; it is const, so no test can change the
    // targets another test reads.
    static const TargetTable table = built_in_targets();
    // The calories come from the diet itself, the typed ones before the suggested ones, so a case
    // sets them through basis.
    return targets_for_basis(table, diet, calories_in_use(diet));
}

// The fibre expected here is 14 g per 1000 kcal and the saturated fat a tenth of the calories at 9
// kcal per gram. For 2000 kcal that is 28.0 g and 200 / 9 = 22.2 g. The first man has 2400 kcal
// suggested as well, which must not count beside the 2000 typed.
TEST(NutrientTargets, TheTargetsOfABasis) {
    struct Case {
        const char* who;
        DietBasis diet;
        // One text for each nutrient in index order, fibre first and folate last, because the loop
        // below uses the index for both the target and the text. A nutrient added or moved needs
        // the same change in every case.
        const char* expected[nutrient_count];
    } cases[] = {
        {"a man of 58, 2000 kcal typed", basis(58, 'M', 'N', 'N', 2000, 2400),
         {"at least 28.0 g (AI)", "no target", "at most 22.2 g (guideline)", "no target", "at most 2,300 mg (CDRR)",
          "at least 3,400 mg (AI)", "at least 700 mg (RDA)", "at least 1,000 mg (RDA)", "at least 8.0 mg (RDA)",
          "reference 400 \xE6g (RDA in DFE)"}},
        {"a woman of 30 pregnant, 2100 kcal suggested", basis(30, 'F', 'Y', 'N', 0, 2100),
         {"at least 29.4 g (AI)", "no target", "at most 23.3 g (guideline)", "no target", "at most 2,300 mg (CDRR)",
          "at least 2,900 mg (AI)", "at least 700 mg (RDA)", "at least 1,000 mg (RDA)", "at least 27.0 mg (RDA)",
          "reference 600 \xE6g (RDA in DFE)"}},
        {"a girl of 8", basis(8, 'F', 'N', 'N', 1400),
         {"at least 19.6 g (AI)", "no target", "at most 15.6 g (guideline)", "no target", "at most 1,500 mg (CDRR)",
          "at least 2,300 mg (AI)", "at least 500 mg (RDA)", "at least 1,000 mg (RDA)", "at least 10.0 mg (RDA)",
          "reference 200 \xE6g (RDA in DFE)"}},
        {"a woman of 60", basis(60, 'F', 'N', 'N', 1800),
         {"at least 25.2 g (AI)", "no target", "at most 20.0 g (guideline)", "no target", "at most 2,300 mg (CDRR)",
          "at least 2,600 mg (AI)", "at least 700 mg (RDA)", "at least 1,200 mg (RDA)", "at least 8.0 mg (RDA)",
          "reference 400 \xE6g (RDA in DFE)"}},
        {"a girl of 16 breast-feeding", basis(16, 'F', 'N', 'Y', 2200),
         {"at least 30.8 g (AI)", "no target", "at most 24.4 g (guideline)", "no target", "at most 2,300 mg (CDRR)",
          "at least 2,500 mg (AI)", "at least 1,250 mg (RDA)", "at least 1,300 mg (RDA)", "at least 10.0 mg (RDA)",
          "reference 500 \xE6g (RDA in DFE)"}},
        {"a boy of 15", basis(15, 'm', 'N', 'N', 2600),
         {"at least 36.4 g (AI)", "no target", "at most 28.9 g (guideline)", "no target", "at most 2,300 mg (CDRR)",
          "at least 3,000 mg (AI)", "at least 1,250 mg (RDA)", "at least 1,300 mg (RDA)", "at least 11.0 mg (RDA)",
          "reference 400 \xE6g (RDA in DFE)"}},
        {"a child of 1: no saturated fat limit before 2", basis(1, 'M', 'N', 'N', 900),
         {"at least 12.6 g (AI)", "no target", "no target", "no target", "at most 1,200 mg (CDRR)",
          "at least 2,000 mg (AI)", "at least 460 mg (RDA)", "at least 700 mg (RDA)", "at least 7.0 mg (RDA)",
          "reference 150 \xE6g (RDA in DFE)"}},
        {"a girl of 13 pregnant: a girl's potassium, pregnancy having no row of her age", basis(13, 'F', 'y', 'N', 2000),
         {"at least 28.0 g (AI)", "no target", "at most 22.2 g (guideline)", "no target", "at most 1,800 mg (CDRR)",
          "at least 2,300 mg (AI)", "at least 1,250 mg (RDA)", "at least 1,300 mg (RDA)", "at least 27.0 mg (RDA)",
          "reference 600 \xE6g (RDA in DFE)"}},
        {"a man, pregnancy typed by mistake", basis(40, 'M', 'Y', 'N', 2500),
         {"at least 35.0 g (AI)", "no target", "at most 27.8 g (guideline)", "no target", "at most 2,300 mg (CDRR)",
          "at least 3,400 mg (AI)", "at least 700 mg (RDA)", "at least 1,000 mg (RDA)", "at least 8.0 mg (RDA)",
          "reference 400 \xE6g (RDA in DFE)"}},
    };
    for (const Case& c : cases) {
        DayTargets targets = built_in_for(c.diet);
        EXPECT_TRUE(targets.has_basis) << c.who;
        // Each nutrient is compared by itself, and the message names the person and the nutrient,
        // so one wrong row of the table is easy to find.
        for (int nutrient = 0; nutrient < nutrient_count; ++nutrient)
            EXPECT_EQ(shown(targets, nutrient), c.expected[nutrient]) << c.who << ": " << nutrient_info(nutrient).name;
    }
}

TEST(NutrientTargets, NoTargetsUnderOneOrWithoutAgeAndSex) {
    struct Case {
        const char* who;
        DietBasis diet;
    } cases[] = {
        {"a child under 1", basis(0, 'F')},       {"no basis", DietBasis{}},
        {"no sex", basis(40, ' ')},               {"a NUL sex", basis(40, '\0')},
        {"a negative age", basis(-3, 'M')},       {"another letter", basis(40, 'X')},
    };
    // Age and sex must both be usable. One of them alone, as in a diet of 40 years with a blank
    // sex, gives no targets at all, not even those that are the same for men and women.
    for (const Case& c : cases) {
        DayTargets targets = built_in_for(c.diet);
        EXPECT_FALSE(targets.has_basis) << c.who;
        for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
            EXPECT_EQ(shown(targets, nutrient), "no target") << c.who;
            // A row of -1 says that no row of the table gave this target, so it must not be used
            // as an index.
            EXPECT_EQ(targets.target[nutrient].row, -1) << c.who;
        }
    }
}

// Fibre and saturated fat go by the day's calories: without them they have no target, and say why.
TEST(NutrientTargets, TargetsByCaloriesNeedTheDaysCalories) {
    // Neither calories typed nor calories suggested, while age and sex are good.
    DietBasis diet = basis(45, 'F', 'N', 'N', 0, 0);
    EXPECT_EQ(calories_in_use(diet), 0);
    DayTargets targets = built_in_for(diet);
    // Missing calories do not take the basis away: the sodium limit is a fixed amount and still
    // holds.
    EXPECT_TRUE(targets.has_basis);
    EXPECT_EQ(shown(targets, nutrient_fibre), "no target: no calories for the day");
    EXPECT_EQ(shown(targets, nutrient_saturated_fat), "no target: no calories for the day");
    EXPECT_EQ(shown(targets, nutrient_sodium), "at most 2,300 mg (CDRR)");
    EXPECT_EQ(calories_in_use(basis(45, 'F', 'N', 'N', 1500, 1900)), 1500);
    // A typed value below zero counts as not typed, so the suggested 1900 is used.
    EXPECT_EQ(calories_in_use(basis(45, 'F', 'N', 'N', -20, 1900)), 1900);
}

// A day with an amount for one nutrient only. It has five lines, so a lacking count of 5 means
// that no food's value is known, and a smaller count that the amount is a part of the day.
NutrientSum day_of(int nutrient, int64_t amount_hundredths, int32_t lacking = 0) {
    NutrientSum day = nutrient_sum_empty();
    day.lines = 5;
    day.amount[nutrient] = amount_hundredths;
    day.lacking[nutrient] = lacking;
    return day;
}

TEST(NutrientTargets, HowADayReadsAgainstItsTargets) {
    // The targets the cases are worked from: at most 2,300 mg of sodium, at least 3,400 mg of
    // potassium, 1,000 mg of calcium, 8.0 mg of iron and 28.0 g of fibre.
    const DayTargets man = built_in_for(basis(58, 'M', 'N', 'N', 2000));
    struct Case {
        const char* what;
        int nutrient;
        int64_t amount;  // hundredths of the nutrient's held unit (tenths of a gram for fibre and iron)
        int32_t lacking;
        const char* mark;
        const char* share;
    } cases[] = {
        {"sodium over its limit", nutrient_sodium, 300000, 0, "over 2,300 mg", "130 %"},
        {"sodium over on what is known", nutrient_sodium, 300000, 2, "over 2,300 mg", "130 %"},
        {"sodium at its limit", nutrient_sodium, 230000, 0, "", "100 %"},
        {"potassium below its AI", nutrient_potassium, 200000, 0, "below AI", "59 %"},
        {"potassium below on what is known", nutrient_potassium, 200000, 1, "below AI on what is known", "59 %"},
        {"potassium met", nutrient_potassium, 340000, 0, "", "100 %"},
        {"calcium below its RDA", nutrient_calcium, 50000, 0, "below RDA", "50 %"},
        {"iron below its RDA", nutrient_iron, 7900, 0, "below RDA", "99 %"},
        {"fibre of 14.0 g against 28.0 g", nutrient_fibre, 14000, 0, "below AI", "50 %"},
        {"folate is a reference, never marked", nutrient_folate, 20000, 0, "", "50 %"},
        {"sugars have no target", nutrient_sugars, 900000, 0, "", ""},
        {"no food's value known", nutrient_potassium, 0, 5, "", ""},
    };
    // Shares are rounded to the nearest percent: 2000 of 3400 mg is 58.8, shown as 59, and 7.9 of
    // 8.0 mg of iron is 98.75, shown as 99. That iron is still below its RDA, so the mark goes by
    // the amount and not by the rounded share. An amount equal to its limit has no mark.
    for (const Case& c : cases) {
        const NutrientTarget& target = man.target[c.nutrient];
        // Missing values can only add to a day. An amount over its limit is therefore over
        // whatever is lacking, while one below its target may be so only on what is known, and the
        // mark says so.
        TargetReading reading = read_against_target(target, day_of(c.nutrient, c.amount, c.lacking), c.nutrient);
        char mark[target_text_size];
        target_mark_text(target, reading, c.nutrient, mark, sizeof mark);
        char share[target_text_size];
        target_share_text(reading, share, sizeof share);
        EXPECT_STREQ(mark, c.mark) << c.what;
        EXPECT_STREQ(share, c.share) << c.what;
    }
}

// A renal potassium limit is "at most": a day over it is marked with its amount.
TEST(NutrientTargets, ATableOfOwnRowsHolds) {
    TargetTable table{};
    // Takes the first free row and counts it in one step; a row beyond count would not belong to
    // the table.
    TargetRow& row = table.rows[table.count++];
    row.nutrient = nutrient_potassium;
    row.group = group_anyone;
    row.age_from = 1;
    row.age_to = target_age_last;
    row.kind = target_at_most;
    row.form = form_amount;
    // The row holds tenths, so 20000 is 2,000 mg, while a day's sum holds hundredths: the 250000
    // below is 2,500 mg and over the limit.
    row.amount = 20000;
    // The label is shown in brackets where the built-in rows have AI or RDA.
    std::strcpy(row.label, "renal");
    DayTargets targets = targets_for_basis(table, basis(58, 'M'), 2000);
    EXPECT_EQ(shown(targets, nutrient_potassium), "at most 2,000 mg (renal)");
    // The built-in rows are not mixed in: a nutrient without a row in this table has no target.
    EXPECT_EQ(shown(targets, nutrient_sodium), "no target");
    TargetReading reading =
        read_against_target(targets.target[nutrient_potassium], day_of(nutrient_potassium, 250000), nutrient_potassium);
    char mark[target_text_size];
    target_mark_text(targets.target[nutrient_potassium], reading, nutrient_potassium, mark, sizeof mark);
    EXPECT_STREQ(mark, "over 2,000 mg");
}

TEST(NutrientTargets, TheNotesFitALineOfTheScreen) {
    for (int nutrient : {nutrient_folate, nutrient_potassium, nutrient_sugars}) {
        // Must stop the test on a null note, since strlen below would read through it.
        ASSERT_NE(target_note(nutrient), nullptr);
        EXPECT_LE(std::strlen(target_note(nutrient)), 78u) << target_note(nutrient);
    }
    // A nutrient may have no note, so a caller has to test the pointer before showing it.
    EXPECT_EQ(target_note(nutrient_sodium), nullptr);
}

}  // namespace
