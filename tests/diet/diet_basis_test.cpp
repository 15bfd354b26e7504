// Tests the diet basis: the suggested calories, the field checks and their messages, the text form.
#include "diet/basis_form.h"
#include "diet/diet_fresh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plan/diet_file.h"
#include "platform/headless/headless.h"
#include "screen/video.h"
#include "support/day_work_fixture.h"

namespace {

// The Diet screen's basis form, as the screen owns it.
BasisForm basis_form;

// Builds a basis with the weight fixed at 150; fields not named here, such as the calorie figures,
// keep what DietBasis{} gives them. Despite the name, the tables also use it for children, down to
// age 0.
DietBasis adult(char sex, int16_t age, int16_t height, char activity, char pregnant = 'N', char lactating = 'N') {
    DietBasis basis{};
    basis.sex = sex;
    basis.age = age;
    basis.height = height;
    basis.activity = activity;
    basis.pregnant = pregnant;
    basis.lactating = lactating;
    basis.weight = 150;
    return basis;
}

// The basis is passed whole, so a row tests the calculation without the form, the screen or the
// shared diet.
struct SuggestedCase {
    DietBasis basis;
    int16_t suggested;
};

// The bands change at ages 4, 7, 11 and 19, and the rows sit on both sides of each edge; the sexes
// part from 11 on. From 19 the expected figures follow from an ideal weight of 106 + 6 per inch
// over 60 for a man and 100 + 5 per inch for a woman: a woman of 64 inches gives 120, times 15 is
// 1800. Pregnancy adds 300 and lactation 500 before the result is held at 0, so a woman of 30
// inches with both gets -50 x 13 + 800 = 150, not 800.
TEST(SuggestedCalories, BandsAndFormula) {
    const SuggestedCase cases[] = {
        // Children by band; pregnancy adds nothing under 19.
        {adult('M', 0, 0, 'L'), 1300},
        {adult('F', 3, 40, 'A'), 1300},
        {adult('M', 4, 40, 'L'), 1800},
        {adult('F', 6, 40, 'L'), 1800},
        {adult('M', 7, 50, 'L'), 2400},
        {adult('F', 10, 50, 'L'), 2400},
        {adult('M', 11, 60, 'L'), 2800},
        {adult('F', 14, 60, 'L'), 2400},
        {adult('M', 18, 60, 'A'), 3000},
        {adult('F', 18, 64, 'M', 'Y', 'Y'), 2100},
        // From 19 on: ideal weight x 13, 15 or 20.
        {adult('M', 19, 60, 'L'), 1378},
        {adult('M', 40, 60, 'M'), 1590},
        {adult('M', 40, 60, 'A'), 2120},
        {adult('M', 40, 60, '\0'), 1378},
        {adult('F', 30, 64, 'M'), 1800},
        {adult('F', 30, 64, 'M', 'Y'), 2100},
        {adult('F', 30, 64, 'M', 'Y', 'Y'), 2600},
        {adult('F', 30, 64, 'M', 'N', 'Y'), 2300},
        // Pregnancy and lactation count only for a woman; a blank or NUL sex counts as female.
        {adult('M', 30, 64, 'M', 'Y', 'Y'), 1950},
        {adult(' ', 30, 64, 'M'), 1800},
        {adult('\0', 30, 64, 'M', 'Y'), 2100},
        // No height: no ideal weight.
        {adult('M', 30, 0, 'A'), 0},
        {adult('F', 30, 0, 'L', 'Y'), 300},
        {adult('F', 30, 0, 'L', 'N', 'Y'), 500},
        {adult('F', 30, -5, 'L', 'Y', 'Y'), 800},
        // Small heights pass the check but would give a negative figure: held at 0.
        {adult('M', 30, 30, 'L'), 0},
        {adult('F', 30, 40, 'L'), 0},
        {adult('F', 30, 30, 'L'), 0},
        {adult('F', 30, 30, 'L', 'Y', 'Y'), 150},
        // Far out of range: held at 32767 instead of wrapping round to a negative figure.
        {adult('M', 30, 999, 'A'), 32767},
        {adult('F', 30, 960, 'A'), 32767},
        {adult('M', 30, -9999, 'A'), 0},
    };
    for (const SuggestedCase& test : cases) {
        // The sex goes in as a single character, so a row with a NUL sex puts a NUL byte in the
        // trace text; the std::string on the left keeps it without ending there.
        SCOPED_TRACE(std::string("sex ") + test.basis.sex + " age " + std::to_string(test.basis.age) + " height " +
                     std::to_string(test.basis.height) + " activity " + test.basis.activity);
        EXPECT_EQ(suggested_calories_of(test.basis), test.suggested);
    }
}

// The formula works from the ideal weight for the height, so raising the actual weight from 150 to
// 400 must leave the figure alone.
TEST(SuggestedCalories, WeightPlaysNoPart) {
    DietBasis light = adult('F', 30, 64, 'M');
    DietBasis heavy = light;
    heavy.weight = 400;
    EXPECT_EQ(suggested_calories_of(light), suggested_calories_of(heavy));
}

// Fixture for the field checks, which read typed text from the form, write to the diet's basis and
// report on screen row 24. Form and diet both outlive a single test, so each test starts by
// resetting them.
class BasisCheck : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // The order matters: the form's texts are made from the basis, so the diet has to be reset
    // first or the form would still show the previous case. Static and separate from SetUp so that
    // a test can call it again for each row of a table.
    static void fresh() {
        diet_fresh();
        basis_to_text(basis_form, test_work().diet.basis);
    }
    // Reads a fixed 50 columns, so a short message comes back with its trailing blanks and an
    // empty row as 50 blanks.
    std::string message() { return screen_text(24, 1, 50); }
};

