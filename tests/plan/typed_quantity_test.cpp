// What is typed into a quantity: numbers, fractions and mixed numbers read exactly, a unit after them,
// and the texts refused with their reasons.
#include "plan/typed_quantity.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(TypedQuantity, NumbersFractionsAndUnits) {
    struct Case {
        const char* text;
        uint64_t numerator;
        uint32_t denominator;
        const char* unit;
    } cases[] = {
        {"85 g", 85, 1, "g"},           {"3 oz", 3, 1, "oz"},          {"1/2", 1, 2, ""},
        {"1 1/2", 3, 2, ""},            {"2 tbsp", 2, 1, "tbsp"},      {".5", 500, 1000, ""},
        {"1.25 cup", 1250, 1000, "cup"}, {"3/4cup", 3, 4, "cup"},      {" 1 1/2  cups ", 3, 2, "cups"},
        {"2 fl oz", 2, 1, "fl oz"},     {"0.125", 125, 1000, ""},     {"1.5000", 1500, 1000, ""},
        {"", 0, 1, ""},                 {"   ", 0, 1, ""},            {"000000012", 12, 1, ""},
        {"5/3", 5, 3, ""},              {"2 slices", 2, 1, "slices"}, {"3.", 3000, 1000, ""},
        // A plain number too long to read is more than a line holds, as the field has always taken it.
        {"999999999", 32768, 100, ""},
    };
    for (const Case& c : cases) {
        TypedQuantity typed = read_typed_quantity(c.text);
        EXPECT_EQ(typed.reason, nullptr) << c.text << ": " << typed.reason;
        EXPECT_EQ(typed.numerator, c.numerator) << c.text;
        EXPECT_EQ(typed.denominator, c.denominator) << c.text;
        EXPECT_STREQ(typed.unit, c.unit) << c.text;
    }
}

TEST(TypedQuantity, RefusedWithAReasonThatFitsTheMessageLine) {
    struct Case {
        const char* text;
        const char* reason_word;  // a word the reason must hold
    } cases[] = {
        {"1/0", "0"},          {"1 1/0 cup", "0"},     {"1/", "fraction"},      {"/2", "number"},
        {"1//2", "fraction"},  {"1 2", "fraction"},    {"1.5 1/2", "fraction"}, {"1/2/3", "fraction"},
        {"1 3/2", "below 1"},  {"-3", "below 0"},      {"cup", "number"},       {"g 85", "number"},
        {"1.2345", "digits"},  {"1234/5", "digits"},   {"1/1234", "digits"},    {"99999999 g", "digits"},
        {"12345678 1/2", "digits"}, {"1 tablespoonsfulls", "unit"},
        {"1/2 1/2", "unit word"}, {"1.5.5", "unit word"}, {"2 %", "unit word"},
    };
    for (const Case& c : cases) {
        TypedQuantity typed = read_typed_quantity(c.text);
        ASSERT_NE(typed.reason, nullptr) << c.text;
        EXPECT_NE(std::strstr(typed.reason, c.reason_word), nullptr) << c.text << ": " << typed.reason;
        EXPECT_LE(std::strlen(typed.reason), 79u) << typed.reason;
    }
}

}  // namespace
