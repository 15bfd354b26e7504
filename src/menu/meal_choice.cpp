// The meal choice screen: every meal's plan against what the menu holds, one meal highlighted and chosen.
#include "menu/meal_choice.h"

#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "documents/switching.h"
#include "lines/meal_frames.h"
#include "menu/day_nutrients_screen.h"
#include "menu/meal_copy_box.h"
#include "menu/week_screen.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_basis.h"
#include "plan/diet_plan.h"
#include "plan/meal_labels.h"
#include "plan/menu_totals.h"
#include "screen/bios_call.h"
#include "screen/cp437_text.h"
#include "screen/frame.h"
#include "screen/help_box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"


namespace {

// Runs the screen on which a meal is picked, with two rows for each label: the plan above, the
// menu's actual figures below. `meal_choice` draws everything, then loops on keys, moving the
// highlight or opening another screen until a key ends it. The frame is drawn before the numbers,
// because its rows contain blank cells that overwrite them. `meal` and `display_form` belong to
// the caller and are updated in place, so both keep their last state after the return.
constexpr int16_t frame_column = 3;
// Seven labels at two rows each fill rows 6 to 19, which puts the bottom border on row 20 and the
// calories on 21.
constexpr int16_t first_meal_row = 6;
constexpr int16_t calories_row = 21;
// Row 2 holds the key labels: F5 at column 0, F6 at 14, F8 at 46 (F7's room between them).
constexpr int16_t f8_label_column = 46;

// 74 cells a line, each up to 3 bytes, and the end.
constexpr size_t frame_line_size = 74 * 3 + 1;
using FrameLines = char[4][frame_line_size];

constexpr FrameLines choice_eu_lines = {
    "                   ┌────────┬────────┬────────┬────────┬────────┬────────┐",
    " Menu:             │ Milk   │ Vegtbl │ Fruit  │ Bread  │ Meat   │ Fat    │",
    "┌──────────────────┼────────┼────────┼────────┼────────┼────────┼────────┤",
    "└──────────────────┴────────┴────────┴────────┴────────┴────────┴────────┘",
};
const char* const choice_eu_plan = "│%s   Plan  │        │        │        │        │        │        │";
const char* const choice_eu_actual = "│            Actual│        │        │        │        │        │        │";

// The trailing blanks bring these lines to the same 74 cells as the exchange frame. F5 redraws
// without clearing the body, so shorter lines would leave the right part of the wider frame
// standing.
constexpr FrameLines choice_pfc_lines = {
    "                            ┌────────┬────────┬────────┐                  ",
    " Menu:                      │Protein │  Fat   │Carbohyd│                  ",
    "┌───────────────────────────┼────────┼────────┼────────┤                  ",
    "└───────────────────────────┴────────┴────────┴────────┘                  ",
};
const char* const choice_pfc_plan = "│%s   Plan           │        │        │        │                  ";
const char* const choice_pfc_actual = "│            Actual         │        │        │        │                  ";

// Each line has room for 51 characters and the end.
constexpr char meal_choice_help_lines[][52] = {
    "   Use Cursor Keys to HIGHLIGHT Meal to Plan Next. ",
    "        Press ENTER key to Select that Meal.       ",
    "           Press any key to continue               ",
};

void clear_body() {
    hide_cursor();
    clear_screen_body();
    // The F5 label stands at the left edge of row 2, outside the body.
    fill_rect(2, 0, 2, 0, attribute_body);
}

// The frame of the units of `form`, the labels and the day's calories.
void show_choice_frame(DayWork& work, DisplayForm form) {
    const bool pfc = form == DisplayForm::pfc_grams;
    const FrameLines& lines = pfc ? choice_pfc_lines : choice_eu_lines;
    // Both labels are 12 characters; the blank after "Ex Units" wipes the last letter of the other
    // one when F5 switches.
    body_text(pfc ? "F5-Ex Units " : "F5-PFC Units", 2, 0);
    body_text("F6-Copy Meal", 2, 14);
    // Row 2 holds the labels: F5 (units), F6-Copy Meal, F7-Week and F8-Nutrients.
    body_text("F7-Week", 2, 28);
    body_text("F8-Nutrients", 2, f8_label_column);
    body_text(cp437(lines[0]), 3, frame_column);
    body_text(cp437(lines[1]), 4, frame_column);
    body_text(documents[kind_menu].name, 4, 14);
    body_text(cp437(lines[2]), 5, frame_column);
    // The rows' labels are 12 characters: the meal's 9 and three blanks.
    for (int16_t meal = 0; meal < 7; ++meal) {
        char line[160];
        // The plan line is itself the format, with the meal's label as its one argument, so a
        // percent sign added to the frame text would have to be doubled.
        std::snprintf(line, sizeof line, cp437(pfc ? choice_pfc_plan : choice_eu_plan), meal_labels[meal]);
        body_text(line, static_cast<int16_t>(first_meal_row + 2 * meal), frame_column);
        body_text(cp437(pfc ? choice_pfc_actual : choice_eu_actual), static_cast<int16_t>(first_meal_row + 2 * meal + 1),
                  frame_column);
    }
    body_text(cp437(lines[3]), 20, frame_column);
    body_text("Calories", calories_row, 4);
    body_text("Plan:", calories_row, 17);
    body_text("Actual:", calories_row, 31);
    // Calories entered by the user win over the suggested ones: 1500 entered and 1800 suggested
    // show 1500, while 0 entered shows 1800.
    int16_t planned = work.diet.basis.input_calories > 0 ? work.diet.basis.input_calories : work.diet.basis.suggested_calories;
    show_calories(planned, calories_row, 23, 29);
    show_calories(day_actual_calories(work.menu), calories_row, 39, 48);
}

void show_choice_numbers(DayWork& work, DisplayForm form) {
    const bool pfc = form == DisplayForm::pfc_grams;
    // The first cell begins just right of its border. In the exchange frame that border is 19
    // cells in, at screen column 3 + 19 = 22, so the numbers start at 23; in the other it is 28
    // cells in, at 31, so they start at 32.
    const int16_t first_column = pfc ? 32 : 23;
    for (int16_t row = 0; row < 7; ++row) {
        const int16_t plan_row = static_cast<int16_t>(first_meal_row + 2 * row);
        if (pfc) {
            show_pfc_cells(plan_row, first_column, work.diet.plan.pfc_grams[row]);
            show_pfc_cells(static_cast<int16_t>(plan_row + 1), first_column, work.menu.totals.pfc_grams[row]);
        } else {
            show_exchange_cells(plan_row, first_column, work.diet.plan.exchange_units[row]);
            show_exchange_cells(static_cast<int16_t>(plan_row + 1), first_column, work.menu.totals.exchange_units[row]);
        }
    }
}

void show_whole_choice_screen(DayWork& work, DisplayForm display_form) {
    clear_body();
    show_choice_frame(work, display_form);
    if (!work.help_shown.meal_choice) {
        show_help_once({14, 13, 65}, meal_choice_help_lines, work.help_shown.meal_choice);
        // The help box was drawn over the frame, so the frame is drawn again before the numbers go
        // in.
        show_choice_frame(work, display_form);
    }
    show_choice_numbers(work, display_form);
}

// Rewrites just the label in another attribute: column 4 lies inside the left border, and ending
// at 12 gives the 9 characters of a label.
void show_meal_label(int16_t meal, uint16_t attribute) {
    put_text(meal_labels[meal], static_cast<int16_t>(first_meal_row + 2 * meal), 4, 0, attribute, 12);
}

}  // namespace

