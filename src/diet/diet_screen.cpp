// The Diet function screen: the basis for the diet above the diet plan grid, and the basis loop.
#include "diet/diet_screen.h"

#include <cstring>

#include "diet/diet_basis.h"
#include "diet/diet_plan.h"
#include "screen/box.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "screen/field_editor.h"
#include "shell/documents.h"
#include "shell/main_menu.h"
#include "shell/switching.h"

int16_t diet_screen_result = -1;
bool diet_help_shown = false;

namespace {

constexpr int16_t frame_column = 3;
constexpr int16_t basis_top_row = 3;
constexpr int16_t plan_top_row = 11;
constexpr int16_t diet_name_row = 4;
constexpr int16_t diet_name_column = 56;
constexpr const char* basis_field_types = "naaannann";

const char* const basis_frame[] = {
    "┌─────────────────────────────────────────────────────────────────────────┐",
    "│                         BASIS FOR DIET (Diet Name:         )            │",
    "├─────┬────────────┬────────┬────────┬───────────────┬────────────────────┤",
    "│Age  │ Sex (M/F)  │ Weight │ Height │Activity(L/M/A)│   Daily Calories   │",
    "│Yrs  ├───┬────────┤ Pounds │ Inches ├───────────────┼────────────────────┤",
    "├─────┤   │Preg:   ├────────┼────────┤         Light │ Suggested:         │",
    "│     │   │Lact:   │        │        │Moderate Active│ Your Input:        │",
    "└─────┴───┴────────┴────────┴────────┴───────────────┴────────────────────┘",
};

const char* const plan_eu_frame[] = {
    "           ┌────────┬────────┬────────┬────────┬────────┬────────┐F5-Display",
    " Diet Plan │ Milk   │ Vegtbl │ Fruit  │ Bread  │ Meat   │ Fat    │   PFC val ",
    "┌──────────┼────────┼────────┼────────┼────────┼────────┼────────┤F6-Convert",
    "│Breakfast │        │        │        │        │        │        │   Units",
    "│AM Snack  │        │        │        │        │        │        │F7-Compute ",
    "│Lunch     │        │        │        │        │        │        │   Diet",
    "│PM Snack  │        │        │        │        │        │        │ ",
    "│Supper    │        │        │        │        │        │        │ ",
    "│Bedtime   │        │        │        │        │        │        │ ",
    "│          │        │        │        │        │        │        │ ",
    "│Total     │        │        │        │        │        │        │ ",
    "└──────────┴────────┴────────┴────────┴────────┴────────┴────────┘ ",
};

const char* const plan_pfc_frame[] = {
    "                    ┌────────┬────────┬────────┐   F5-Display               ",
    " Diet Plan          │ Protein│  Fat   │Carbohyd│      EU val                ",
    "┌───────────────────┼────────┼────────┼────────┤   F6-Convert               ",
    "│     Breakfast     │        │        │        │      Units                 ",
    "│     AM Snack      │        │        │        │   F7-Compute               ",
    "│     Lunch         │        │        │        │      Diet                  ",
    "│     PM Snack      │        │        │        │                   ",
    "│     Supper        │        │        │        │                   ",
    "│     Bedtime       │        │        │        │                   ",
    "│                   │        │        │        │                   ",
    "│     Total         │        │        │        │                   ",
    "└───────────────────┴────────┴────────┴────────┘───────────────────",
};

const char* const diet_help_lines[] = {
    "   Use TAB/Cursor Keys to Enter/Modify BASIS FOR DIET. ",
    "   Press F7 to compute a Diet Plan based on the BASIS. ",
    "   You may also directly enter/modify the Diet Plan.   ",
    "   Press F5 to display PRO,FAT,CARB units Diet Plan.   ",
    "   Press F6 to convert EU entries to PFC equivalent.   ",
    "               Press any key to continue               ",
};

// A frame line in the body attribute, blanks after it to the screen's last column.
void show_frame_line(const char* utf8, int16_t row) {
    const char* text = cp437(utf8);
    int16_t end = static_cast<int16_t>(frame_column + static_cast<int16_t>(std::strlen(text)));
    put_text(text, row, frame_column, 0, attribute_body, 79);
    if (end <= 79) fill_rect(row, end, row, 79, attribute_body);
}

void show_diet_help() {
    hide_cursor();
    draw_box(1, 14, 13, 21, 69, attribute_box);
    for (int16_t line = 0; line < 6; ++line) put_text(diet_help_lines[line], static_cast<int16_t>(15 + line), 14, 0, attribute_box, 79);
    read_key();
}

}  // namespace

