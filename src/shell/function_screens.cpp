// The table of function screens: Diet and Tables so far; Menu, Recipe, Print and Help join it as they are built.
#include "shell/function_screens.h"

#include "diet/diet_screen.h"
#include "menu/menu_screen.h"
#include "tables/tables_screen.h"

const FunctionScreen function_screens[main_choices] = {
    diet_screen,    // Diet
    menu_screen,    // Menu
    nullptr,        // Recipe
    tables_screen,  // Tables
    nullptr, nullptr, nullptr, nullptr,
    nullptr,        // Print
    nullptr,        // Help
};
