// The table of function screens: Diet, Tables, Print and Help so far; Menu and Recipe join it as they are built.
#include "shell/function_screens.h"

#include "diet/diet_screen.h"
#include "reports/help_viewer.h"
#include "reports/print_document.h"
#include "tables/tables_screen.h"

const FunctionScreen function_screens[main_choices] = {
    diet_screen,    // Diet
    nullptr,        // Menu
    nullptr,        // Recipe
    tables_screen,  // Tables
    nullptr, nullptr, nullptr, nullptr,
    print_document, // Print
    help_viewer,    // Help
};