struct CheckCase {
    int16_t field;
    // Goes into the diet's basis, not into the form, because the Y of pregnancy or lactation is
    // judged against the stored sex.
    char sex_before;
    const char* typed;
    const char* message;  // empty when accepted silently
    // Accepted letters come back in upper case. A refused letter is replaced, by a blank for sex,
    // N for pregnant or lactating and L for activity, while a refused number stays as typed.
    const char* text_after;
};

// Numeric ranges are tried at both ends and one step outside: 75 to 500 for weight, 30 to 96 for
// height, 300 to 5000 for calories. Empty text reads as 0, which is out of range for weight but
// accepted for calories, where 0 is allowed.
TEST_F(BasisCheck, FieldsAndMessages) {
    const CheckCase cases[] = {
        {basis_age, 'F', "0", "", "0"},
        {basis_age, 'F', "99", "", "99"},
        {basis_age, 'F', "120", "", "120"},
        {basis_age, 'F', "121", "Age greater than 120...?", "121"},
        {basis_sex, 'F', "m", "", "M"},
        {basis_sex, 'M', "f", "", "F"},
        {basis_sex, 'F', "M", "", "M"},
        {basis_sex, 'F', "x", "Sex must be M or F...", " "},
        {basis_sex, 'F', "", "Sex must be M or F...", " "},
        {basis_pregnant, 'F', "y", "", "Y"},
        {basis_pregnant, 'F', "n", "", "N"},
        {basis_pregnant, 'M', "Y", "Pregnant Y only for sex F, else must be N...", "N"},
        {basis_pregnant, ' ', "Y", "Pregnant Y only for sex F, else must be N...", "N"},
        {basis_pregnant, 'F', "q", "Pregnant Y only for sex F, else must be N...", "N"},
        {basis_lactating, 'F', "Y", "", "Y"},
        {basis_lactating, 'M', "y", "Lactating Y only for sex F, else must be N...", "N"},
        {basis_lactating, 'F', "", "Lactating Y only for sex F, else must be N...", "N"},
        {basis_weight, 'F', "75", "", "75"},
        {basis_weight, 'F', "500", "", "500"},
        {basis_weight, 'F', "74", "Weight seems out of range...", "74"},
        {basis_weight, 'F', "501", "Weight seems out of range...", "501"},
        {basis_weight, 'F', "", "Weight seems out of range...", ""},
        {basis_height, 'F', "30", "", "30"},
        {basis_height, 'F', "96", "", "96"},
        {basis_height, 'F', "29", "Height seems out of range...", "29"},
        {basis_height, 'F', "97", "Height seems out of range...", "97"},
        {basis_activity, 'F', "m", "", "M"},
        {basis_activity, 'F', "l", "", "L"},
        {basis_activity, 'F', "a", "", "A"},
        {basis_activity, 'F', "x", "Activity must be L, M or A...", "L"},
        {basis_calories, 'F', "", "", ""},
        {basis_calories, 'F', "0", "", "0"},
        {basis_calories, 'F', "300", "", "300"},
        {basis_calories, 'F', "5000", "", "5000"},
        {basis_calories, 'F', "299", "Calories seem out of range...", "299"},
        {basis_calories, 'F', "5001", "Calories seem out of range...", "5001"},
        {basis_calories, 'F', "99999", "Calories seem out of range...", "99999"},
    };
    for (const CheckCase& test : cases) {
        SCOPED_TRACE(std::string("field ") + std::to_string(test.field) + " typed '" + test.typed + "'");
        // Resets for each row, since an accepted entry expects a blank message row and must not
        // meet a message from the row before.
        fresh();
        test_work().diet.basis.sex = test.sex_before;
        // strcpy checks no length, so the text of a new row has to fit the form's buffer for that
        // field.
        std::strcpy(basis_form.text[test.field], test.typed);
        // The count runs on across cases, so only the difference around the check tells whether
        // this entry beeped.
        int beeps = headless_beep_count();
        check_basis_field(basis_form, test_work().diet.basis, test.field);
        std::string expected = test.message;
        // Pads the expected message to the 50 columns read, which also catches remains of a longer
        // one. The subtraction is unsigned, so a message over 50 characters would wrap it; the
        // longest here has 45.
        EXPECT_EQ(message(), expected + std::string(50 - expected.size(), ' '));
        EXPECT_EQ(headless_beep_count() - beeps, expected.empty() ? 0 : 1);
        if (!expected.empty()) {
            EXPECT_EQ(screen_attribute(24, 1), 0x74);
        }
        EXPECT_STREQ(basis_form.text[test.field], test.text_after);
    }
}

