// The allocation table editor: the EU and PFC allocation tables edited cell by cell, saved on leaving.
#include "tables/allocation_editor.h"

#include <cstring>

#include "choices/main_choice.h"
#include "documents/switching.h"
#include "nutrition/pfc_display.h"
#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/field_editor.h"
#include "screen/frame.h"
#include "screen/grid_step.h"
#include "screen/help_box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

constexpr int16_t editor_top_row = 4;
constexpr int16_t editor_column = 3;
constexpr int16_t editor_other_table_row = 20;
constexpr int16_t editor_last_row = 5;
const int16_t editor_cell_rows[6] = {7, 9, 11, 13, 15, 17};
const int16_t editor_cell_columns[6] = {17, 26, 35, 44, 53, 62};

const char* const allocation_eu_frame[15] = {
    "┌────────────┬────────┬────────┬────────┬────────┬────────┬────────┐",
    "│            │  Milk  │Vegetabl│ Fruit  │ Bread  │  Meat  │  Fat   │",
    "├────────────┼────────┼────────┼────────┼────────┼────────┼────────┤",
    "│ Breakfast  │        │        │        │        │        │        │",
    "│            │        │        │        │        │        │        │",
    "│ AM Snack   │        │        │        │        │        │        │",
    "│            │        │        │        │        │        │        │",
    "│ Lunch      │        │        │        │        │        │        │",
    "│            │        │        │        │        │        │        │",
    "│ PM Snack   │        │        │        │        │        │        │",
    "│            │        │        │        │        │        │        │",
    "│ Supper     │        │        │        │        │        │        │",
    "│            │        │        │        │        │        │        │",
    "│ Bedtime    │        │        │        │        │        │        │",
    "└────────────┴────────┴────────┴────────┴────────┴────────┴────────┘",
};
const char* const allocation_pfc_frame[15] = {
    "┌────────────┬────────┬────────┬────────┐                           ",
    "│            │Protein │  Fat   │Carbohyd│                           ",
    "├────────────┼────────┼────────┼────────┤                           ",
    "│ Breakfast  │        │        │        │                           ",
    "│            │        │        │        │                           ",
    "│ AM Snack   │        │        │        │                           ",
    "│            │        │        │        │                           ",
    "│ Lunch      │        │        │        │                           ",
    "│            │        │        │        │                           ",
    "│ PM Snack   │        │        │        │                           ",
    "│            │        │        │        │                           ",
    "│ Supper     │        │        │        │                           ",
    "│            │        │        │        │                           ",
    "│ Bedtime    │        │        │        │                           ",
    "└────────────┴────────┴────────┴────────┘                           ",
};

const char* const allocation_help_lines[8] = {
    "  Use TAB/Cursor keys to move around      ",
    "  table.  Enter the % of calories to      ",
    "  allocate to each Exchange Unit at each  ",
    "  meal.                                   ",
    "  All entries should total to 100%.       ",
    "  Press F5 to do PFC allocation table.    ",
    "                                          ",
    "      PRESS any key to continue...        ",
};

const HelpBox allocation_help = {8, 13, 17, 56, 9, 14, allocation_help_lines, 8};
bool allocation_help_shown = false;

// The table the editor shows: the exchange unit table first, F5 the PFC table.
DisplayForm editor_form = DisplayForm::exchange_units;

// The tables the editor works on, for applying a cell however it ends.
Allocation* edited = nullptr;

char* editor_cell(int16_t row, int16_t column) {
    if (editor_form == DisplayForm::pfc_grams) return edited->tables.pfc[row][column];
    return edited->tables.eu[row][column];
}

// The cell being typed and its text, stored in the table however the cell ends (or the program ends in it).
int16_t typed_row = 0;
int16_t typed_column = 0;
char typed_text[allocation_field_bytes + 1];

void apply_typed_cell() {
    char* cell = editor_cell(typed_row, typed_column);
    if (std::strcmp(cell, typed_text) != 0) edited->edits_unsaved = true;
    std::strcpy(cell, typed_text);
}

// A cell shows no more than its 8 positions, so a 9-character text never covers the rule beside it.
void editor_show_cell(int16_t row, int16_t column, uint16_t attribute) {
    int16_t screen_column = editor_cell_columns[column];
    put_text(editor_cell(row, column), editor_cell_rows[row], screen_column, 0, attribute,
             static_cast<int16_t>(screen_column + allocation_field_bytes - 1));
}

