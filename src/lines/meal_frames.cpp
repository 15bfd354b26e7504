// Drawing the meal frame, the line grid and the value cells of the Menu and Recipe screens.
#include "lines/meal_frames.h"

#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "fooditems/number_text.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "plan/line_list.h"
#include "plan/meal_labels.h"
#include "screen/bios_call.h"
#include "screen/cp437_text.h"
#include "screen/field_editor.h"
#include "screen/help_box.h"
#include "screen/video.h"

void body_text(const char* text, int16_t row, int16_t column, int16_t last) {
    put_text(text, row, column, 0, attribute_body, last);
}

namespace {

constexpr int16_t frame_column = 3;

// The bytes a line of the tables below takes in UTF-8, its end mark included: held as characters, the
// tables are read-only data.
constexpr size_t help_room = 56;
// The widest line is 76 box characters of three bytes each, a blank and the end mark: 228 + 1 + 1
// = 230. A longer line needs more room here or the table does not compile.
constexpr size_t frame_room = 230;

constexpr char meal_eu_frame[10][frame_room] = {
    "                     ┌────────┬────────┬────────┬────────┬────────┬────────┐ ",
    "Menu:                │ Milk   │ Vegtbl │ Fruit  │ Bread  │ Meat   │ Fat    │ ",
    "┌────────────────────┼────────┼────────┼────────┼────────┼────────┼────────┤ ",
    "│            Plan    │        │        │        │        │        │        │ ",
    "│            Actual  │        │        │        │        │        │        │ ",
    "├────────────────────┼────────┼────────┼────────┼────────┼────────┼────────┤ ",
    "│                    │        │        │        │        │        │        │ ",
    "├────────────────────┴────────┴────────┴──┬─────┴────────┴────────┴────────┘ ",
    "│Calories    Plan:          Actual:       │ F6 - Convert SHIFT F8 - By Words ",
    "└─────────────────────────────────────────┘ F8 - Food Names  F7 - Delete Itm ",
};

// The same rows as the exchange unit frame with three value boxes instead of six, so the row and
// column constants serve both forms.
constexpr char meal_pfc_frame[10][frame_room] = {
    "                     ┌────────┬────────┬────────┐",
    "Menu:                │Protein │  Fat   │Carbohyd│",
    "┌────────────────────┼────────┼────────┼────────┤",
    "│            Plan    │        │        │        │",
    "│            Actual  │        │        │        │",
    "├────────────────────┼────────┼────────┼────────┤",
    "│                    │        │        │        │",
    "├────────────────────┴────────┴────────┴──┬─────┘",
    "│Calories    Plan:          Actual:       │ F6 - Convert SHIFT F8 - By Words ",
    "└─────────────────────────────────────────┘ F8 - Food Names  F7 - Delete Itm ",
};

// Drawn from row 12, so its fourth line is grid_first_row. The boxes begin at columns 4, 25, 36,
// 46 and 64, and the text columns in show_name_and_quantity and show_grid_line depend on them.
constexpr char grid_frame[11][frame_room] = {
    "┌────────────────────┬──────────┬─────────┬─────────────────┬───────────┐ ",
    "│Item (↑↓ PgUp PgDn) │ Quantity │ Measure │ Typical Serving │ Calories  │ ",
    "├────────────────────┼──────────┼─────────┼─────────────────┼───────────┤ ",
    "│                    │          │         │                 │           │ ",
    "│                    │          │         │                 │           │ ",
    "│                    │          │         │                 │           │ ",
    "│                    │          │         │                 │           │ ",
    "│                    │          │         │                 │           │ ",
    "│                    │          │         │                 │           │ ",
    "│                    │          │         │                 │           │ ",
    "└────────────────────┴──────────┴─────────┴─────────────────┴───────────┘ ",
};

// The rows of the grid frame that differ when it shows each line's values: 12, 13, 14 and 22.
constexpr char grid_values_eu_frame[4][frame_room] = {
    "┌────────────────────┬──────────┬──────────────────────────────┬────────┐ ",
    "│Item (↑↓ PgUp PgDn) │ Quantity │ Milk  Veg  Frt  Brd Meat  Fat│Calories│ ",
    "├────────────────────┼──────────┼──────────────────────────────┼────────┤ ",
    "└────────────────────┴──────────┴──────────────────────────────┴────────┘ ",
};
// The headings end where the right-justified numbers below them end: cells of 6, 8, 7 and 9 fill
// the 30 columns between the rules. The widths in show_grid_line_values must change with them.
constexpr char grid_values_pfc_frame[4][frame_room] = {
    "┌────────────────────┬──────────┬──────────────────────────────┬────────┐ ",
    "│Item (↑↓ PgUp PgDn) │ Quantity │ Grams Protein    Fat Carbohyd│Calories│ ",
    "├────────────────────┼──────────┼──────────────────────────────┼────────┤ ",
    "└────────────────────┴──────────┴──────────────────────────────┴────────┘ ",
};
// The three places follow from the frames above: 30 cells of values from 36 to 65, the rule at 66,
// and 8 cells of calories from 67 to 74.
constexpr int16_t values_column = 36;
constexpr int16_t values_rule_column = 66;
constexpr int16_t values_calories_column = 67;

constexpr char item_list_help_lines[9][help_room] = {
    "       Enter Food Name in the Items Column, and        ",
    "       quantity in the Quantity Column.                ",
    "       Press F6 for assistance with conversion         ",
    "       of units of measure.                            ",
    "       Press F7 to delete the item the cursor is       ",
    "       resting on.                                     ",
    "       Press F8 for a list of Food Names similar       ",
    "       to the Item entered.                            ",
    "              Press any key to continue...             ",
};

// The number is padded to the full cell, so a short or blank one wipes out a longer one drawn
// there before.
void show_cell(int16_t row, int16_t column, const char* number) {
    char cell[value_cell_width + 1];
    pad_left(value_cell_width, number, cell);
    body_text(cell, row, column, screen_place(column + value_cell_width - 1));
}

}  // namespace

