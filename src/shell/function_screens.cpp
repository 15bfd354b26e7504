// The table of function screens by MainChoice; a choice whose screen is not built yet stays null.
#include "shell/function_screens.h"

#include "diet/diet_screen.h"
#include "tables/tables_screen.h"

const FunctionScreen function_screens[main_choices] = {
    diet_screen,    // Diet
    nullptr,        // Menu
    nullptr,        // Recipe
    tables_screen,  // Tables
    nullptr, nullptr, nullptr, nullptr,
    nullptr,        // Print
    nullptr,        // Help
};
