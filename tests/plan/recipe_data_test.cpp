// The recipe's totals, its serving item, the line operations and the number of servings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fooditems/food_item.h"
#include "plan/line_list.h"
#include "plan/meal_lines.h"
#include "plan/recipe_data.h"
#include "plan/recipe_fixture.h"
#include "plan/recipe_totals.h"
#include "plan/serving_item.h"
#include "support/day_work_fixture.h"

namespace {

// Fills the recipe of the shared test_work() and checks its totals, the food item made of one
// serving, and the operations on its lines. Lines and servings go in first, compute_recipe_totals
// then stores the totals in the recipe, and calories_per_serving and serving_record_of give the
// values of one serving. Stored totals do not follow a later change of the lines, so the tests
// compute them again. This helper deletes through a LineList made from the recipe, and the change
// shows in the recipe itself.
void delete_recipe_line(int16_t line) {
    LineList list = recipe_line_list(test_work().recipe);
    delete_list_line(list, line);
}

// One recipe with its expected results. Quantities, calories, exchange units and grams of protein,
// fat and carbohydrate are in hundredths, but the weight of a measure is in whole grams: {"MILK",
// 200, 244, 15000} is 2 measures of 244 g and 150 calories.
struct ServingCase {
    const char* what;
    std::vector<LineValues> lines;
    int16_t servings;
    // Whole calories, unlike those of the lines: 2 x 150 = 300, and 75 for each of 4 servings.
    uint32_t total_calories;
    uint32_t per_serving;
    // Columns of the serving item: grams, calories, protein, fat, carbohydrate, Milk to Fat, primary.
    const char* grams;
    // The field texts are four characters wide and filled up with blanks on the right. Calories
    // and weight of zero are written as "0", whereas protein and exchange units of zero leave the
    // field blank.
    const char* calories;
    const char* protein;
    const char* milk;
    const char* bread;
    // The exchange list with the largest amount, as two letters. The cases fix the ties: equal
    // amounts in all six lists, or none at all, give ME, and Milk equal to Bread above the rest
    // gives MI.
    const char* primary;
};

class RecipeData : public ::testing::Test {
protected:
    // Only the recipe is made new here; a test that used other parts of test_work() would have to
    // reset them itself.
    void SetUp() override { test_work().recipe = Recipe{}; }
};

// The cases turn on how a number fits its four columns. 10 g in 3 servings is 3.3; 123.45 g has no
// room for its decimal and becomes 123; the lard's 100 x 30000 g has no room even as a whole
// number and becomes 9999. 5.01 Bread is shown as 5.0 like the Milk beside it, yet it decides the
// primary list.
TEST_F(RecipeData, TotalsAndTheServingItem) {
    const std::vector<ServingCase> cases = {
        {"2 cups of 244 g and 150 calories, 4 servings",
         {{"MILK", 200, 244, 15000, {}, 0, 0, 0}}, 4, 300, 75, "122 ", "75  ", "    ", "    ", "    ", "ME"},
        {"all exchange units equal give Meat",
         {{"MIX", 100, 10, 0, {100, 100, 100, 100, 100, 100}, 0, 0, 0}}, 1, 0, 0, "10  ", "0   ", "    ", "1.0 ",
         "1.0 ", "ME"},
        {"Milk and Bread equal and largest give Milk",
         {{"MIX", 100, 0, 0, {500, 100, 200, 500, 300, 400}, 0, 0, 0}}, 1, 0, 0, "0   ", "0   ", "    ", "5.0 ",
         "5.0 ", "MI"},
        {"Bread above Milk gives Bread",
         {{"MIX", 100, 0, 0, {500, 0, 0, 501, 0, 0}, 0, 0, 0}}, 1, 0, 0, "0   ", "0   ", "    ", "5.0 ", "5.0 ",
         "BR"},
        {"10 g of protein in 3 servings",
         {{"BEANS", 100, 0, 0, {}, 1000, 0, 0}}, 3, 0, 0, "0   ", "0   ", "3.3 ", "    ", "    ", "ME"},
        {"an empty line inside the recipe adds nothing",
         {{"MILK", 200, 244, 15000, {}, 0, 0, 0}, {"", 0, 0, 0, {}, 0, 0, 0}, {"MILK", 200, 244, 15000, {}, 0, 0, 0}},
         4, 600, 150, "244 ", "150 ", "    ", "    ", "    ", "ME"},
        {"a one-decimal text too long is written whole",
         {{"CHEESE", 100, 0, 0, {}, 12345, 0, 0}}, 1, 0, 0, "0   ", "0   ", "123 ", "    ", "    ", "ME"},
        {"a whole number too long is written as 9999",
         {{"LARD", 10000, 30000, 65535, {}, 999900, 0, 0}}, 1, 65535, 65535, "9999", "9999", "9999", "    ",
         "    ", "ME"},
    };
    for (const ServingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases differ in their number of lines, so a line of an earlier case would otherwise
        // be added to the next one.
        test_work().recipe = Recipe{};
        for (size_t line = 0; line < c.lines.size(); ++line) put_recipe_line(static_cast<int>(line), c.lines[line]);
        set_servings(c.servings);
        // Has to follow the lines, as the totals read below are stored values and not worked out
        // when they are read.
        compute_recipe_totals(test_work().recipe);
        EXPECT_EQ(test_work().recipe.totals.calories, c.total_calories);
        EXPECT_EQ(calories_per_serving(test_work().recipe), c.per_serving);
        ServingRecord serving = serving_record_of(test_work().recipe, "SOUP");
        EXPECT_EQ(serving_field(serving, item_column_grams, 4), c.grams);
        EXPECT_EQ(serving_field(serving, item_column_calories, 4), c.calories);
        EXPECT_EQ(serving_field(serving, item_column_protein, 4), c.protein);
        EXPECT_EQ(serving_field(serving, item_column_eu, 4), c.milk);
        // Each exchange list takes five columns, so Bread, the fourth, starts 15 after Milk.
        EXPECT_EQ(serving_field(serving, item_column_eu + 15, 4), c.bread);
        EXPECT_EQ(serving_field(serving, item_column_primary_eu, 2), c.primary);
    }
}

// The whole line: the name, "1" Serving, every field in its columns with blanks between, no NUL.
TEST_F(RecipeData, TheServingItemIsAFoodLineOfItsOwn) {
    // Two measures shared by two servings, so the values of one serving are those of one measure
    // and can be read straight from this line.
    put_recipe_line(0, {"MILK", 200, 244, 15000, {100, 0, 0, 250, 0, 50}, 1610, 1620, 2280});
    set_servings(2);
    compute_recipe_totals(test_work().recipe);
    ServingRecord serving = serving_record_of(test_work().recipe, "PUDDING");
    // Starts as blanks over the whole record. Each replacement is as long as the text it puts in,
    // so the columns after it do not shift.
    std::string expected(item_record_length, ' ');
    expected.replace(0, 7, "PUDDING");
    expected.replace(25, 1, "1");
    expected.replace(30, 7, "Serving");
    expected.replace(40, 3, "244");
    expected.replace(45, 3, "150");
    expected.replace(50, 4, "16.1");
    expected.replace(55, 4, "16.2");
    expected.replace(60, 4, "22.8");
    expected.replace(65, 3, "1.0");
    expected.replace(80, 3, "2.5");
    expected.replace(90, 3, "0.5");
    expected.replace(95, 2, "BR");
    // Made with an explicit length, so a NUL inside the record would be compared too instead of
    // ending the text early.
    EXPECT_EQ(std::string(serving.text, item_record_length), expected);
    EXPECT_TRUE(serving.fits);
}

// No product or sum wraps: exchange units are held at 655.35, a product too large for 32 bits is
// formed in 64, and the calories of one serving are not cut to 16 bits.
TEST_F(RecipeData, LargeRecipesAreHeldNotWrapped) {
    // Every line is filled, to the largest quantity. Exchange unit 0 passes its field within one
    // line. Unit 5 gives 32767 a line and passes 65535 only when the lines are added, so both the
    // product and the sum are tested.
    for (int line = 0; line < line_limit; ++line)
        put_recipe_line(line, {"LARD", 32767, 1000, 65535, {65535, 0, 0, 0, 0, 100}, 999900, 0, 0});
    set_servings(1);
    compute_recipe_totals(test_work().recipe);
    EXPECT_EQ(test_work().recipe.totals.eu[0], 65535);
    EXPECT_EQ(test_work().recipe.totals.eu[5], 65535);
    // One line gives 65535 x 32767 / 100 = 21473853 hundredths; fifty of them are 1073692650, or
    // 10736926 whole calories.
    EXPECT_EQ(test_work().recipe.totals.calories, 10736926u);
    EXPECT_EQ(calories_per_serving(test_work().recipe), 10736926u);
    // Recipe grams are held at the unsigned 32-bit limit, which the fourteenth line of 327637233
    // passes.
    EXPECT_EQ(test_work().recipe.totals.protein, UINT32_MAX);

    test_work().recipe = Recipe{};
    put_recipe_line(0, {"LARD", 32767, 0, 0, {}, 999900, 0, 0});
    compute_recipe_totals(test_work().recipe);
    // 999900 x 32767 is 32763723300, too large for 32 bits, though the result after dividing by
    // 100 fits.
    EXPECT_EQ(test_work().recipe.totals.protein, 327637233u);
}

TEST_F(RecipeData, DeletingALineMovesTheLinesBelowItUp) {
    for (int line = 0; line <= 5; ++line) {
        std::string name = "FOOD" + std::to_string(line);
        // Line n holds n + 1 calories, so the sum is 21 and each line can be told by its value.
        put_recipe_line(line, {name.c_str(), 100, 10, static_cast<uint16_t>(100 * (line + 1)), {}, 0, 0, 0});
    }
    compute_recipe_totals(test_work().recipe);
    uint32_t before = test_work().recipe.totals.calories;
    // Takes out FOOD2 with its 3 calories, the difference checked below.
    delete_recipe_line(2);
    EXPECT_EQ(test_work().recipe.last_line, 4);
    EXPECT_STREQ(test_work().recipe.lines[2].name, "FOOD3");
    EXPECT_STREQ(test_work().recipe.lines[4].name, "FOOD5");
    EXPECT_EQ(test_work().recipe.lines[4].calories, 600);
    // The place left free at the end must be emptied; a second copy of FOOD5 there would count
    // again as soon as last_line grows.
    EXPECT_STREQ(test_work().recipe.lines[5].name, "");
    EXPECT_EQ(test_work().recipe.lines[5].calories, 0);
    EXPECT_EQ(test_work().recipe.lines[5].quantity, 0);
    compute_recipe_totals(test_work().recipe);
    EXPECT_EQ(test_work().recipe.totals.calories, before - 3);
    // The line a later move below line 4 adds is empty and changes nothing.
    test_work().recipe.last_line = 5;
    compute_recipe_totals(test_work().recipe);
    EXPECT_EQ(test_work().recipe.totals.calories, before - 3);

    // The last line is never removed.
    delete_recipe_line(5);
    EXPECT_EQ(test_work().recipe.last_line, 5);
}

TEST_F(RecipeData, LinesClearedAndFilledFromTheFoundItem) {
    put_recipe_line(0, {"APPLE", 150, 138, 8000, {0, 0, 200, 0, 0, 0}, 30, 50, 2100});
    // Clears the values, the measure and the quantity but keeps the name.
    clear_meal_entry(&test_work().recipe.lines[0]);
    EXPECT_STREQ(test_work().recipe.lines[0].name, "APPLE");
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 0);
    EXPECT_EQ(test_work().recipe.lines[0].calories, 0);
    EXPECT_EQ(test_work().recipe.lines[0].eu[2], 0);
    EXPECT_STREQ(test_work().recipe.lines[0].measure, "");

