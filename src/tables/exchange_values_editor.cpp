// The exchange values screen: a cell per group and value, the editions on F5 and F6, F7 the table rewrite.
// Label rows it adds: 4 (the values in force), 6-16 (the table), 18-22 (its keys and the note on hand-typed
// units); the prompt row carries the question and the progress line.
#include "tables/exchange_values_editor.h"

#include <cstdio>
#include <cstring>

#include "choices/main_choice.h"
#include "documents/switching.h"
#include "fooditems/table_rewrite.h"
#include "nutrition/exchange_values_text.h"
#include "platform/frontend.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/field_editor.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "tables/grid_keys.h"

namespace {

constexpr int16_t source_row = 4;
constexpr int16_t frame_top = 6;
// The frame's top border, two heading lines and rule take rows 6 to 9, so the first group stands
// at 6 + 4 = 10. Moving frame_top means moving this too.
constexpr int16_t first_cell_row = 10;
constexpr int16_t frame_column = 14;
constexpr int16_t keys_row = 18;
// Each value column is 8 wide plus its rule, hence the step of 9. With the frame at column 14 the
// first value column covers 28 to 35, and its cell starts three blanks in, at 31.
const int16_t cell_columns[4] = {31, 40, 49, 58};
// Three characters limit a typed value to 999, which also keeps the sum in read_form far from
// overflow.
constexpr int16_t cell_width = 3;
// Last valid indexes, not counts: the loops run up to and including them. The frame's group lines
// are written out by hand and must match exchange_groups in number and order.
constexpr int16_t last_row = exchange_groups - 1;
constexpr int16_t last_column = 3;

// The bytes a line of the tables below takes in UTF-8, its end mark included: held as characters, the
// tables are read-only data.
constexpr size_t frame_room = 160;

// A border line is 50 box characters of three bytes each, 150 bytes and the end mark, so it fits
// in frame_room.
constexpr char values_frame[11][frame_room] = {
    "┌────────────┬────────┬────────┬────────┬────────┐",
    "│            │Calories│Protein │  Fat   │Carbohyd│",
    "│   Group    │  kcal  │   g    │   g    │   g    │",
    "├────────────┼────────┼────────┼────────┼────────┤",
    "│ Milk       │        │        │        │        │",
    "│ Vegetable  │        │        │        │        │",
    "│ Fruit      │        │        │        │        │",
    "│ Bread      │        │        │        │        │",
    "│ Meat       │        │        │        │        │",
    "│ Fat        │        │        │        │        │",
    "└────────────┴────────┴────────┴────────┴────────┘",
};

constexpr char key_lines[5][frame_room] = {
    "  F5 - The values Korvale has always used     F7 - Put these values in force",
    "  F6 - Today's exchange lists (2014/2019)     ESC - Leave, nothing changed",
    "",
    "  Putting values in force recomputes every food's exchange units from its",
    "  protein, fat and carbohydrate: units typed by hand are recomputed too.",
};

// The screen while it is open: the values as typed, a text per cell, and the cell it is at.
struct ValuesForm {
    char cells[exchange_groups][4][cell_width + 1];
    int16_t row = 0;
    int16_t column = 0;
};

// Column 0 is the calories and columns 1 to 3 are grams[0] to grams[2], in the order of the
// frame's headings. Reading and writing the form both go through this mapping, so they cannot
// disagree.
int32_t* value_slot(ExchangeGroupValues& group, int16_t column) {
    return column == 0 ? &group.calories : &group.grams[column - 1];
}

void fill_form(ValuesForm& form, const ExchangeValues& values) {
    for (int16_t row = 0; row <= last_row; ++row) {
        // A copy, because value_slot hands out a pointer that can be written through and the
        // source is const.
        ExchangeGroupValues group = values.groups[row];
        for (int16_t column = 0; column <= last_column; ++column)
            std::snprintf(form.cells[row][column], cell_width + 1, "%d",
                          static_cast<int>(*value_slot(group, column)));
    }
}

// The values the cells hold; false, with the cell at fault named on the message line, for one not a number.
bool read_form(const ValuesForm& form, ExchangeValues& values) {
    // Stops at the first bad cell, so after false the values are only partly filled and must not
    // be used.
    for (int16_t row = 0; row <= last_row; ++row)
        for (int16_t column = 0; column <= last_column; ++column) {
            const char* text = form.cells[row][column];
            int32_t value = 0;
            int digits = 0;
            for (const char* at = text; *at; ++at) {
                // Blanks are skipped wherever they stand, so "1 2" reads as 12.
                if (*at == ' ') continue;
                // The count goes so far below zero that the few characters left in a cell cannot
                // bring it back above it: "1-2" ends at -98 and is refused.
                if (*at < '0' || *at > '9') digits = -100;
                value = value * 10 + (*at - '0');
                ++digits;
            }
            // A blank cell leaves the count at 0 and is refused as well, rather than taken as the
            // value 0.
            if (digits <= 0) {
                show_message(exchange_group_name(row), ": every value must be a whole number");
                return false;
            }
            *value_slot(values.groups[row], column) = value;
        }
    return true;
}

void show_source(const ExchangeValuesRead& in_force) {
    // The texts differ in length, so the row is wiped first or the tail of a longer one would
    // remain.
    fill_rect(source_row, 1, source_row, 78, attribute_body);
    const ExchangeEdition* edition = exchange_edition_of(in_force.values);
    char text[100];
    if (in_force.source == ExchangeValuesSource::refused)
        std::snprintf(text, sizeof text, "In force: none (exchval.txt refused): choose an edition or mend a value");
    else if (in_force.source == ExchangeValuesSource::built_in)
        std::snprintf(text, sizeof text, "In force: the values Korvale has always used (no exchval.txt)");
    else
        std::snprintf(text, sizeof text, "In force (exchval.txt): %s", edition ? edition->name : "values of your own");
    put_text(text, source_row, 3, attribute_body);
}

void draw_screen(const ExchangeValuesRead& in_force) {
    hide_cursor();
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    show_source(in_force);
    for (int16_t line = 0; line < 11; ++line)
        put_text(cp437(values_frame[line]), screen_place(frame_top + line), frame_column, attribute_body);
    for (int16_t line = 0; line < 5; ++line)
        put_text(key_lines[line], screen_place(keys_row + line), 1, attribute_body);
    if (in_force.source == ExchangeValuesSource::refused) show_message(in_force.message);
}

void show_cells(const ValuesForm& form) {
    for (int16_t row = 0; row <= last_row; ++row)
        for (int16_t column = 0; column <= last_column; ++column) {
            int16_t screen_row = screen_place(first_cell_row + row);
            // Without the wipe, "90" put over "120" would read as 900.
            fill_rect(screen_row, cell_columns[column], screen_row,
                      static_cast<int16_t>(cell_columns[column] + cell_width - 1), attribute_body);
            put_text(form.cells[row][column], screen_row, cell_columns[column], attribute_body);
        }
}

// The cell being typed: its text stored in the form however the cell ends.
struct TypedValue {
    // Points into the open form, which has to outlive the edit.
    char* cell;
    char text[cell_width + 1];
};

void apply_typed_value(void* owner) {
    TypedValue& typed = *static_cast<TypedValue*>(owner);
    // Both arrays hold cell_width + 1 characters, so the copy fits. Applying the same text twice
    // does no harm.
    std::strcpy(typed.cell, typed.text);
}

int edit_current_cell(ValuesForm& form) {
    show_cells(form);
    TypedValue typed{form.cells[form.row][form.column], {}};
    std::strcpy(typed.text, typed.cell);
    int key = edit_field({screen_place(first_cell_row + form.row), cell_columns[form.column], cell_width}, typed.text,
                         FieldType::whole, {apply_typed_value, &typed});
    // Stored whichever key ended the field, so F7 pressed while still in a cell counts what was
    // just typed there.
    apply_typed_value(&typed);
    hide_cursor();
    return key;
}

// Y or N asked on the prompt row; ESC is N.
bool ask_yes(const char* question) {
    clear_prompt_line();
    put_text(question, prompt_row, 1, attribute_field);
    for (;;) {
        int key = read_key();
        if (key == 'y' || key == 'Y' || key == 'n' || key == 'N' || key == key_escape) {
            clear_prompt_line();
            return key == 'y' || key == 'Y';
        }
        alarm();
    }
}

void show_progress(int32_t done, int32_t total, void*) {
    char text[80];
    if (done < total)
        std::snprintf(text, sizeof text, "Recomputing exchange units: %d of %d records...", static_cast<int>(done),
                      static_cast<int>(total));
    else
        std::snprintf(text, sizeof text, "Writing the food table and exchval.txt...");
    clear_prompt_line();
    put_text(text, prompt_row, 1, attribute_field);
    // Presented at once, since no key is read here between one progress report and the next.
    frontend_present();
}

// Puts the form's values in force: asked first, then the table rewritten with exchval.txt.
void put_in_force(const ValuesForm& form, ExchangeValuesRead& in_force) {
    // Checks come before the question and the question before the rewrite, so a bad value or a
    // refusal leaves the food table and in_force as they were.
    ExchangeValues values{};
    if (!read_form(form, values)) return;
    char fault[exchange_values_message_size];
    if (exchange_values_fault(values, fault)) {
        show_message(fault);
        return;
    }
    if (!ask_yes("Recompute every food's units, those typed by hand too? (Y/N)")) {
        show_message("Nothing changed.");
        return;
    }
    char text[exchange_values_text_size];
    size_t size = format_exchange_values(values, text);
    RewriteCount count{};
    int16_t written = table_rewrite_units(values, exchange_values_file, text, size, {show_progress, nullptr}, &count);
    clear_prompt_line();
    if (written != 0) return;  // the reason stands on the message line
    // The caller's record changes only after the rewrite has succeeded. Line and message are
    // cleared too, so nothing of an earlier refusal remains.
    in_force.source = ExchangeValuesSource::file;
    in_force.values = values;
    in_force.line = 0;
    in_force.message[0] = '\0';
    show_source(in_force);
    char done[80];
    std::snprintf(done, sizeof done, "%d of %d foods' units changed; %d without a primary group kept.",
                  static_cast<int>(count.changed), static_cast<int>(count.foods), static_cast<int>(count.no_group));
    put_text(done, prompt_row, 1, attribute_body);
    show_message("Values in force; the diet on screen keeps its figures until its F7.");
}

ScreenEnd act_on_key(ValuesForm& form, ExchangeValuesRead& in_force, int key) {
    // Movement keys are tried first; the cell being left is already stored by then.
    if (grid_move_on_key(key, form.row, form.column, last_row, last_column)) return screen_go_on;
    switch (key) {
        case key_enter: return screen_go_on;
        case key_f5:
        case key_f6: {
            const ExchangeEdition& edition = exchange_edition_list[key == key_f5 ? 0 : 1];
            // Replaces all the cells, typed ones included, but only in the form: in_force stays as
            // it is until F7 succeeds.
            fill_form(form, edition.values);
            show_message(edition.name, ": F7 puts it in force, ESC leaves it.");
            return screen_go_on;
        }
        case key_f7: put_in_force(form, in_force); return screen_go_on;
        case key_escape: return screen_back;
        default: {
            ScreenEnd next = switch_on_key(key);
            // A switch the user cancelled comes back as stay, which is turned into go_on so that
            // the editing loop continues.
            return next.ending == Ending::stay ? screen_go_on : next;
        }
    }
}

}  // namespace

// The form lives only as long as this call, so typed values not put in force are dropped on
// leaving, while in_force carries a successful F7 back to the caller.
ScreenEnd exchange_values_editor(ExchangeValuesRead& in_force) {
    ValuesForm form{};
    fill_form(form, in_force.values);
    draw_screen(in_force);
    ScreenEnd result = screen_go_on;
    while (result.ending == Ending::go_on) result = act_on_key(form, in_force, edit_current_cell(form));
    hide_cursor();
    return result;
}