void mark_diet_changed() { documents[kind_diet].changed = 1; }

void show_basis() {
    for (int16_t field = 0; field < basis_fields; ++field) show_basis_field(field);
}

void show_plan_frame() {
    const char* const* frame = pfc_display ? plan_pfc_frame : plan_eu_frame;
    for (int16_t line = 0; line < 12; ++line) show_frame_line(frame[line], static_cast<int16_t>(plan_top_row + line));
}

void diet_compute_plan() {
    compute_diet_plan(diet_basis.input_calories > 0 ? diet_basis.input_calories : diet_basis.suggested_calories);
    show_plan();
    mark_diet_changed();
}

void diet_toggle_display(bool convert) {
    if (convert) {
        if (pfc_display)
            convert_pfc_to_eu();
        else
            convert_eu_to_pfc();
    }
    pfc_display = pfc_display ? 0 : 1;
    show_plan_frame();
    show_plan();
}

int16_t diet_switch_key(int16_t key) {
    int16_t choice = function_key_choice(key);
    if (choice < 0) return diet_key_unbound;
    return switch_function(choice);
}

int16_t diet_screen() {
    show_title_bar();
    show_key_bar(key_bar_labels, 6, choice_diet);
    fill_rect(2, 1, 22, 78, attribute_body);
    for (int16_t line = 0; line < 8; ++line) show_frame_line(basis_frame[line], static_cast<int16_t>(basis_top_row + line));
    put_text(documents[kind_diet].name, diet_name_row, diet_name_column, 0, attribute_body, diet_name_column + 7);
    diet_screen_result = -1;

    basis_to_text();
    show_basis();
    show_plan_frame();
    if (!diet_help_shown) {
        diet_help_shown = true;
        show_diet_help();
    }
    show_plan_frame();
    show_plan();

    int16_t field = basis_age;
    int16_t last_key = 0;
    bool leaving = false;
    while (!leaving) {
        show_basis();
        if (field == basis_suggested) field = (last_key == scan_up || last_key == scan_shift_tab) ? basis_activity : basis_calories;
        const BasisFieldPlace& place = basis_field_places[field];
        int16_t key = edit_field(place.row, place.column, place.width, basis_field_types[field], basis_text[field]);
        last_key = key;
        check_basis_field(field);
        compute_suggested_calories();

        int16_t grid_start = -1;  // 1: the grid at its first cell, 0: at its last
        switch (key) {
            case key_tab:
                if (field == basis_calories)
                    grid_start = 1;
                else
                    ++field;
                break;
            case scan_shift_tab:
            case scan_up:
                if (field == basis_age)
                    grid_start = 0;
                else
                    --field;
                break;
            case scan_down: grid_start = 1; break;
            case scan_ctrl_home: field = basis_age; break;
            case scan_ctrl_end: grid_start = 0; break;
            case key_enter: mark_diet_changed(); break;
            case scan_f7: diet_compute_plan(); break;
            case scan_f5: diet_toggle_display(false); break;
            case scan_f6: diet_toggle_display(true); break;
            case key_escape:
                diet_screen_result = -1;
                leaving = true;
                break;
            default: {
                int16_t switched = diet_switch_key(key);
                if (switched == diet_key_unbound) {
                    alarm();
                    mark_diet_changed();
                } else if (switched != -2) {
                    diet_screen_result = switched;
                    leaving = true;
                }
                break;
            }
        }
        if (grid_start >= 0) {
            int16_t next = plan_grid_editor(grid_start);
            if (next < 0)
                leaving = true;
            else
                field = next;
        }
    }
    text_to_basis();
    hide_cursor();
    return diet_screen_result;
}