    MealEntry food{};
    std::snprintf(food.name, sizeof food.name, "%s", "BANANA             ");
    food.quantity = 250;
    food.calories = 10500;
    // The blanks that fill up the name are dropped, and the quantity is taken from the food along
    // with its values.
    store_food(&test_work().recipe.lines[0], food);
    EXPECT_STREQ(test_work().recipe.lines[0].name, "BANANA");
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 250);
    EXPECT_EQ(test_work().recipe.lines[0].calories, 10500);
}

TEST_F(RecipeData, ServingsAreAlwaysOneToNinetyNine) {
    struct Case {
        const char* text;
        int16_t servings;
        const char* shown;
    };
    const Case cases[] = {{"12", 12, "12"}, {"1", 1, "1"}, {"99", 99, "99"}, {"0", 1, "1"}, {"", 1, "1"},
                          {"00", 1, "1"},   {"-5", 1, "1"}, {"x4", 1, "1"},  {" 7", 7, "7"}, {"07", 7, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::snprintf(test_work().recipe.servings_text, sizeof test_work().recipe.servings_text, "%s", c.text);
        // Sets the number and writes the text again from it, so the two agree: "07" becomes 7 and
        // "7", while "x4" and "-5" become 1.
        servings_from_text(test_work().recipe);
        EXPECT_EQ(test_work().recipe.servings, c.servings);
        EXPECT_STREQ(test_work().recipe.servings_text, c.shown);
    }
    test_work().recipe.servings = 0;
    servings_check(test_work().recipe);
    EXPECT_EQ(test_work().recipe.servings, 1);
    // A number above the range goes to 1 as well, not to the nearest limit of 99, and the text
    // follows.
    test_work().recipe.servings = 100;
    servings_check(test_work().recipe);
    EXPECT_EQ(test_work().recipe.servings, 1);
    EXPECT_STREQ(test_work().recipe.servings_text, "1");
}

TEST_F(RecipeData, ANewRecipeHasNothingLeftOfTheOldOne) {
    // Several lines, a serving count other than 1 and computed totals, so that each has something
    // to lose when the recipe is replaced.
    for (int line = 0; line < 10; ++line) put_recipe_line(line, {"MILK", 100, 244, 15000, {100}, 810, 810, 1140});
    set_servings(6);
    compute_recipe_totals(test_work().recipe);
    test_work().recipe = Recipe{};
    EXPECT_EQ(test_work().recipe.last_line, 0);
    // An empty recipe has one serving and not zero, which keeps the range of 1 to 99 from the
    // start.
    EXPECT_EQ(test_work().recipe.servings, 1);
    EXPECT_STREQ(test_work().recipe.servings_text, "1");
    EXPECT_EQ(test_work().recipe.totals.calories, 0u);
    EXPECT_EQ(test_work().recipe.totals.eu[0], 0);
    EXPECT_EQ(test_work().recipe.totals.protein + test_work().recipe.totals.fat + test_work().recipe.totals.carbohydrate, 0u);
    // Goes through every line and not only those up to last_line, as old names beyond it would
    // come back when the recipe grows.
    for (const MealEntry& line : test_work().recipe.lines) EXPECT_STREQ(line.name, "");
}

}  // namespace
