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
#include "screen/video.h"
#include "tables/item_dialogs.h"
#include "tables/item_editor_screens.h"
#include "tables/item_exchange_units.h"
#include "tables/item_fields.h"
#include "tables/item_nutrients.h"
#include "tables/item_page.h"
#include "tables/item_page_moves.h"

namespace {

// Each screen's help box is shown once a run, across the editor's openings: the run is one.

// The editor open now, for the hang-up: the terminal can go away while any of its keys is read, and the
// signal's path knows no screen, so the screen function registers its record here while the table is its.
ItemEditor* open_editor = nullptr;

// What the next pass of the loop has to do before it edits.
struct EditorPass {
    bool read_page = true;
    bool all_rows = true;
    bool line_left = false;
    int16_t left_line = 0;  // the page line the cursor left
};

void draw_editor(const ItemEditor& editor) {
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    hide_cursor();
    draw_item_editor_frame(editor.screen);
    show_auto_calculate_line(editor.auto_calculate);
}

bool on_nutrients(const ItemEditor& editor) { return editor.screen == ItemScreen::nutrients; }
// The screen whose field table a field comes from: the nutrients screen's name is the main screen's.
bool fields_of_main(const ItemEditor& editor) { return editor.screen != ItemScreen::ex_units; }

void show_row(const ItemEditor& editor, int16_t row) {
    int16_t line = static_cast<int16_t>(editor.screen_top + row);
    const int16_t screen_row = screen_place(item_first_row + row);
    const bool holds = line < editor.page_lines;
    if (!on_nutrients(editor)) {
        show_item_row(editor.screen == ItemScreen::main, screen_row, editor.page[line], holds);
        return;
    }
    const ItemField& name = item_field(true, 0);
    char text[item_field_longest] = "";
    if (holds) item_field_text(true, editor.page[line], 0, text);
    char shown[item_field_longest];
    pad_right(name.width, text, shown);
    put_text(shown, screen_row, name.screen_column, attribute_body);
    if (row == editor.cursor_row) show_nutrient_form(editor, editor.page[line], holds);
}

void show_all_rows(const ItemEditor& editor) {
    for (int16_t row = 0; row < item_screen_rows; ++row) show_row(editor, row);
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
void finish_page(ItemEditor& editor) {
    int16_t line = current_line(editor);
    if (editor.auto_calculate && line < editor.page_lines && editor.page[line].units_source_changed)
        compute_exchange_units(editor, line);
    if (editor.page_dirty) write_item_page(editor);
}

void delete_current_item(ItemEditor& editor, EditorPass& pass) {
    ItemPageLine& line = editor.page[current_line(editor)];
    if (std::memcmp(line.text, item_free_key, item_key_length) == 0) {
        show_message("Item already deleted...");
        return;
    }
    if (line.line_changed) {
        // Writing the page may move the food in the index; it is found again by its record.
        uint16_t record = line.record;
        write_item_page(editor);
        int16_t position = index_position_of_record(record);
        place_page(editor, static_cast<int16_t>(position - 1), position < 0 ? 0 : position, 0);
        read_item_page(editor, editor.page_start);
        keep_cursor_on_page(editor);
        show_all_rows(editor);
    }
    if (delete_item_dialog(editor.page[current_line(editor)]) != 0) return;
    editor.page[current_line(editor)].line_changed = true;
    editor.index_changed = true;
    editor.page_dirty = true;
    pass.read_page = true;
    pass.all_rows = true;
}

int16_t field_count(const ItemEditor& editor) {
    return on_nutrients(editor) ? nutrient_screen_fields : item_field_count(editor.screen == ItemScreen::main);
}

// F5 goes round the three screens: main, Ex Units, nutrients; each one's help is shown the first time.
void switch_screens(ItemEditor& editor, EditorPass& pass) {
    editor.screen = editor.screen == ItemScreen::main     ? ItemScreen::ex_units
                    : editor.screen == ItemScreen::ex_units ? ItemScreen::nutrients
                                                            : ItemScreen::main;
    if (editor.current_field >= field_count(editor)) editor.current_field = static_cast<int16_t>(field_count(editor) - 1);
    draw_item_editor_frame(editor.screen);
    HelpShown& help = *editor.help_shown;
    bool& shown = editor.screen == ItemScreen::main       ? help.item_editor_main
                  : editor.screen == ItemScreen::ex_units ? help.item_editor_ex_units
                                                          : help.item_editor_nutrients;
    if (show_item_editor_help(editor.screen, shown)) draw_item_editor_frame(editor.screen);
    follow(PageMove{false, true, true, nullptr}, pass, current_line(editor));
}

// The field being typed: its editor, its page line, which field of which screen, and its text.
struct TypedItemField {
    ItemEditor& editor;
    ItemPageLine& line;
    int16_t field;
    bool side;  // a field of the nutrients screen's form
    char text[nutrient_text_longest > item_field_longest ? nutrient_text_longest : item_field_longest];
};

bool store_typed(TypedItemField& typed) {
    if (typed.side) return store_nutrient_field(typed.editor, typed.line, typed.field, typed.text);
    return store_item_field(typed.editor, typed.line, typed.field, typed.text);
}

// The typed text stored in its line as leaving the field stores it, for a program that ends in the field.
void apply_typed_item_field(void* owner) { store_typed(*static_cast<TypedItemField*>(owner)); }

// Edits the current field; returns the key that ended it, the field stored and its row shown again.
int edit_current_field(ItemEditor& editor, EditorPass& pass) {
    const bool side = on_nutrients(editor) && editor.current_field > 0;
    TypedItemField typed{editor, editor.page[current_line(editor)], editor.current_field, side, {}};
    FieldPlace place{};
    FieldType type = FieldType::words;
    bool leaves_line = false;
    if (side) {
        place = nutrient_field_place(editor.current_field);
        type = nutrient_field_type(editor.current_field);
        nutrient_field_text(typed.line, editor.current_field, typed.text);
    } else {
        const ItemField& field = item_field(fields_of_main(editor), editor.current_field);
        place = {screen_place(item_first_row + editor.cursor_row), field.screen_column, field.width};
        type = field.type;
        leaves_line = field.leaves_line;
        item_field_text(fields_of_main(editor), typed.line, editor.current_field, typed.text);
    }
    int key = edit_field(place, FieldEdit{typed.text, static_cast<int16_t>(sizeof typed.text), type,
                                          {apply_typed_item_field, &typed}});
    // A refused value keeps its reason on the message line until the next field is left.
    bool stored = store_typed(typed);
    if (stored && leaves_line) follow(PageMove{false, true, false, nullptr}, pass, current_line(editor));
    show_row(editor, editor.cursor_row);
    hide_cursor();
    if (stored || !side) clear_message_line();
    return key;
}

// Before the next field: the line left worked out and written, the page read again, the rows shown.
void prepare_pass(ItemEditor& editor, EditorPass& pass) {
    if (pass.line_left) {
        pass.line_left = false;
        if (editor.auto_calculate && pass.left_line < editor.page_lines && editor.page[pass.left_line].units_source_changed) {
            compute_exchange_units(editor, pass.left_line);
            // The question for a primary exchange unit may have changed the main screen's row too.
            int16_t row = static_cast<int16_t>(pass.left_line - editor.screen_top);
            if (row >= 0 && row < item_screen_rows) show_row(editor, row);
        }
        // The food left goes to disk with its index entry at once.
        if (editor.page_dirty) write_item_page(editor);
    }
    if (pass.read_page) {
        if (editor.page_dirty) write_item_page(editor);
        read_item_page(editor, editor.page_start);
        if (editor.page_lines == 0) {
            // An index that names records past the end of items.asc: back to the first page.
            show_message("At end of table...");
            place_page(editor, 0, 0, 0);
            read_item_page(editor, 0);
        }
        keep_cursor_on_page(editor);
        pass.read_page = false;
        pass.all_rows = true;
        editor.page_dirty = false;
    }
    if (pass.all_rows) {
        show_all_rows(editor);
        pass.all_rows = false;
    } else {
        show_row(editor, editor.cursor_row);
    }
}

// Leaves the editor as it was entered: the table's lock let go, the file closed. A change that could not be
// written is reported until a key is pressed.
ScreenEnd leave_editor(const ItemEditor& editor, ScreenEnd result) {
    if (editor.page_dirty) read_key();
    open_editor = nullptr;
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
    if (open_editor) table_unlock();
    open_editor = nullptr;
    close_item_file();
    hide_cursor();
    return screen_back;
}

// A function key that leaves for another function, or a document menu: go_on when the editor stays.
ScreenEnd switch_from_editor(ItemEditor& editor, EditorPass& pass, int key) {
    if (function_key_choice(key) == choice_none) {
        alarm();
        return screen_go_on;
    }
    finish_page(editor);
    ScreenEnd switched = switch_on_key(key);
    if (switched.ending != Ending::stay) return leave_editor(editor, switched);
    // The document menu may have changed items.asc (a recipe saved as a food) or closed it (a document
    // loaded): the table is opened again and the page read again before anything is typed over it.
    draw_editor(editor);
    if (open_item_file() != 0) {
        show_message("Can't open item file...");
        read_key();
        return leave_editor(editor, screen_back);
    }
    pass.read_page = true;
    pass.all_rows = true;
    return screen_go_on;
}

// The move a key asks for, or none for a key that is no move.
PageMove move_on_key(ItemEditor& editor, int key) {
    switch (key) {
        case key_up: return move_up(editor);
        case key_down: return move_down(editor);
        case key_page_up: return move_page_up(editor);
        case key_page_down: return move_page_down(editor);
        case key_ctrl_page_up: return move_first_row(editor);
        case key_ctrl_page_down: return move_last_row(editor);
        case key_ctrl_home: return move_table_start(editor);
        case key_ctrl_end: return move_last_food(editor);
        case key_f6: return move_to_free_records(editor);
        case key_f8:
        case key_shift_f8: {
            int16_t found = key == key_f8 ? locate_item_dialog() : locate_by_words("");
            if (found >= 0) return move_to_found(editor, found);
            return PageMove{false, false, false, nullptr};
        }
        default: return PageMove{false, false, false, nullptr};
    }
}

bool is_move_key(int key) {
    switch (key) {
        case key_up: case key_down: case key_page_up: case key_page_down: case key_ctrl_page_up:
        case key_ctrl_page_down: case key_ctrl_home: case key_ctrl_end: case key_f6: case key_f8:
        case key_shift_f8: return true;
        default: return false;
    }
}

// Acts on the key that ended a field: go_on, or how the editor was left.
ScreenEnd act_on_key(ItemEditor& editor, EditorPass& pass, int key) {
    const int16_t fields = field_count(editor);
    const int16_t line_before = current_line(editor);
    PageMove move{false, false, false, nullptr};
    if (is_move_key(key)) {
        move = move_on_key(editor, key);
    } else {
        switch (key) {
            case key_enter: break;
            case key_tab: editor.current_field = static_cast<int16_t>((editor.current_field + 1) % fields); break;
            case key_shift_tab:
                editor.current_field = static_cast<int16_t>(editor.current_field == 0 ? fields - 1 : editor.current_field - 1);
                break;
            case key_shift_f5:
                editor.auto_calculate = !editor.auto_calculate;
                show_auto_calculate_line(editor.auto_calculate);
                break;
            case key_f5: switch_screens(editor, pass); break;
            case key_f7: delete_current_item(editor, pass); break;
            case key_escape:
                finish_page(editor);
                return leave_editor(editor, screen_back);
            default: {
                ScreenEnd switched = switch_from_editor(editor, pass, key);
                if (switched.ending != Ending::go_on) return switched;
                break;
            }
        }
    }
    follow(move, pass, line_before);
    if (move.message) show_message(move.message);
    return screen_go_on;
}

// Takes the table and its index and reads the first page; the reason it could not as screen_back.
ScreenEnd open_editor_table(ItemEditor& editor) {
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    // The table is this program's while the editor is open, and its index is read as the disk has it now.
    TableLock lock = table_lock();
    if (lock == table_lock_busy) return leave_unopened(nullptr);
    if (lock == table_lock_no_table) return leave_unopened("Can't open item file...");
    open_editor = &editor;
    if (load_index() != 0) return leave_unopened(nullptr);
    if (!index_loaded) return leave_unopened("Can't open item index...");
    if (index_count < 0) return leave_unopened("Item index is empty...");
    if (open_item_file() != 0) return leave_unopened(nullptr);  // its reason stands

    hide_cursor();
    read_item_page(editor, 0);
    if (editor.page_lines == 0) return leave_unopened("Can't read item file...");
    return screen_go_on;
}

}  // namespace

void item_editor_keep_work() {
    // As on leaving: the current line's exchange units made from its values, then the page written.
    if (open_editor) finish_page(*open_editor);
}

void item_editor_show_table_again() {
    if (!open_editor) return;
    ItemEditor& editor = *open_editor;
    read_item_page(editor, editor.page_start);
    keep_cursor_on_page(editor);
    show_all_rows(editor);
}

void item_editor_reset() {
    open_editor = nullptr;
}

ScreenEnd item_table_editor(const ExchangeValuesRead& values, HelpShown& help_shown) {
    ItemEditor editor;
    editor.help_shown = &help_shown;
    editor.values = values.values;
    editor.values_refused = values.source == ExchangeValuesSource::refused;
    std::memcpy(editor.values_refusal, values.message, sizeof editor.values_refusal);
    ScreenEnd opened = open_editor_table(editor);
    if (opened.ending != Ending::go_on) return opened;
    draw_editor(editor);
    if (show_item_editor_help(ItemScreen::main, help_shown.item_editor_main)) draw_editor(editor);

    EditorPass pass;
    for (;;) {
        prepare_pass(editor, pass);
        int key = edit_current_field(editor, pass);
        ScreenEnd result = act_on_key(editor, pass, key);
        if (result.ending != Ending::go_on) return result;
    }
}