void editor_draw() {
    hide_cursor();
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    const bool pfc = editor_form == DisplayForm::pfc_grams;
    const char* const* frame = pfc ? allocation_pfc_frame : allocation_eu_frame;
    for (int16_t line = 0; line < 15; ++line)
        put_text(cp437(frame[line]), static_cast<int16_t>(editor_top_row + line), editor_column, 0, attribute_body, screen_last_column);
    put_text(pfc ? "   F5 - Exchange Unit Allocation Table" : "   F5 - PFC Allocation Table          ",
             editor_other_table_row, editor_column, 0, attribute_body, screen_last_column);
}

// Saves the tables as the editor is left. A failed save ("Can't save" and the file's name stay on the
// message line) is tried again until it works or the user leaves the tables unsaved: they stay in use, a
// hang-up keeps them, and leaving the program offers them again.
void save_on_leaving() {
    bool failed = false;
    while (const char* unsaved = save_allocation_tables(*edited)) {
        show_message("Can't save ", unsaved);
        failed = true;
        hide_cursor();
        put_text("Press ENTER to try again, or ESC to leave the tables unsaved.", prompt_row, 1, 0, attribute_field,
                 screen_last_column);
        int key;
        while ((key = read_key()) != key_enter && key != key_escape) alarm();
        clear_prompt_line();
        if (key == key_escape) return;
    }
    if (failed) clear_message_line();
}

}  // namespace

void allocation_editor_reset() { allocation_help_shown = false; }

ScreenEnd allocation_table_editor(Allocation& allocation) {
    edited = &allocation;
    editor_form = DisplayForm::exchange_units;
    const char* missing = load_allocation_tables(allocation);
    editor_draw();
    if (!allocation_help_shown) {
        show_help_once(allocation_help, allocation_help_shown);
        editor_draw();
    }
    if (missing) {
        // Drawing the editor wiped the message: it is shown again and stays until a key is pressed.
        show_message("Can't find ", missing);
        read_key();
    }

    ScreenEnd result = screen_back;
    int16_t row = 0;
    int16_t column = 0;
    bool leaving = false;
    while (!leaving) {
        int16_t last_column = editor_form == DisplayForm::pfc_grams ? 2 : 5;
        int16_t columns = static_cast<int16_t>(last_column + 1);
        for (int16_t r = 0; r <= editor_last_row; ++r)
            for (int16_t c = 0; c < columns; ++c) editor_show_cell(r, c, attribute_body);

        editor_show_cell(row, column, attribute_field);
        typed_row = row;
        typed_column = column;
        std::strncpy(typed_text, editor_cell(row, column), allocation_field_bytes);
        typed_text[allocation_field_bytes] = '\0';
        apply_field_when_ended(apply_typed_cell);
        int key =
            edit_field(editor_cell_rows[row], editor_cell_columns[column], allocation_field_bytes, field_whole, typed_text);
        apply_typed_cell();
        fill_rect(editor_cell_rows[row], editor_cell_columns[column], editor_cell_rows[row],
                  static_cast<int16_t>(editor_cell_columns[column] + allocation_field_bytes - 1), attribute_body);
        editor_show_cell(row, column, attribute_body);
        clear_message_line();
        char sum_text[60];
        if (allocation_sum_text(allocation.tables, editor_form, sum_text, sizeof sum_text)) show_message(sum_text);

        switch (key) {
            // Past the last cell the first follows, and before the first the last.
            case key_tab:
            case key_shift_tab:
            case key_down:
            case key_up: {
                bool forwards = key == key_tab || key == key_down;
                if (!grid_step(row, column, editor_last_row, last_column, key == key_tab || key == key_shift_tab,
                               forwards)) {
                    row = forwards ? 0 : editor_last_row;
                    column = forwards ? 0 : last_column;
                }
                break;
            }
            case key_ctrl_home:
                row = 0;
                column = 0;
                break;
            case key_ctrl_end:
                row = editor_last_row;
                column = last_column;
                break;
            case key_enter: break;
            case key_f5:
                editor_form = other_form(editor_form);
                editor_draw();
                row = 0;
                column = 0;
                break;
            case key_escape: leaving = true; break;
            default: {
                ScreenEnd next = switch_on_key(key);
                if (next.ending != Ending::stay) {
                    result = next;
                    leaving = true;
                }
                break;
            }
        }
    }
    save_on_leaving();
    hide_cursor();
    return result;
}
