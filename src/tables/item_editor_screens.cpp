// The frames, help boxes and toggle line of the food item table editor's three screens, laid out as they
// look. The nutrients screen's label rows: 3-4 (keys), 5-7 and 22 (the form's frame), 8, 11-15 and 17 (labels).
#include "tables/item_editor_screens.h"

#include <cstdint>
#include <iterator>

#include "screen/bios_call.h"
#include "screen/cp437_text.h"
#include "screen/help_box.h"
#include "screen/video.h"
#include "tables/item_fields.h"
#include "tables/item_page.h"

namespace {

// Paints the fixed parts of the three item screens from tables of text: two heading rows, the name
// column at the left, and a table or form at the right. Drawing also blanks the value cells at the
// right, so the editor shows its rows again after it. The help boxes cover part of the frame, and
// their function returns true to tell the caller to draw the frame again. The only lasting state
// is the caller's shown flags, and the toggle line is painted separately from the frame.
constexpr int16_t frame_column = 3;
// The name column's edge is at 3 and its 20 cells are 4 to 23, so the right part joins it at 24.
constexpr int16_t table_column = 24;
constexpr int16_t help_top = 10;
constexpr int16_t help_left = 13;
// Between the frame's sides at 13 and 71 lie 57 cells, exactly the length of a help line; with the
// end mark that makes the 58 bytes of help_room.
constexpr int16_t help_right = 71;

// The bytes a line of the tables below takes in UTF-8, its end mark included: held as characters, the
// tables are read-only data.
constexpr size_t help_room = 58;
// A box character takes three bytes in UTF-8. The nutrients frame's top row has 55 of them, which
// is 165 bytes and 166 with the end mark.
constexpr size_t frame_room = 168;

// Headings start at column 3 and the table at column 24, so their corners must be lined up across
// the two. The corner after 31 characters falls on column 34, right above the cross after 10
// characters of the table's first row.
constexpr char main_frame_heading[2][frame_room] = {
    "F5-Ex Units     F6-Add Item    ┌─────────────────────────────┬─────┬────┐",
    "F7-Delete Item  F8-Locate Item │----- Per ONE Measure -------│Typcl│Prim│",
};
// The first three rows are drawn once, at rows 5 to 7; the fourth is repeated for each food row.
constexpr char main_frame_table[4][frame_room] = {
    "┬─────────┼─────┬─────┬─────┬─────┬─────┤Srvng│ EU │",
    "│ Measure │Cals │Grams│Protn│ Fat │Carbo│/Meas│    │",
    "┼─────────┼─────┼─────┼─────┼─────┼─────┼─────┼────┤",
    "│         │     │     │     │     │     │     │    │",
};
const char* const main_frame_bottom = "┴─────────┴─────┴─────┴─────┴─────┴─────┴─────┴────┘";

constexpr char ex_units_frame_heading[2][frame_room] = {
    "F5-Nutrients         ┌─────────┬───────────────────────────────────┐     ",
    "F7-Delete F8-Locate  │ Primary │--------- Per ONE Measure ---------│     ",
};
// The visible table is 47 cells wide. The five blanks at the end bring it to the main table's 52
// and so wipe the main screen's last columns when this one is drawn over it.
constexpr char ex_units_frame_table[4][frame_room] = {
    "┤ Exchange├─────┬─────┬─────┬─────┬─────┬─────┤     ",
    "│ Unit    │Milk │Vegtb│Fruit│Bread│Meat │ Fat │     ",
    "┼─────────┼─────┼─────┼─────┼─────┼─────┼─────┤     ",
    "│         │     │     │     │     │     │     │     ",
};
const char* const ex_units_frame_bottom = "┴─────────┴─────┴─────┴─────┴─────┴─────┴─────┘     ";

constexpr char nutrients_frame_heading[2][frame_room] = {
    "F5-Main Item screen   F7-Delete Item   F8-Locate Item                    ",
    "The food under the cursor, per ONE measure: a blank value is unknown     ",
};
constexpr char nutrients_frame_table[4][frame_room] = {
    "┬─────────────────────────────────────────────────────┐",
    "│ Plain name, values from itemsext.asc                │",
    "┼─────────────────────────────────────────────────────┤",
    "│                                                     │",
};
const char* const nutrients_frame_bottom = "┴─────────────────────────────────────────────────────┘";

// The form's labels, from row 8: the plain name over its field, then the values in two columns.
constexpr char nutrients_labels[7][frame_room] = {
    " Plain name (as a client reads it):",
    "",
    "",
    " Fibre, g                    Potassium, mg",
    " Sugars, g                   Phosphorus, mg",
    " Saturated fat, g            Calcium, mg",
    " Cholesterol, mg             Iron, mg",
};
// Drawn at row 15, directly under the seventh label at row 14.
const char* const nutrients_label_last = " Sodium, mg                  Folate, ug";
const char* const nutrients_note = " Fibre, sugars, fat and iron take one decimal.";

// Each line is padded to 57 characters to fill the box from side to side. The number of lines also
// sets how far down the area is cleared after the box.
constexpr char main_help_lines[10][help_room] = {
    "   Use cursor/TAB keys to move around table.  Make       ",
    "   CHANGEs by typing over old entries.  ADD an item      ",
    "   by pressing F6.  DELETE an item by pressing F7.       ",
    "                                                         ",
    "   Korvale will normally re-compute Exchange Unit values ",
    "   whenever a PFC value is changed, to toggle this off   ",
    "   (or back on) press SHIFT F5.                          ",
    "                                                         ",
    "   Press F5 to make manual changes to exchange units.    ",
    "             Press any key to continue.                  ",
};

constexpr char nutrients_help_lines[10][help_room] = {
    "   Use cursor/TAB keys to move around.  The values shown ",
    "   are those of the food under the cursor, per ONE       ",
    "   measure, from the side file itemsext.asc.             ",
    "                                                         ",
    "   Type over a value to change it; blank it to make it   ",
    "   unknown.  Fibre, sugars, saturated fat and iron take  ",
    "   one decimal; the others are whole numbers.  The plain ",
    "   name is the name a client reads on the handouts.      ",
    "                                                         ",
    "             Press any key to continue.                  ",
};

// One line more than the other two helps, so this box reaches row 22 where they end at row 21.
constexpr char ex_units_help_lines[11][help_room] = {
    "   Use cursor/TAB keys to move around table.  Make       ",
    "   CHANGEs by typing over old entries.  F7-Delete and    ",
    "   F8-Locate work like on main screen.  ADDs must be     ",
    "   done on main screen.                                  ",
    "                                                         ",
    "   Press SHIFT F5 to toggle automatic re-calculation of  ",
    "   Exchange Unit values based on changes to PFC entries. ",
    "   You must fill in the PRIMARY EXCHANGE UNIT with:      ",
    "   MI(lk), VE(getable, FR(uit), BR(ead), ME(at), or FA(t)",
    "   to aid in EX Unit calculation.                        ",
    "                  Press any key to continue.             ",
};

// Double-line boxes from row 10 at column 13, the texts inside the frame.
constexpr HelpEdges item_help = {help_top, help_left, help_right};

// The tables are UTF-8 while the screen takes one code page 437 byte per cell, so text with box
// characters has to pass through here.
void put_body(const char* utf8, int16_t row, int16_t column) {
    put_text(cp437(utf8), row, column, attribute_body);
}

}  // namespace

