// The main menu's choices: which key chooses which function.
#include "choices/main_choice.h"

#include <gtest/gtest.h>

#include <ios>

#include "screen/keys.h"

namespace {

// Only the function keys themselves choose: the characters whose codes equal their scan codes (';' is F1's,
// 'C' F9's) do not.
TEST(FunctionKeys, GiveTheirChoices) {
    struct Case {
        int key;
        int16_t choice;
    };
    const Case cases[] = {{key_f1, 0},     {key_f2, 1},    {key_f3, 2},  {key_f4, 3},  {key_f5, -1},
                          {key_f8, -1},    {key_f9, 8},    {key_f10, 9}, {key_right, -1},
                          {key_extended | 0x85, -1},       {';', -1},    {'C', -1},    {'D', -1}};
    for (const Case& c : cases) EXPECT_EQ(choice_number(function_key_choice(c.key)), c.choice) << std::hex << c.key;
}

}  // namespace
