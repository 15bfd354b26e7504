// The table of function screens by MainChoice; a choice whose screen is not built yet stays null.
#include "shell/function_screens.h"

#include "diet/diet_screen.h"
#include "help/help_viewer.h"
#include "menu/menu_screen.h"
#include "recipe/recipe_screen.h"
#include "reports/print_document.h"
#include "tables/tables_screen.h"

namespace {

// The manual opens at the section of the function last entered.
ScreenEnd help_screen(DayWork& work) { return help_viewer(work.active_function); }

}  // namespace

const FunctionScreen function_screens[main_choices] = {
    diet_screen,    // Diet
    menu_screen,    // Menu
    recipe_screen,  // Recipe
    tables_screen,  // Tables
    nullptr, nullptr, nullptr, nullptr,
    print_document, // Print
    help_screen,    // Help
};