// A number is stored even when the check complains: age 121 gets a message in the table above, yet
// lands in the basis. A refused sex is stored as a blank, not left at its former value.
TEST_F(BasisCheck, StoresTheValueAtOnce) {
    struct {
        int16_t field;
        const char* typed;
        // A pointer to member lets one loop read back a different field of the basis for each row.
        int16_t DietBasis::*number;
        int16_t value;
    } const numbers[] = {
        {basis_age, "121", &DietBasis::age, 121},
        {basis_weight, "", &DietBasis::weight, 0},
        {basis_height, "64", &DietBasis::height, 64},
        {basis_calories, "2000", &DietBasis::input_calories, 2000},
        // A calorie figure the 16-bit field cannot hold is held at its top, never negative.
        {basis_calories, "40000", &DietBasis::input_calories, 32767},
        {basis_calories, "99999", &DietBasis::input_calories, 32767},
    };
    for (const auto& test : numbers) {
        SCOPED_TRACE(test.typed);
        std::strcpy(basis_form.text[test.field], test.typed);
        check_basis_field(basis_form, test_work().diet.basis, test.field);
        EXPECT_EQ(test_work().diet.basis.*test.number, test.value);
    }
    std::strcpy(basis_form.text[basis_sex], "x");
    check_basis_field(basis_form, test_work().diet.basis, basis_sex);
    EXPECT_EQ(test_work().diet.basis.sex, ' ');
}

// Follows the figure to its three places: the basis, the form's text and the screen, where it is
// right-aligned in five columns from column 70.
TEST_F(BasisCheck, SuggestionIsWrittenAndShown) {
    test_work().diet.basis.sex = 'F';
    test_work().diet.basis.age = 30;
    test_work().diet.basis.height = 64;
    test_work().diet.basis.activity = 'M';
    compute_suggested_calories(basis_form, test_work().diet.basis);
    EXPECT_EQ(test_work().diet.basis.suggested_calories, 1800);
    EXPECT_STREQ(basis_form.text[basis_suggested], "1800");
    EXPECT_EQ(screen_text(8, 70, 5), " 1800");
    EXPECT_EQ(screen_attribute(8, 70), 0x1E);

    // Out of range, the figure is held within 0 to 32767 and stays inside its five positions.
    test_work().diet.basis.height = 30;
    // A man of 30 inches has an ideal weight of 106 - 180 = -74, and times 13 that is -962, so the
    // 0 shown comes from the lower limit. The leading blanks also prove that the earlier 1800 was
    // overwritten.
    test_work().diet.basis.sex = 'M';
    test_work().diet.basis.activity = 'L';
    compute_suggested_calories(basis_form, test_work().diet.basis);
    EXPECT_EQ(screen_text(8, 70, 5), "    0");
    // Puts a marker in the column just left of the figure. 32767 fills all five positions, so a
    // wider output starting further left would wipe the marker out.
    put_text("|", 8, 69, 0, attribute_body, screen_last_column);
    test_work().diet.basis.height = 999;
    test_work().diet.basis.activity = 'A';
    compute_suggested_calories(basis_form, test_work().diet.basis);
    EXPECT_EQ(screen_text(8, 69, 6), "|32767");
}

