// Tests the exchange values: the editions, the units a food gets under today's lists, and the values as text.
#include "nutrition/exchange_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "nutrition/exchange_units.h"
#include "nutrition/exchange_values_text.h"

namespace {

// One food with the units expected of it. The protein, fat and carbohydrate are the grams in the
// portion, the code is the two-letter group the food is entered under, and units holds the
// expected counts in the order of the result slots. A unit of exactly 0 is a stronger claim than a
// small one, because the test then asks for exactly zero.
struct TodaysUnitsCase {
    const char* food;
    float protein, fat, carbohydrate;
    const char* code;
    // Milk, vegetable, fruit, bread, meat, fat.
    float units[exchange_unit_groups];
};

// The foods of the food table (their values as the table holds them, scaled to the portion) under
// today's lists.
const TodaysUnitsCase todays_units_cases[] = {
    // An apple of 4 oz (113.4 g of the table's 182 g apple): 1.0 Fruit, where the older lists make 1.6.
    {"apple, 4 oz", 0.5f * 113.4f / 182, 0.3f * 113.4f / 182, 25.1f * 113.4f / 182, "FR", {0, 0, 1.043f, 0, 0, 0}},
    {"orange juice, 1/2 cup", 0.85f, 0.25f, 12.9f, "FR", {0, 0, 0.86f, 0, 0, 0}},
    {"whole-wheat bread, 1 slice", 3.6f, 0.9f, 11.6f, "BR", {0, 0, 0, 0.773f, 0, 0}},
    // Whole milk: about 1 Milk and 1.2 Fat. Skim milk holds less fat than its Milk unit: no Fat, and still
    // its whole Milk units.
    {"whole milk, 1 cup", 7.7f, 7.9f, 11.7f, "MI", {0.9625f, 0, 0, 0, 0, 1.195f}},
    {"nonfat milk, 1 cup", 8.3f, 0.2f, 12.2f, "MI", {1.017f, 0, 0, 0, 0, 0}},
    // Lean, medium-fat and very lean meat of 7 g protein.
    {"lean meat, 1 oz", 7, 2, 0, "ME", {0, 0, 0, 0, 1, 0}},
    {"medium-fat meat, 1 oz", 7, 5, 0, "ME", {0, 0, 0, 0, 1, 0.6f}},
    {"very lean meat, 1 oz", 7, 0.5f, 0, "ME", {0, 0, 0, 0, 1, 0}},
    {"ground beef 85%, 1 oz", 7.4f, 4.1f, 0, "ME", {0, 0, 0, 0, 1.057f, 0.397f}},
};

// Each food is counted by its own group first, and what that group's units hold is taken off
// before the rest is counted. Whole milk makes the smaller of 7.7/8 and 11.7/12, so 0.9625 Milk;
// that holds 1.925 g of fat, and the 5.975 g left over makes 1.195 Fat.
TEST(ExchangeValues, CountTodaysListsForTheWorkedFoods) {
    for (const TodaysUnitsCase& example : todays_units_cases) {
        SCOPED_TRACE(example.food);
        float results[exchange_unit_groups];
        // The call must succeed before the slots are read, since results starts out uninitialised;
        // ASSERT ends the test here if the code is not known.
        ASSERT_TRUE(exchange_units_from_values(exchange_values_current,
                                               {example.protein, example.fat, example.carbohydrate}, example.code,
                                               results));
        for (int group = 0; group < exchange_unit_groups; ++group) {
            // A remainder too small to count must come out as exactly 0, not merely near it. The
            // slice of bread has about 0.13 g of fat beyond its own, some 0.025 of a Fat unit, and
            // shows none.
            if (example.units[group] == 0)
                EXPECT_EQ(results[group], 0.0f) << "group " << group;
            else
                EXPECT_NEAR(results[group], example.units[group], 0.002) << "group " << group;
        }
    }
}

// The apple's 15.64 g of carbohydrate is divided by 10 here, giving 1.564 Fruit, against 1.043 at
// 15 g a unit.
TEST(ExchangeValues, OlderListsCountTheSameFoodsAsBefore) {
    float results[exchange_unit_groups];
    ASSERT_TRUE(exchange_units_from_values(exchange_values_original, {0.31f, 0.19f, 15.64f}, "FR", results));
    EXPECT_NEAR(results[exchange_unit_fruit], 1.564f, 0.002);
    // A Meat unit takes 3 g of fat in this edition, so 5 g leaves 2 g, or 0.4 Fat. With the
    // current edition's 2 g the same food has 0.6.
    ASSERT_TRUE(exchange_units_from_values(exchange_values_original, {7, 5, 0}, "ME", results));
    EXPECT_NEAR(results[exchange_unit_fat], 0.4f, 0.002);
}

// A value set whose unit holds none of the nutrient a group is counted by gives that group no units,
// never a figure that is not a number.
TEST(ExchangeValues, AGroupWithoutItsNutrientGetsNoUnits) {
    ExchangeValues values = exchange_values_current;
    values.groups[group_fruit].grams[nutrient_carbohydrate] = 0;
    values.groups[group_meat].grams[nutrient_protein] = 0;
    float results[exchange_unit_groups];
    // The food is entered as a fruit, but with no carbohydrate in a Fruit unit its 15 g passes on
    // and makes 1 Bread. That takes 3 g of the protein; the 7 g left would be a whole Meat unit if
    // Meat still had its protein.
    ASSERT_TRUE(exchange_units_from_values(values, {10, 3, 15}, "FR", results));
    for (float result : results) {
        EXPECT_TRUE(std::isfinite(result));
        EXPECT_GE(result, 0.0f);
    }
    EXPECT_EQ(results[exchange_unit_fruit], 0.0f);
    EXPECT_EQ(results[exchange_unit_meat], 0.0f);
    EXPECT_NEAR(results[exchange_unit_bread], 1.0f, 0.001);
}

// An edition is recognised by comparing values, and the result points into exchange_edition_list,
// so the order of that list matters here: the original lists first, the current ones second. One
// changed gram is enough to match neither, which gives nullptr.
TEST(ExchangeValues, EditionsAreKnownByTheirValues) {
    EXPECT_EQ(exchange_edition_of(exchange_values_original), &exchange_edition_list[0]);
    EXPECT_EQ(exchange_edition_of(exchange_values_current), &exchange_edition_list[1]);
    ExchangeValues own = exchange_values_current;
    own.groups[group_milk].grams[nutrient_fat] = 0;
    EXPECT_EQ(exchange_edition_of(own), nullptr);
    EXPECT_FALSE(same_exchange_values(own, exchange_values_current));

    // 1 Milk, 2 Fruit and half a Bread, in hundredths of a unit.
    const uint16_t units[exchange_groups] = {100, 0, 200, 50, 0, 0};
    // Hundredths of a unit times whole calories give hundredths of a calorie, hence the factor
    // 100. By the older lists that is 80 for the Milk, 2 x 40 for the Fruit and half of 70 for the
    // Bread.
    EXPECT_EQ(exchange_units_calories(units, exchange_values_original), (80 + 80 + 35) * 100);
    EXPECT_EQ(exchange_units_calories(units, exchange_values_current), (100 + 120 + 40) * 100);
}

// Passes the length along with the bytes, so a zero byte inside the text reaches the parser
// instead of ending it. The file name is only the start of the messages.
ExchangeValuesParse parsed(const std::string& text) { return parse_exchange_values(text.data(), text.size(), "exchval.txt"); }

TEST(ExchangeValuesText, WrittenValuesReadBackTheSame) {
    // A set that is no edition, with 999 calories and 99 g at the top of their allowed ranges, so
    // the widest figures are written and read back too.
    ExchangeValues own = exchange_values_current;
    own.groups[group_bread].calories = 999;
    own.groups[group_fat].grams[nutrient_protein] = 99;
    for (const ExchangeValues& values : {exchange_values_original, exchange_values_current, own}) {
        char text[exchange_values_text_size];
        size_t size = format_exchange_values(values, text);
        // Strictly less, which leaves room for the terminating zero that the strstr below relies
        // on.
        ASSERT_LT(size, exchange_values_text_size);
        ExchangeValuesParse parse = parse_exchange_values(text, size, "exchval.txt");
        ASSERT_TRUE(parse.ok) << parse.message;
        EXPECT_TRUE(same_exchange_values(parse.values, values));
    }
    char text[exchange_values_text_size];
    format_exchange_values(own, text);
    EXPECT_NE(std::strstr(text, "values of your own"), nullptr);
}

// The text mixes tabs, CRLF and LF, upper and lower case and comments after the figures, and its
// last line has no line end.
TEST(ExchangeValuesText, TakesCommentsBlankLinesAnyCaseAndAnyOrder) {
    ExchangeValuesParse parse = parsed(
        "# today's lists\n\n  fat 45 0 5 0   # fats\r\nMEAT\t45 7 2 0\nBread 80 3 1 15\nfruit 60 0 0 15\n"
        "Vegetable 25 2 0 5\n   \nMilk 100 8 2 12 # fat-free and low-fat");
    ASSERT_TRUE(parse.ok) << parse.message;
    EXPECT_TRUE(same_exchange_values(parse.values, exchange_values_current));
}

const std::string six_lines = "Milk 100 8 2 12\nVegetable 25 2 0 5\nFruit 60 0 0 15\nBread 80 3 1 15\nMeat 45 7 2 0\n";

TEST(ExchangeValuesText, RefusesADamagedTextNamingTheLine) {
    const struct {
        // A std::string because one case holds a zero byte: its length of 14 counts twelve
        // characters, the zero and the newline.
        std::string text;
        // 0 means that the fault belongs to no single line, as when a group is missing from the
        // whole text.
        int32_t line;
        // Too few or too many figures, a decimal, a minus sign and a number too long to hold share
        // one message; a whole number out of range gets its own. The nutrient a group is counted
        // by must be at least 1 g, while others, such as the protein of Fat, may be 0.
        const char* message;
    } damaged[] = {
        {six_lines + "Fat 45 0 5\n", 6, "exchval.txt line 6: Fat needs kcal, protein, fat, carbohydrate"},
        {six_lines + "Fat 45 0 5 0 1\n", 6, "exchval.txt line 6: Fat needs kcal, protein, fat, carbohydrate"},
        {six_lines + "Fat 45 0 5.5 0\n", 6, "exchval.txt line 6: Fat needs kcal, protein, fat, carbohydrate"},
        {six_lines + "Fat 45 0 -5 0\n", 6, "exchval.txt line 6: Fat needs kcal, protein, fat, carbohydrate"},
        {"# header\n" + six_lines + "Starch 80 3 1 15\n", 7, "exchval.txt line 7: Starch is no exchange group"},
        {six_lines + "Fruit 60 0 0 15\n", 6, "exchval.txt line 6: Fruit is on line 3 already"},
        {six_lines + "Fat 0 0 5 0\n", 6, "exchval.txt line 6: Fat kcal must be 1 to 999"},
        {six_lines + "Fat 1000 0 5 0\n", 6, "exchval.txt line 6: Fat kcal must be 1 to 999"},
        {six_lines + "Fat 45 0 0 0\n", 6, "exchval.txt line 6: Fat fat must be 1 to 99 g"},
        {six_lines + "Fat 45 100 5 0\n", 6, "exchval.txt line 6: Fat protein must be 0 to 99 g"},
        {"Milk 100 0 2 12\n", 1, "exchval.txt line 1: Milk protein must be 1 to 99 g"},
        {"Vegetable 25 2 0 0\n", 1, "exchval.txt line 1: Vegetable carbohydrate must be 1 to 99 g"},
        {"Meat 45 0 2 0\n", 1, "exchval.txt line 1: Meat protein must be 1 to 99 g"},
        {six_lines + std::string("Fat 45 0 5 0\0\n", 14), 6, "exchval.txt line 6: holds bytes that are not text"},
        {six_lines, 0, "exchval.txt: no line gives Fat"},
        {"", 0, "exchval.txt: no line gives Milk"},
        {six_lines + "Fat 99999999999999999999 0 5 0\n", 6, "exchval.txt line 6: Fat needs kcal, protein, fat, carbohydrate"},
    };
    for (const auto& example : damaged) {
        SCOPED_TRACE(example.text);
        ExchangeValuesParse parse = parsed(example.text);
        EXPECT_FALSE(parse.ok);
        EXPECT_EQ(parse.line, example.line);
        EXPECT_STREQ(parse.message, example.message);
    }
}

TEST(ExchangeValuesText, ALongWordIsNamedByItsStart) {
    ExchangeValuesParse parse = parsed(std::string(300, 'x') + " 1 2 3 4\n");
    ASSERT_FALSE(parse.ok);
    EXPECT_STREQ(parse.message, "exchval.txt line 1: xxxxxxxxxxxxxxx is no exchange group");
    EXPECT_LT(std::strlen(parse.message), 80u);
}

// Returns true when there is a fault. The message has the parser's wording without the file name
// and line, so it also serves values that came from no file.
TEST(ExchangeValuesText, FaultOfAValueSetNamesTheGroupAndValue) {
    char message[exchange_values_message_size];
    EXPECT_FALSE(exchange_values_fault(exchange_values_original, message));
    EXPECT_FALSE(exchange_values_fault(exchange_values_current, message));
    ExchangeValues values = exchange_values_current;
    values.groups[group_fruit].grams[nutrient_carbohydrate] = 0;
    EXPECT_TRUE(exchange_values_fault(values, message));
    EXPECT_STREQ(message, "Fruit carbohydrate must be 1 to 99 g");
}

// Any bytes at all, a good file changed here and there or cut short, are either values that can be used or
// refused with a message that names a line the text has (or none).
TEST(ExchangeValuesText, AnyBytesGiveUsableValuesOrAMessage) {
    char good[exchange_values_text_size];
    const size_t good_size = format_exchange_values(exchange_values_current, good);
    // A fixed seed repeats the same texts on every run, so a failing round can be reproduced.
    uint32_t seed = 2027;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // the remainders are taken.
        return seed >> 8;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text(good, good_size);
        // Counting down to 0 inclusive makes one to four changes: a remainder of 0 still makes
        // one.
        for (int change = next() % 4; change >= 0; --change) text[next() % text.size()] = static_cast<char>(next());
        // Every fifth text is also cut, possibly to nothing. This comes after the changes because
        // they take a remainder by the text's size, which must not be 0.
        if (round % 5 == 0) text.resize(next() % text.size());
        ExchangeValuesParse parse = parsed(text);
        // Starts at 1 to count a last line without a newline, which makes it an upper bound for
        // the line a message may name.
        int32_t lines = 1;
        for (char byte : text) lines += byte == '\n';
        char message[exchange_values_message_size];
        if (parse.ok) {
            // Values the parser accepts must also pass the separate check, so the two cannot
            // disagree on the ranges.
            ASSERT_FALSE(exchange_values_fault(parse.values, message)) << message;
        } else {
            ASSERT_GE(parse.line, 0);
            ASSERT_LE(parse.line, lines);
            ASSERT_EQ(std::strncmp(parse.message, "exchval.txt", 11), 0) << parse.message;
        }
    }
}

}  // namespace