// The number starts at the left of its field, so the field is blanked first: otherwise 980 written
// over 1250 would leave the last 0 standing. Unlike the value cells, a zero is written out as 0.
void show_calories(int32_t calories, int16_t row, int16_t column, int16_t last) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(calories));
    fill_rect(row, column, row, last, attribute_body);
    body_text(text, row, column, last);
}

// `units` must hold six values in the order of the frame's headings, milk to fat. From column 25
// the cells start at 25, 34, 43, 52, 61 and 70, each step passing over one rule.
void show_exchange_cells(int16_t row, int16_t first_column, const uint16_t* units) {
    char number[16];
    for (int16_t group = 0; group < 6; ++group) {
        format_short(units[group], number);
        show_cell(row, screen_place(first_column + group * value_cell_step), number);
    }
}

void show_pfc_cells(int16_t row, int16_t first_column, const int32_t* grams) {
    char number[16];
    for (int16_t part = 0; part < 3; ++part) {
        // Grams are never below 0 where the table is sound; a damaged negative one shows as nothing.
        format_number(grams[part] > 0 ? static_cast<uint32_t>(grams[part]) : 0u, number);
        show_cell(row, screen_place(first_column + part * value_cell_step), number);
    }
}

void show_entry_values(DisplayForm form, int16_t row, int16_t first_column, const MealEntry& entry) {
    if (form == DisplayForm::pfc_grams) {
        // The entry keeps these as separate fields; the array puts them in the order of the
        // headings, which show_pfc_cells relies on.
        const int32_t grams[3] = {entry.protein, entry.fat, entry.carbohydrate};
        show_pfc_cells(row, first_column, grams);
    } else {
        show_exchange_cells(row, first_column, entry.eu);
    }
}

void show_meal_frame(const DietPlan& diet_plan, DisplayForm form, int16_t meal) {
    const bool pfc = form == DisplayForm::pfc_grams;
    const auto* frame = pfc ? meal_pfc_frame : meal_eu_frame;
    // Measured after the conversion to CP437, where a character is one byte and the length is the
    // number of screen cells, 77. The UTF-8 text would count three bytes for each box character.
    const size_t wide = std::strlen(cp437(meal_eu_frame[0]));
    fill_rect(2, 1, 11, 78, attribute_body);
    for (int16_t line = 0; line < 10; ++line) {
        const char* text = cp437(frame[line]);
        // The narrow lines are blank-padded to the wide ones' length, so nothing of the wide frame stays.
        char padded[96];
        std::snprintf(padded, sizeof padded, "%-*s", static_cast<int>(wide), text);
        body_text(padded, screen_place(2 + line), frame_column);
    }
    // Both labels are 12 characters, the second by its trailing blank, so either covers the other.
    // This and the texts below lie on blank cells of the frame and must be drawn after it.
    body_text(pfc ? "F5-PFC Units" : "F5-Ex Units ", 2, 0);
    body_text(documents[kind_menu].name, 3, 9, 20);
    body_text(meal_labels[meal < 0 || meal > 6 ? 6 : meal], meal_plan_row, 4);
    if (pfc)
        show_pfc_cells(meal_plan_row, meal_value_column, diet_plan.pfc_grams[meal]);
    else
        show_exchange_cells(meal_plan_row, meal_value_column, diet_plan.exchange_units[meal]);
}

// The frame's rows 15 to 21 are blank between the rules, so drawing it wipes the lines shown; they
// have to be drawn again afterwards. It also brings back the measure view's rules after the values
// view.
void show_grid_frame() {
    for (int16_t line = 0; line < 11; ++line) body_text(cp437(grid_frame[line]), screen_place(12 + line), frame_column);
}