ScreenEnd meal_choice(int16_t& meal, DayWork& work, DisplayForm& display_form) {
    // A meal out of range starts at the first one. The seventh row is drawn but cannot be
    // highlighted, so valid values are 0 to 5.
    if (meal < 0 || meal >= 6) meal = 0;
    show_whole_choice_screen(work, display_form);
    for (;;) {
        show_meal_label(meal, attribute_field);
        int key = read_key();
        // The highlight is taken off before the key is acted on, so a move never leaves two meals
        // highlighted; the top of the loop puts it back on the meal then current.
        show_meal_label(meal, attribute_body);
        switch (key) {
            case key_tab:
            case key_right:
            // Moving on from meal 5 wraps to 0, and moving back from 0 wraps to 5.
            case key_down: meal = static_cast<int16_t>(meal == 5 ? 0 : meal + 1); break;
            case key_backspace:
            case key_left:
            case key_up:
            case key_shift_tab: meal = static_cast<int16_t>(meal == 0 ? 5 : meal - 1); break;
            case key_enter: clear_body(); return screen_go_on;
            case key_escape: clear_body(); return screen_back;
            case key_f5:
                display_form = other_form(display_form);
                show_choice_frame(work, display_form);
                show_choice_numbers(work, display_form);
                break;
            case key_f7:
                week_screen(work);
                // The week screen takes over the display, so everything is drawn afresh, from the
                // cleared body on.
                show_whole_choice_screen(work, display_form);
                break;
            case key_f8:
                show_day_nutrients(work);
                show_whole_choice_screen(work, display_form);
                break;
            case key_f6:
                // The copy box puts back what it covered, so a redraw is needed only when lines
                // were copied and the actual figures and calories have changed.
                if (copy_into_meal(work.menu, meal)) {
                    show_choice_frame(work, display_form);
                    show_choice_numbers(work, display_form);
                }
                break;
            default:
                // Keys without a case above are offered to the function key switch. An ending
                // other than `stay` leaves this screen and is passed to the caller as it is; with
                // `stay` the loop goes on after a full redraw. Plain characters only sound the
                // alarm.
                if (key >= key_extended) {
                    ScreenEnd switched = switch_on_key(key);
                    if (switched.ending != Ending::stay) {
                        clear_body();
                        return switched;
                    }
                    show_whole_choice_screen(work, display_form);
                } else {
                    alarm();
                }
                break;
        }
    }
}
