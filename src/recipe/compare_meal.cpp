// Choosing the meal to compare the recipe with, and the number of servings beside it.
#include "recipe/compare_meal.h"

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "documents/switching.h"
#include "plan/meal_labels.h"
#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "recipe/servings_dialog.h"
#include "screen/bios_call.h"
#include "screen/cp437_text.h"
#include "screen/frame.h"
#include "screen/help_box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

// Runs the screen on which the user picks the meal to set beside the recipe and adjusts the
// servings. choose_compare_meal clears the body and branches on whether a diet is loaded: without
// one, confirm_servings forces compare_none and waits for ENTER; with one, pick_meal moves a
// highlight through the list. Both change the caller's `meal` in place, so a moved highlight stays
// in it even when the screen is left with ESC. compare_meal_label indexes meal_labels unchecked,
// so a meal must be a valid index or compare_none.
const char* compare_meal_label(int16_t meal) { return meal == compare_none ? "NONE     " : meal_labels[meal]; }


namespace {

constexpr int16_t servings_row = 15;
constexpr int16_t servings_label_column = 33;
constexpr int16_t servings_column = 55;
constexpr int16_t meal_list_column = 3;
constexpr int16_t meal_first_row = 6;
constexpr int16_t recipe_name_row = 4;
constexpr int16_t recipe_name_column = 16;

constexpr char meal_help_lines[][52] = {
    "   Use Cursor Keys to HIGHLIGHT Meal to Compare    ",
    "   your Recipe to (or NONE to not compare to any). ",
    "        Press ENTER key to Select that Meal.       ",
    "   Press F6 to enter/revise number of servings.    ",
    "           Press any key to continue               ",
};

void show_servings_line(Recipe& recipe) {
    put_text("F6: Number Servings = ", servings_row, servings_label_column, 0, attribute_body, screen_last_column);
    // Two blanks go first, because a one-digit number would leave the old second digit standing: 5
    // written over 12 would read 52.
    put_text("  ", servings_row, servings_column, 0, attribute_body, screen_last_column);
    put_text(recipe.servings_text, servings_row, servings_column, 0, attribute_body, screen_last_column);
}

void show_meal_list(Recipe& recipe) {
    put_text(" Recipe:", recipe_name_row, meal_list_column, 0, attribute_body, screen_last_column);
    put_text(recipe_name(), recipe_name_row, recipe_name_column, 0, attribute_body, screen_last_column);
    put_text(cp437("┌──────────┐"), 5, meal_list_column, 0, attribute_body, screen_last_column);
    // The sides are drawn before the labels, since each row also writes ten blanks between the
    // borders and would wipe a label already there.
    for (int16_t row = 6; row < 20; ++row)
        put_text(cp437("│          │"), row, meal_list_column, 0, attribute_body, screen_last_column);
    // compare_none is the index just after the last meal, so the loop includes it and NONE gets
    // its own entry. Entries stand two rows apart: meal 3 is on row 6 + 2 * 3 = 12.
    for (int16_t meal = 0; meal <= compare_none; ++meal)
        put_text(compare_meal_label(meal), static_cast<int16_t>(meal_first_row + 2 * meal), meal_list_column + 1, 0,
                 attribute_body, screen_last_column);
    put_text(cp437("└──────────┘"), 20, meal_list_column, 0, attribute_body, screen_last_column);
    show_servings_line(recipe);
}

void show_meal_label(int16_t meal, uint16_t attribute) {
    // The position must match the one in show_meal_list, so that the label is repainted in place
    // and only its attribute changes.
    put_text(compare_meal_label(meal), static_cast<int16_t>(meal_first_row + 2 * meal),
             meal_list_column + 1, 0, attribute, screen_last_column);
}

void clear_body() {
    hide_cursor();
    clear_screen_body();
    // The item list's label stands at the left edge of row 2, outside the body.
    fill_rect(2, 0, 2, 0, attribute_body);
}

// Without a diet there is nothing to compare with: the servings, then ENTER.
ScreenEnd confirm_servings(Recipe& recipe, int16_t& meal) {
    // Set before any key is read, so a meal chosen earlier is dropped here even if the user leaves
    // with ESC.
    meal = compare_none;
    for (;;) {
        // Drawn again on each pass, which brings a number just typed in the F6 box onto the line.
        show_servings_line(recipe);
        put_text("    Press ENTER if ok ", 16, servings_label_column, 0, attribute_body, screen_last_column);
        int key = read_key();
        if (key == key_enter) return screen_go_on;
        if (key == key_escape) return screen_back;
        if (key == key_f6)
            servings_dialog(recipe);
        else
            alarm();
    }
}

// The meal list of a loaded diet; switch_to the choice after a confirmed function key, stay when the
// screen starts again.
ScreenEnd pick_meal(Recipe& recipe, int16_t& meal) {
    for (;;) {
        show_meal_label(meal, attribute_field);
        int key = read_key();
        // The highlight comes off while `meal` still names the old row; the next pass highlights
        // whichever row the key has led to.
        show_meal_label(meal, attribute_body);
        switch (key) {
            case key_tab:
            case key_right:
            case key_down:
                // Moving down from NONE wraps to the first meal, and moving up from the first meal
                // wraps to NONE, so `meal` stays within 0 to compare_none.
                meal = meal == compare_none ? 0 : static_cast<int16_t>(meal + 1);
                continue;
            case key_backspace:
            case key_left:
            case key_shift_tab:
            case key_up:
                meal = meal == 0 ? compare_none : static_cast<int16_t>(meal - 1);
                continue;
            case key_enter:
                return screen_go_on;
            case key_escape:
                return screen_back;
            case key_f6:
                servings_dialog(recipe);
                show_servings_line(recipe);
                continue;
            default:
                break;
        }
        if (key < key_extended) {
            alarm();
            continue;
        }
        if (function_key_choice(key) == choice_none) {
            alarm();
            // An extended key that stands for no choice ends with stay, which makes
            // choose_compare_meal draw the whole screen again.
            return screen_stay;
        }
        return switch_on_key(key);
    }
}

}  // namespace

ScreenEnd choose_compare_meal(Recipe& recipe, int16_t& meal, bool& help_shown) {
    for (;;) {
        clear_body();
        show_servings_line(recipe);
        ScreenEnd result;
        if (!documents[kind_diet].loaded) {
            result = confirm_servings(recipe, meal);
        } else {
            show_meal_list(recipe);
            if (!help_shown) {
                show_help_once({14, 13, 65}, meal_help_lines, help_shown);
                // The body is cleared and the list redrawn after the help box, which has stood
                // over the same area.
                clear_body();
                show_meal_list(recipe);
            }
            result = pick_meal(recipe, meal);
            // A stay is used up here by starting over, so the caller receives only the other
            // endings.
            if (result.ending == Ending::stay) continue;
        }
        clear_body();
        return result;
    }
}
