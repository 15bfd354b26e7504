// A typed quantity read into a line: never wrapped, held at 327.67.
#include "plan/quantity_text.h"

#include <gtest/gtest.h>

namespace {

TEST(QuantityText, ReadIn32BitsAndHeld) {
    struct Case {
        const char* text;
        int16_t quantity;
        bool held;
    } cases[] = {
        {"1.5", 150, false},      {"  2.25", 225, false},   {"", 0, false},
        {"327.67", 32767, false}, {"327.68", 32767, true},  {"400", 32767, true},
        {"700", 32767, true},     {"999999999", 32767, true}, {"000000012", 1200, false},
        {".5", 50, false},
    };
    for (const Case& c : cases) {
        bool held = false;
        EXPECT_EQ(parse_quantity(c.text, held), c.quantity) << c.text;
        EXPECT_EQ(held, c.held) << c.text;
    }
}

// An amount typed in another unit is read whole: only its conversion is held.
TEST(QuantityText, AnAmountIsReadWhole) {
    struct Case {
        const char* text;
        uint32_t amount;
    } cases[] = {{"400", 40000u}, {"1234567.89", 123456789u}, {"99999999", 2147483647u}, {"-3", 0u}, {"", 0u}};
    for (const Case& c : cases) EXPECT_EQ(parse_amount(c.text), c.amount) << c.text;
}

}  // namespace