void draw_item_editor_frame(ItemScreen screen) {
    const bool main_screen = screen == ItemScreen::main;
    const bool nutrients = screen == ItemScreen::nutrients;
    // One pointer can serve all three screens because their tables share the row length
    // frame_room.
    const auto* heading = main_screen ? main_frame_heading : nutrients ? nutrients_frame_heading : ex_units_frame_heading;
    const auto* table = main_screen ? main_frame_table : nutrients ? nutrients_frame_table : ex_units_frame_table;
    put_body(heading[0], 3, frame_column);
    put_body(heading[1], 4, frame_column);

    put_body("┌────────────────────", 5, frame_column);
    // This text is already in code page 437 and skips the conversion: B3 is the vertical bar, 18
    // and 19 are the up and down arrows. A hex escape runs on while hex digits follow, so the
    // character after each one matters when the text is edited.
    put_text("\xB3Item (\x18\x19 PgUp PgDn)", 6, frame_column, attribute_body);
    put_body("├────────────────────", 7, frame_column);
    // Writes column 3 alone, so food names already standing in columns 4 to 23 stay.
    for (int16_t row = item_first_row; row < item_first_row + item_screen_rows; ++row) put_body("│", row, frame_column);
    put_body("└────────────────────", 22, frame_column);

    for (int16_t line = 0; line < 3; ++line) put_body(table[line], screen_place(5 + line), table_column);
    // The blank cells overwrite whatever values the previous screen had here.
    for (int16_t row = item_first_row; row < item_first_row + item_screen_rows; ++row) put_body(table[3], row, table_column);
    put_body(main_screen ? main_frame_bottom : nutrients ? nutrients_frame_bottom : ex_units_frame_bottom, 22,
             table_column);
    if (!nutrients) return;
    // The labels lie inside the rows just blanked, so they must come after them. The index is the
    // distance from row 8: Fibre, at index 3, lands on row 11, and the empty entries keep rows 9
    // and 10 for spacing.
    for (int16_t line = 0; line < 7; ++line) put_body(nutrients_labels[line], screen_place(item_first_row + line), 26);
    put_body(nutrients_label_last, 15, 26);
    put_body(nutrients_note, 17, 26);
}

// Returns false without touching the screen when this help has been shown before, so the caller
// redraws only after a box was really up.
bool show_item_editor_help(ItemScreen screen, bool& shown) {
    if (shown) return false;
    // Starts at the main help's count and is replaced for the other two. The area cleared ends at
    // help_top + lines + 1, counting both edges: 10 lines give row 21.
    size_t lines = std::size(main_help_lines);
    if (screen == ItemScreen::main) {
        show_help_once(item_help, main_help_lines, shown);
    } else if (screen == ItemScreen::nutrients) {
        show_help_once(item_help, nutrients_help_lines, shown);
        lines = std::size(nutrients_help_lines);
    } else {
        show_help_once(item_help, ex_units_help_lines, shown);
        lines = std::size(ex_units_help_lines);
    }
    // The frame does not cover every cell under the box.
    fill_rect(help_top, help_left, screen_place(help_top + lines + 1), help_right, attribute_body);
    return true;
}

// The NO text carries an extra blank so that both are equally long and either one fully covers the
// other.
void show_auto_calculate_line(bool auto_calculate) {
    put_text(auto_calculate ? "Automatically Calculate Ex Unit when PFC changed?: YES (SHIFT F5 to Toggle)"
                            : "Automatically Calculate Ex Unit when PFC changed?: NO  (SHIFT F5 to Toggle)",
             prompt_row, 3, attribute_field);
}
