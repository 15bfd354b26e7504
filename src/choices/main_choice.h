// The main menu's choices, and the function and document last entered through it.
#pragma once

#include <cstdint>

#include "screen/frame.h"

// The main menu's choices by their numbers on the menu (4 to 7 stand for functions not built); none where a
// screen ends with no choice to go on to.
enum class MainChoice : int16_t {
    none = -1,
    diet = 0,
    menu = 1,
    recipe = 2,
    tables = 3,
    print = 8,
    help = 9,
};
// Today's names of the choices, kept for the many screens that name them so.
constexpr MainChoice choice_none = MainChoice::none;
constexpr MainChoice choice_diet = MainChoice::diet;
constexpr MainChoice choice_menu = MainChoice::menu;
constexpr MainChoice choice_recipe = MainChoice::recipe;
constexpr MainChoice choice_tables = MainChoice::tables;
constexpr MainChoice choice_print = MainChoice::print;
constexpr MainChoice choice_help = MainChoice::help;
// How many numbers the menu has, 0 to 9.
constexpr int16_t main_choices = 10;

// A choice's number on the menu (-1 for none), and the choice of a number.
constexpr int16_t choice_number(MainChoice choice) { return static_cast<int16_t>(choice); }
constexpr MainChoice choice_of_number(int16_t number) {
    return number >= 0 && number < main_choices ? static_cast<MainChoice>(number) : MainChoice::none;
}

// The MainChoice of a function key: F1-F4 give Diet to Tables, F9 Print, F10 Help; any other key none.
MainChoice function_key_choice(int key);

// The key bar with the choice's key highlighted (none highlights no key).
inline void show_key_bar(const KeyBarLabel* labels, int16_t last_index, MainChoice current) {
    show_key_bar(labels, last_index, choice_number(current));
}
