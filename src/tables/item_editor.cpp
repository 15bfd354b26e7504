// The food item table editor's loop: one field edited per pass, then the key that ended it acted on.
#include "tables/item_editor.h"

#include <cstring>

#include "choices/main_choice.h"
#include "documents/switching.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/table_change.h"
#include "fooditems/table_lock.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "tables/item_dialogs.h"
#include "tables/item_editor_screens.h"
#include "tables/item_exchange_units.h"
#include "tables/item_fields.h"
#include "tables/item_page.h"
#include "tables/item_page_moves.h"

namespace {

bool main_help_shown = false;
bool ex_units_help_shown = false;

// What the next pass of the loop has to do before it edits.
struct EditorPass {
    bool read_page = true;
    bool all_rows = true;
    bool line_left = false;
    int16_t left_line = 0;  // the page line the cursor left
};

void draw_editor() {
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    hide_cursor();
    draw_item_editor_frame();
    show_auto_calculate_line();
}

void show_row(int16_t row) {
    int16_t line = static_cast<int16_t>(screen_top + row);
    show_item_row(static_cast<int16_t>(item_first_row + row), item_page[line], line < page_lines);
}

// Takes up what a move asks for; `line` is the page line the cursor was on before it.
void follow(const PageMove& move, EditorPass& pass, int16_t line) {
    if (move.line_left && !pass.line_left) {
        pass.line_left = true;
        pass.left_line = line;
    }
    if (move.read_page) pass.read_page = true;
    if (move.all_rows) pass.all_rows = true;
}

// Exchange units of the current line and the page written back, as on leaving.
void finish_page() {
    int16_t line = current_line();
    if (auto_calculate && line < page_lines && item_page[line].units_source_changed) compute_exchange_units(line);
    if (page_dirty) write_item_page();
}

void delete_current_item(EditorPass& pass) {
    ItemPageLine& line = item_page[current_line()];
    if (std::memcmp(line.text, item_free_key, item_key_length) == 0) {
        show_message("Item already deleted...");
        return;
    }
    if (line.line_changed) {
        // Writing the page may move the food in the index; it is found again by its record.
        uint16_t record = line.record;
        write_item_page();
        int16_t position = index_position_of_record(record);
        place_page(static_cast<int16_t>(position - 1), position < 0 ? 0 : position, 0);
        read_item_page(page_start);
        keep_cursor_on_page();
        for (int16_t row = 0; row < item_screen_rows; ++row) show_row(row);
    }
    if (delete_item_dialog() != 0) return;
    item_page[current_line()].line_changed = true;
    index_changed = true;
    page_dirty = true;
    pass.read_page = true;
    pass.all_rows = true;
}

void switch_screens(EditorPass& pass) {
    item_main_screen = !item_main_screen;
    if (!item_main_screen && current_field >= ex_units_fields) current_field = ex_units_fields - 1;
    draw_item_editor_frame();
    if (!item_main_screen && show_item_editor_help(ex_units_help_shown)) draw_item_editor_frame();
    follow(PageMove{false, true, true, nullptr}, pass, current_line());
}

bool editor_open = false;

// The field being typed: its page line, which field, and its text.
struct TypedItemField {
    ItemPageLine* line;
    int16_t field;
    char text[item_field_longest];
};

// The typed text stored in its line as leaving the field stores it, for a program that ends in the field.
void apply_typed_item_field(void* owner) {
    TypedItemField& typed = *static_cast<TypedItemField*>(owner);
    store_item_field(*typed.line, typed.field, typed.text);
}

// Edits the current field; returns the key that ended it, the field stored and its row shown again.
int edit_current_field(EditorPass& pass) {
    const ItemField& field = item_field(current_field);
    TypedItemField typed{&item_page[current_line()], current_field, {}};
    item_field_text(*typed.line, current_field, typed.text);
    int key = edit_field({static_cast<int16_t>(item_first_row + cursor_row), field.screen_column, field.width},
                         typed.text, field.type, {apply_typed_item_field, &typed});
    if (store_item_field(*typed.line, current_field, typed.text) && field.leaves_line)
        follow(PageMove{false, true, false, nullptr}, pass, current_line());
    show_row(cursor_row);
    hide_cursor();
    clear_message_line();
    return key;
}

// Leaves the editor as it was entered: the table's lock let go, the file closed. A change that could not be
// written is reported until a key is pressed.
ScreenEnd leave_editor(ScreenEnd result) {
    if (page_dirty) read_key();
    editor_open = false;
    table_unlock();
    close_item_file();
    hide_cursor();
    return result;
}

// Without the index or the table there is nothing to edit: the reason (`message`, or the one standing) is
// shown until a key is pressed.
ScreenEnd leave_unopened(const char* message) {
    if (message) show_message(message);
    read_key();
    if (editor_open) table_unlock();
    editor_open = false;
    close_item_file();
    hide_cursor();
    return screen_back;
}

}  // namespace

