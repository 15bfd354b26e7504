// The main menu: its choices, the functions last entered, the dispatch to the function screens, the program.
#pragma once

#include <cstdint>

// MainChoice values. The first three equal the DocumentKind of the document the function works on.
constexpr int16_t choice_diet = 0;
constexpr int16_t choice_menu = 1;
constexpr int16_t choice_recipe = 2;
constexpr int16_t choice_tables = 3;
constexpr int16_t choice_print = 8;
constexpr int16_t choice_help = 9;

extern int16_t active_function;
extern int16_t active_document;

// Calls the function screen of `choice`; returns its result (-1 or the next MainChoice).
int16_t dispatch(int16_t choice);

// The whole interactive program: display choice, welcome screen, main menu, exit sequence.
int korvale_run();
