// The dispatch from a main menu choice to its function screen.
#include "shell/dispatch.h"

#include "choices/main_choice.h"
#include "screen/sound.h"
#include "shell/function_screens.h"

ScreenEnd dispatch(DayWork& work, MainChoice choice) {
    bool known = (choice >= choice_diet && choice <= choice_tables) || choice == choice_print || choice == choice_help;
    if (!known) {
        alarm();
        return screen_back;
    }
    if (choice <= choice_recipe) work.active_document = document_of_choice(choice);
    if (choice <= choice_tables) work.active_function = choice;
    FunctionScreen screen = function_screen(choice);
    // A choice whose screen is not built yet comes back to the main menu as a screen ending back does.
    return screen ? screen(work) : screen_back;
}
