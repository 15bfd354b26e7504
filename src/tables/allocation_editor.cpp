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
#include "screen/help_box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "tables/grid_keys.h"

namespace {

constexpr int16_t editor_top_row = 4;
constexpr int16_t editor_column = 3;
// The frame's 15 lines fill rows 4 to 18, so this leaves row 19 blank under it.
constexpr int16_t editor_other_table_row = 20;
constexpr int16_t editor_last_row = 5;
const int16_t editor_cell_rows[6] = {7, 9, 11, 13, 15, 17};
// The first cell begins after the left rule, 12 positions and another rule: 3 + 14 = 17. Each next
// one is 8 positions and a rule further on. The PFC table uses the first three.
const int16_t editor_cell_columns[6] = {17, 26, 35, 44, 53, 62};

// The bytes a line of the tables below takes in UTF-8, its end mark included: held as characters, the
// tables are read-only data.
constexpr size_t help_room = 43;
constexpr size_t frame_room = 205;

constexpr char allocation_eu_frame[15][frame_room] = {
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
constexpr char allocation_pfc_frame[15][frame_room] = {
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

constexpr char allocation_help_lines[8][help_room] = {
    "  Use TAB/Cursor keys to move around      ",
    "  table.  Enter the % of calories to      ",
    "  allocate to each Exchange Unit at each  ",
    "  meal.                                   ",
    "  All entries should total to 100%.       ",
    "  Press F5 to do PFC allocation table.    ",
    "                                          ",
    "      PRESS any key to continue...        ",
};

constexpr HelpEdges allocation_help = {8, 13, 56};
// The help box is shown once a run, whichever editor of the run first opens: the run is one.

// The editor while it is open: the table it shows (the exchange unit table first, F5 the PFC table)
// and the cell it is at.
struct AllocationEditor {
    Allocation& allocation;  // the tables it works on
    DisplayForm form = DisplayForm::exchange_units;
    int16_t row = 0;
    int16_t column = 0;
};

int16_t last_column(const AllocationEditor& editor) { return editor.form == DisplayForm::pfc_grams ? 2 : 5; }

char* editor_cell(const AllocationEditor& editor, int16_t row, int16_t column) {
    if (editor.form == DisplayForm::pfc_grams) return editor.allocation.tables.pfc[row][column];
    return editor.allocation.tables.eu[row][column];
}

// The cell being typed and its text, stored in the table however the cell ends (or the program ends in it).
struct TypedCell {
    Allocation& allocation;
    char* cell;
    char text[allocation_field_bytes + 1];
};

void apply_typed_cell(void* owner) {
    TypedCell& typed = *static_cast<TypedCell*>(owner);
    if (std::strcmp(typed.cell, typed.text) != 0) typed.allocation.edits_unsaved = true;
    std::strcpy(typed.cell, typed.text);
}

// A cell shows no more than its 8 positions, so a 9-character text never covers the rule beside it.
void editor_show_cell(const AllocationEditor& editor, int16_t row, int16_t column, uint16_t attribute) {
    int16_t screen_column = editor_cell_columns[column];
    put_text(editor_cell(editor, row, column), editor_cell_rows[row], screen_column, 0, attribute,
             static_cast<int16_t>(screen_column + allocation_field_bytes - 1));
}

void editor_draw(const AllocationEditor& editor) {
    hide_cursor();
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    const bool pfc = editor.form == DisplayForm::pfc_grams;
    const auto* frame = pfc ? allocation_pfc_frame : allocation_eu_frame;
    for (int16_t line = 0; line < 15; ++line)
        put_text(cp437(frame[line]), screen_place(editor_top_row + line), editor_column, attribute_body);
    put_text(pfc ? "   F5 - Exchange Unit Allocation Table" : "   F5 - PFC Allocation Table          ",
             editor_other_table_row, editor_column, attribute_body);
}

// Shows the table, edits the current cell and shows it again; returns the key that ended the cell.
int edit_current_cell(const AllocationEditor& editor) {
    const int16_t row = editor.row, column = editor.column;
    for (int16_t r = 0; r <= editor_last_row; ++r)
        for (int16_t c = 0; c <= last_column(editor); ++c) editor_show_cell(editor, r, c, attribute_body);

    editor_show_cell(editor, row, column, attribute_field);
    TypedCell typed{editor.allocation, editor_cell(editor, row, column), {}};
    std::strncpy(typed.text, typed.cell, allocation_field_bytes);
    typed.text[allocation_field_bytes] = '\0';
    int key = edit_field({editor_cell_rows[row], editor_cell_columns[column], allocation_field_bytes}, typed.text,
                         FieldType::whole, {apply_typed_cell, &typed});
    apply_typed_cell(&typed);
    fill_rect(editor_cell_rows[row], editor_cell_columns[column], editor_cell_rows[row],
              static_cast<int16_t>(editor_cell_columns[column] + allocation_field_bytes - 1), attribute_body);
    editor_show_cell(editor, row, column, attribute_body);
    clear_message_line();
    char sum_text[60];
    if (allocation_sum_text(editor.allocation.tables, editor.form, sum_text, sizeof sum_text)) show_message(sum_text);
    return key;
}

// Acts on the key that ended a cell: go_on, back for ESC, or switch_to the MainChoice to leave for.
ScreenEnd act_on_key(AllocationEditor& editor, int key) {
    if (grid_move_on_key(key, editor.row, editor.column, editor_last_row, last_column(editor))) return screen_go_on;
    switch (key) {
        case key_enter: return screen_go_on;
        case key_f5:
            editor.form = other_form(editor.form);
            editor_draw(editor);
            editor.row = 0;
            editor.column = 0;
            return screen_go_on;
        case key_escape: return screen_back;
        default: {
            ScreenEnd next = switch_on_key(key);
            return next.ending == Ending::stay ? screen_go_on : next;
        }
    }
}

// Saves the tables as the editor is left. A failed save ("Can't save" and the file's name stay on the
// message line) is tried again until it works or the user leaves the tables unsaved: they stay in use, a
// hang-up keeps them, and leaving the program offers them again.
void save_on_leaving(Allocation& allocation) {
    bool failed = false;
    while (const char* unsaved = save_allocation_tables(allocation)) {
        show_message("Can't save ", unsaved);
        failed = true;
        hide_cursor();
        put_text("Press ENTER to try again, or ESC to leave the tables unsaved.", prompt_row, 1, attribute_field);
        int key;
        while ((key = read_key()) != key_enter && key != key_escape) alarm();
        clear_prompt_line();
        if (key == key_escape) return;
    }
    if (failed) clear_message_line();
}

}  // namespace

ScreenEnd allocation_table_editor(Allocation& allocation, bool& help_shown) {
    AllocationEditor editor{allocation};
    const char* missing = load_allocation_tables(allocation);
    editor_draw(editor);
    if (!help_shown) {
        show_help_once(allocation_help, allocation_help_lines, help_shown);
        editor_draw(editor);
    }
    if (missing) {
        // Drawing the editor wiped the message: it is shown again and stays until a key is pressed.
        show_message("Can't find ", missing);
        read_key();
    }

    ScreenEnd result = screen_go_on;
    while (result.ending == Ending::go_on) result = act_on_key(editor, edit_current_cell(editor));
    save_on_leaving(allocation);
    hide_cursor();
    return result;
}
