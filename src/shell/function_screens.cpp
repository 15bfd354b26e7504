// The function screen of each MainChoice; a choice whose screen is not built yet has none.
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

FunctionScreen function_screen(MainChoice choice) {
    switch (choice) {
    case choice_diet: return diet_screen;
    case choice_menu: return menu_screen;
    case choice_recipe: return recipe_screen;
    case choice_tables: return tables_screen;
    case choice_print: return print_document;
    case choice_help: return help_screen;
    default: return nullptr;
    }
}
