// The main menu's choices, and the function and document last entered through it.
#pragma once

#include <cstdint>

// MainChoice values. The first three equal the DocumentKind of the document the function works on.
constexpr int16_t choice_diet = 0;
constexpr int16_t choice_menu = 1;
constexpr int16_t choice_recipe = 2;
constexpr int16_t choice_tables = 3;
constexpr int16_t choice_print = 8;
constexpr int16_t choice_help = 9;
constexpr int16_t main_choices = 10;

// The MainChoice of a function key: F1-F4 give 0-3, F9 8, F10 9; any other key gives -1.
int16_t function_key_choice(int key);