namespace {

// A grid line's name and quantity, the same in both views.
void show_name_and_quantity(int16_t screen_row, const MealEntry& entry) {
    char text[32];
    char number[16];
    // Padding to 19 of the box's 20 cells clears the end of a longer name shown before and leaves
    // one blank ahead of the rule.
    pad_right(grid_name_width, entry.name, text);
    body_text(text, screen_row, grid_name_column);
    format_short(static_cast<uint16_t>(entry.quantity), number);
    pad_left(grid_quantity_width, number, text);
    body_text(text, screen_row, grid_quantity_column);
}

}  // namespace

void show_grid_line(int16_t row, const MealEntry& entry) {
    const int16_t screen_row = screen_place(grid_first_row + row);
    show_name_and_quantity(screen_row, entry);
    char text[32];
    char number[16];
    pad_right(8, entry.measure, text);
    body_text(text, screen_row, 37);
    // Room for both texts with their end marks, so the joined text is never cut short.
    char serving[sizeof entry.typical_serving + sizeof entry.measure];
    std::snprintf(serving, sizeof serving, "%s%s", entry.typical_serving, entry.measure);
    pad_right(11, serving, text);
    body_text(text, screen_row, 47);
    // Calories of one measure.
    format_number(entry.calories, number);
    // Ten cells from column 65 end at 74, right against the frame's edge at 75.
    pad_left(10, number, text);
    body_text(text, screen_row, 65);
}

// Draws only what differs from show_grid_frame, which must already be on the screen. The seven
// rows keep the old rules at columns 45 and 63 until show_grid_line_values writes over them, so
// each row has to be drawn after this.
void show_grid_values_frame(DisplayForm form) {
    const auto* frame = form == DisplayForm::pfc_grams ? grid_values_pfc_frame : grid_values_eu_frame;
    const int16_t rows[4] = {12, 13, 14, 22};
    for (int16_t line = 0; line < 4; ++line) body_text(cp437(frame[line]), rows[line], frame_column);
    for (int16_t row = 0; row < grid_rows; ++row)
        body_text(cp437("│"), screen_place(grid_first_row + row), values_rule_column);
}

namespace {

// `number` right-justified in `width` cells from `column`.
void show_grid_cell(const char* number, int16_t width, int16_t row, int16_t column) {
    char text[16];
    pad_left(width, number, text);
    body_text(text, row, column, screen_place(column + width - 1));
}

}  // namespace

void show_grid_line_values(int16_t row, const MealEntry& entry, DisplayForm form) {
    const int16_t screen_row = screen_place(grid_first_row + row);
    show_name_and_quantity(screen_row, entry);
    char number[16];
    LineSums sums;
    // The sums start cleared and take this one line, so they give what its quantity holds, where
    // show_grid_line gives the calories of one measure.
    clear_line_sums(sums);
    add_line_to_sums(entry, sums);
    if (form == DisplayForm::pfc_grams) {
        // Grams of one measure times hundredths of a measure gives hundredths of a gram, widened
        // to 64 bits before multiplying. 15 g at quantity 33 is 495, and (495 + 50) / 100 shows 5.
        // A product from 1 to 49 shows 0, while no weight or no quantity leaves the cell blank.
        const int64_t grams = static_cast<int64_t>(entry.grams > 0 ? entry.grams : 0) * (entry.quantity > 0 ? entry.quantity : 0);
        // Whole grams, rounded; blank for none.
        if (grams > 0)
            std::snprintf(number, sizeof number, "%lld", static_cast<long long>((grams + 50) / 100));
        else
            number[0] = '\0';
        show_grid_cell(number, 6, screen_row, values_column);
        // Protein, fat and carbohydrate in cells of 8, 7 and 9 under their headings.
        const int16_t widths[3] = {8, 7, 9};
        // The weight takes columns 36 to 41, so the three cells start at 42, 50 and 57 and the
        // last ends at 65, just before the rule.
        int16_t column = static_cast<int16_t>(values_column + 6);
        for (int16_t part = 0; part < 3; ++part) {
            format_number(held_u32(sums.pfc_grams[part]), number);
            show_grid_cell(number, widths[part], screen_row, column);
            column = static_cast<int16_t>(column + widths[part]);
        }
    } else {
        // Six cells of 5 fill columns 36 to 65 without a gap, which removes what the measure view
        // left there.
        for (int16_t group = 0; group < 6; ++group) {
            format_short(held_u16(sums.exchange_units[group]), number);
            show_grid_cell(number, 5, screen_row, screen_place(values_column + 5 * group));
        }
    }
    format_number(held_u32(sums.calories), number);
    show_grid_cell(number, 8, screen_row, values_calories_column);
}

// Nine lines of text and the box's two edges take rows 12 to 22, the same rows as the line grid,
// so the box lies over the grid while it is shown.
void show_item_list_help_once(bool& shown) { show_help_once({12, 13, 69}, item_list_help_lines, shown); }