void item_editor_keep_work() {
    // As on leaving: the current line's exchange units made from its values, then the page written.
    if (editor_open) finish_page();
}

void item_editor_reset() {
    editor_open = false;
    main_help_shown = false;
    ex_units_help_shown = false;
    item_page_reset();
}

ScreenEnd item_table_editor() {
    item_main_screen = true;
    auto_calculate = true;
    index_changed = false;
    page_dirty = false;

    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    // The table is this program's while the editor is open, and its index is read as the disk has it now.
    TableLock lock = table_lock();
    if (lock == table_lock_busy) return leave_unopened(nullptr);
    if (lock == table_lock_no_table) return leave_unopened("Can't open item file...");
    editor_open = true;
    if (load_index() != 0) return leave_unopened(nullptr);
    if (!index_loaded) return leave_unopened("Can't open item index...");
    if (index_count < 0) return leave_unopened("Item index is empty...");
    if (open_item_file() != 0) return leave_unopened(nullptr);  // its reason stands

    hide_cursor();
    page_start = screen_top = cursor_row = current_field = 0;
    read_item_page(0);
    if (page_lines == 0) return leave_unopened("Can't read item file...");
    draw_editor();
    if (show_item_editor_help(main_help_shown)) draw_editor();

    EditorPass pass;
    for (;;) {
        if (pass.line_left) {
            pass.line_left = false;
            if (auto_calculate && pass.left_line < page_lines && item_page[pass.left_line].units_source_changed) {
                compute_exchange_units(pass.left_line);
                // The question for a primary exchange unit may have changed the main screen's row too.
                int16_t row = static_cast<int16_t>(pass.left_line - screen_top);
                if (row >= 0 && row < item_screen_rows) show_row(row);
            }
            // The food left goes to disk with its index entry at once.
            if (page_dirty) write_item_page();
        }
        if (pass.read_page) {
            if (page_dirty) write_item_page();
            read_item_page(page_start);
            if (page_lines == 0) {
                // An index that names records past the end of items.asc: back to the first page.
                show_message("At end of table...");
                place_page(0, 0, 0);
                read_item_page(0);
            }
            keep_cursor_on_page();
            pass.read_page = false;
            pass.all_rows = true;
            page_dirty = false;
        }
        if (pass.all_rows) {
            for (int16_t row = 0; row < item_screen_rows; ++row) show_row(row);
            pass.all_rows = false;
        } else {
            show_row(cursor_row);
        }

        int key = edit_current_field(pass);

        PageMove move{false, false, false, nullptr};
        const int16_t line_before = current_line();
        switch (key) {
            case key_enter: break;
            case key_tab: current_field = static_cast<int16_t>((current_field + 1) % item_field_count()); break;
            case key_shift_tab:
                current_field = static_cast<int16_t>(current_field == 0 ? item_field_count() - 1 : current_field - 1);
                break;
            case key_up: move = move_up(); break;
            case key_down: move = move_down(); break;
            case key_page_up: move = move_page_up(); break;
            case key_page_down: move = move_page_down(); break;
            case key_ctrl_page_up: move = move_first_row(); break;
            case key_ctrl_page_down: move = move_last_row(); break;
            case key_ctrl_home: move = move_table_start(); break;
            case key_ctrl_end: move = move_last_food(); break;
            case key_shift_f5:
                auto_calculate = !auto_calculate;
                show_auto_calculate_line();
                break;
            case key_f5: switch_screens(pass); break;
            case key_f6: move = move_to_free_records(); break;
            case key_f7: delete_current_item(pass); break;
            case key_f8:
            case key_shift_f8: {
                int16_t found = key == key_f8 ? locate_item_dialog() : locate_by_words("");
                if (found >= 0) move = move_to_found(found);
                break;
            }
            case key_escape:
                finish_page();
                return leave_editor(screen_back);
            default: {
                if (function_key_choice(key) < 0) {
                    alarm();
                    break;
                }
                finish_page();
                ScreenEnd switched = switch_on_key(key);
                if (switched.ending != Ending::stay) return leave_editor(switched);
                // The document menu may have changed items.asc (a recipe saved as a food) or closed it (a
                // document loaded): the table is opened again and the page read again before anything is
                // typed over it.
                draw_editor();
                if (open_item_file() != 0) {
                    show_message("Can't open item file...");
                    read_key();
                    return leave_editor(screen_back);
                }
                pass.read_page = true;
                pass.all_rows = true;
                break;
            }
        }
        follow(move, pass, line_before);
        if (move.message) show_message(move.message);
    }
}
