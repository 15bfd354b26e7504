// The Recipe function screen: the meal choice and the item list in turn, and what happens on leaving.
#include "recipe/recipe_screen.h"

#include "fooditems/item_file.h"
#include "plan/recipe_document.h"
#include "plan/serving_item.h"
#include "recipe/compare_meal.h"
#include "recipe/item_list.h"
#include "screen/frame.h"
#include "screen/video.h"

int16_t recipe_screen() {
    show_title_bar();
    show_key_bar(key_bar_labels, 6, 2);
    open_item_file();
    compare_meal = compare_none;
    int16_t result;
    for (;;) {
        int16_t chosen = choose_compare_meal();
        if (chosen == compare_leave) {
            result = -1;
            break;
        }
        if (chosen >= compare_switched) {
            result = static_cast<int16_t>(chosen - compare_switched);
            break;
        }
        int16_t ended = item_list();
        if (ended != item_list_back) {
            result = ended;
            break;
        }
    }
    build_serving_item(recipe_name());
    close_item_file();
    hide_cursor();
    return result;
}

void recipe_screen_reset() {
    compare_meal_reset();
    item_list_reset();
}
