// The Recipe function screen: the meal choice and the item list in turn, and what happens on leaving.
#include "recipe/recipe_screen.h"

#include "choices/main_choice.h"
#include "fooditems/item_file.h"
#include "plan/recipe_document.h"
#include "recipe/compare_meal.h"
#include "recipe/item_list.h"
#include "screen/bios_call.h"
#include "screen/frame.h"

ScreenEnd recipe_screen(DayWork& work) {
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_recipe);
    open_item_file();
    work.compare_meal = compare_none;
    ScreenEnd result;
    for (;;) {
        result = choose_compare_meal(work.recipe, work.compare_meal, work.help_shown.recipe_meal);
        if (result.ending != Ending::go_on) break;
        result = item_list(work);
        if (result.ending == Ending::switch_to) break;
    }
    close_item_file();
    hide_cursor();
    return result;
}