// Entering sex M resets both answers in the basis and in the form, though neither field's own
// check runs again.
TEST_F(BasisCheck, ManIsNeitherPregnantNorLactating) {
    // The sex must be F first, or the two checks below would turn each Y into N and the later
    // change to M would have nothing to clear.
    test_work().diet.basis.sex = 'F';
    std::strcpy(basis_form.text[basis_pregnant], "Y");
    check_basis_field(basis_form, test_work().diet.basis, basis_pregnant);
    std::strcpy(basis_form.text[basis_lactating], "Y");
    check_basis_field(basis_form, test_work().diet.basis, basis_lactating);
    ASSERT_EQ(test_work().diet.basis.pregnant, 'Y');
    std::strcpy(basis_form.text[basis_sex], "m");
    check_basis_field(basis_form, test_work().diet.basis, basis_sex);
    EXPECT_EQ(test_work().diet.basis.pregnant, 'N');
    EXPECT_EQ(test_work().diet.basis.lactating, 'N');
    EXPECT_STREQ(basis_form.text[basis_pregnant], "N");
    EXPECT_STREQ(basis_form.text[basis_lactating], "N");
}

// The expected texts stand in the order of the field numbers, which matches the order of the
// DietBasis initialiser below. A NUL sex becomes an empty text.
TEST(BasisText, NewDietAndRoundTrip) {
    test_work().diet.basis = DietBasis{};
    EXPECT_EQ(test_work().diet.basis.age, 0);
    EXPECT_EQ(test_work().diet.basis.sex, '\0');
    EXPECT_EQ(test_work().diet.basis.pregnant, 'N');
    EXPECT_EQ(test_work().diet.basis.lactating, 'N');
    EXPECT_EQ(test_work().diet.basis.activity, 'L');
    basis_to_text(basis_form, test_work().diet.basis);
    const char* const fresh[basis_fields] = {"0", "", "N", "N", "0", "0", "L", "0", "0"};
    for (int field = 0; field < basis_fields; ++field) EXPECT_STREQ(basis_form.text[field], fresh[field]) << field;

    // The negative suggestion shows that turning the basis into text does not apply the lower
    // limit of 0; that belongs to the calculation.
    test_work().diet.basis = DietBasis{42, 'F', 'Y', 'N', 130, 64, 'A', -962, 2100};
    basis_to_text(basis_form, test_work().diet.basis);
    const char* const texts[basis_fields] = {"42", "F", "Y", "N", "130", "64", "A", "-962", "2100"};
    for (int field = 0; field < basis_fields; ++field) EXPECT_STREQ(basis_form.text[field], texts[field]) << field;
    // Each field's check stores its text back into the diet: the same values come back (the suggestion
    // is worked out, never typed, and stays out of it).
    const DietBasis shown = test_work().diet.basis;
    // Emptied so that the values compared below can only have come back through the form's texts.
    test_work().diet.basis = DietBasis{};
    test_work().diet.basis.sex = 'F';  // Preg Y is checked against the sex
    for (int16_t field = 0; field < basis_fields; ++field)
        if (field != basis_suggested) check_basis_field(basis_form, test_work().diet.basis, field);
    test_work().diet.basis.suggested_calories = shown.suggested_calories;
    uint8_t before[diet_file_bytes];
    uint8_t after[diet_file_bytes];
    // Both bases are written out through the same diet in turn, so the rest of the record is equal
    // and a difference can only come from the basis. Comparing file bytes also avoids the padding
    // a memcmp of the structs could include.
    DietBasis taken = test_work().diet.basis;
    test_work().diet.basis = shown;
    diet_to_bytes(test_work().diet, before);
    test_work().diet.basis = taken;
    diet_to_bytes(test_work().diet, after);
    EXPECT_EQ(std::memcmp(before, after, 14), 0);
}

// Reading skips leading blanks, stops at the first character that is not part of the number and
// gives 0 when there are no digits. Figures beyond 16 bits stop at the nearer end: 32768 gives
// 32767 and -99999 gives -32768.
TEST(BasisText, NumbersReadUpToTheFirstOtherCharacter) {
    const struct {
        const char* text;
        int16_t value;
    } cases[] = {{"", 0}, {"  12", 12}, {"12a", 12}, {"abc", 0}, {"-962", -962}, {"32767", 32767},
                 {"32768", 32767}, {"99999", 32767}, {"-32768", -32768}, {"-99999", -32768}};
    for (const auto& test : cases) EXPECT_EQ(basis_text_number(test.text), test.value) << test.text;
}

// Cutting keeps the leading characters, so 150 becomes 15 and 1000 becomes 100. The suggestion has
// room for all six characters of -16272.
TEST(BasisText, TooLongForItsFieldFromAForeignFile) {
    // An age of 150 cannot be typed in the two-character field; the field editor gets no more than it holds.
    test_work().diet.basis = DietBasis{150, 'M', 'N', 'N', 1000, 64, 'L', -16272, 0};
    basis_to_text(basis_form, test_work().diet.basis);
    EXPECT_STREQ(basis_form.text[basis_age], "15");
    EXPECT_STREQ(basis_form.text[basis_weight], "100");
    EXPECT_STREQ(basis_form.text[basis_suggested], "-16272");
}

}  // namespace
