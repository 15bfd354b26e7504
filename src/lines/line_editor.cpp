// The line editor's loop over the grid of lines: the fields, the edits applied and the keys acted on.
#include "lines/line_editor.h"

#include <cstring>
#include <optional>

#include "documents/switching.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/number_text.h"
#include "fooditems/screen/similar_names.h"
#include "fooditems/screen/word_search_box.h"
#include "lines/line_grid.h"
#include "lines/line_quantity.h"
#include "lines/meal_frames.h"
#include "lines/measure_conversion.h"
#include "nutrition/pfc_display.h"
#include "plan/meal_lines.h"
#include "plan/quantity_text.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// What the loop is working on.
struct LineEditor {
    LineEditorSettings settings;
    GridPlace place;
    char name_text[21];
    char quantity_text[quantity_field_width + 6];
    bool quantity_typed;  // a key changed the quantity's text: it is applied, whatever it reads
    bool line_values;     // the grid's right-hand columns show each line's values, not its measure's
};

int16_t current_line(const LineEditor& editor) { return grid_place_line(editor.place); }
MealEntry& current_entry(const LineEditor& editor) { return *editor.settings.lines.lines[current_line(editor)]; }

void lines_changed(const LineEditor& editor) {
    editor.settings.mark_changed();
    editor.settings.compute_totals(editor.settings.context);
}

// Row 8: the current line's name and its values of one measure.
void show_line_detail(const LineEditor& editor) {
    const MealEntry& entry = current_entry(editor);
    char name[grid_name_width + 1];
    pad_right(grid_name_width, entry.name, name);
    put_text(name, meal_detail_row, grid_name_column, 0, attribute_body,
             static_cast<int16_t>(grid_name_column + grid_name_width - 1));
    show_entry_values(*editor.settings.display_form, meal_detail_row, meal_value_column, entry);
}

void show_current_grid_line(const LineEditor& editor, int16_t row) {
    const MealEntry& entry = *editor.settings.lines.lines[editor.place.top + row];
    if (editor.line_values)
        show_grid_line_values(row, entry, *editor.settings.display_form);
    else
        show_grid_line(row, entry);
}

void show_current_grid_frame(const LineEditor& editor) {
    if (editor.line_values)
        show_grid_values_frame(*editor.settings.display_form);
    else
        show_grid_frame();
}

// Everything that changes with the lines; the loop draws it all every turn.
void show_lines_state(const LineEditor& editor) {
    editor.settings.show_totals(editor.settings.context, *editor.settings.display_form);
    show_line_detail(editor);
    for (int16_t row = 0; row < grid_rows; ++row) show_current_grid_line(editor, row);
}

// The current line named `name`: the food found with quantity 0 (the food the line held already keeps
// its quantity), or the name alone and the message.
void name_line(LineEditor& editor, const char* name, const std::optional<MealEntry>& food) {
    MealEntry& entry = current_entry(editor);
    if (food) {
        int16_t quantity = holds_food(entry, *food) ? entry.quantity : 0;
        store_food(&entry, *food);
        entry.quantity = quantity;
    } else {
        clear_meal_entry(&entry);
        // The name is cut to the line's field.
        size_t length = std::strlen(name);
        if (length > sizeof entry.name - 1) length = sizeof entry.name - 1;
        std::memcpy(entry.name, name, length);
        entry.name[length] = '\0';
        show_message(item_not_found_message);
    }
    lines_changed(editor);
}

// A name typed in the name column, applied to the current line: a blanked line above the last is
// deleted, another name is looked up in the food table.
void apply_name_text(LineEditor& editor) {
    const int16_t line = current_line(editor);
    if ((editor.name_text[0] == '\0' || editor.name_text[0] == ' ') && line < *editor.settings.lines.last_line) {
        delete_list_line(editor.settings.lines, line);
        lines_changed(editor);
        return;
    }
    if (item_names_equal(editor.name_text, current_entry(editor).name)) return;
    trim_trailing_blanks(editor.name_text);
    name_line(editor, editor.name_text, look_up_food(editor.name_text));
}

// A quantity shown with one decimal and not typed over keeps its hundredths.
void apply_quantity_text(LineEditor& editor, bool report) {
    if (!editor.quantity_typed) return;
    editor.quantity_typed = false;
    if (apply_line_quantity(current_entry(editor), editor.quantity_text, report) == TypedLineQuantity::changed)
        lines_changed(editor);
}

// The text of the field being typed, applied to the current line however the field ends (or the program
// ends in it).
void apply_typed_text(void* owner) {
    LineEditor& editor = *static_cast<LineEditor*>(owner);
    if (editor.place.column == 0)
        apply_name_text(editor);
    else
        apply_quantity_text(editor, false);
}

// A quantity the conversion box came to, on the current line.
void take_quantity(void* owner, int16_t quantity) {
    LineEditor& editor = *static_cast<LineEditor*>(owner);
    current_entry(editor).quantity = quantity;
    lines_changed(editor);
}

// F8 and SHIFT F8: a name chosen from the similar names, or from the foods found by the words of the
// name, replaces the current line's.
void choose_name(LineEditor& editor, int16_t (*choose)(char* name)) {
    if (editor.place.column == 1) {
        std::memcpy(editor.name_text, current_entry(editor).name, sizeof current_entry(editor).name);
        editor.name_text[sizeof editor.name_text - 1] = '\0';
    }
    int16_t position = choose(editor.name_text);
    if (position == -1) return;
    editor.place.column = 0;
    trim_trailing_blanks(editor.name_text);
    // The food is the one chosen at `position`, not the first of its name.
    std::optional<MealEntry> food;
    if (find_item(editor.name_text, position) == 0) food = current_item;
    name_line(editor, editor.name_text, food);
}

// Acts on the key that ended the field: go_on, back for ESC, or switch_to the MainChoice to leave for.
ScreenEnd act_on_key(LineEditor& editor, int key) {
    const LineEditorSettings& settings = editor.settings;
    switch (key) {
        case key_tab:
        case key_shift_tab: editor.place.column = static_cast<int16_t>(1 - editor.place.column); return screen_go_on;
        case key_enter: return screen_go_on;
        case key_escape: return screen_back;
        case key_f5:
            *settings.display_form = other_form(*settings.display_form);
            settings.draw_frame(settings.context, *settings.display_form);
            show_current_grid_frame(editor);
            return screen_go_on;
        case key_shift_f5:
            editor.line_values = !editor.line_values;
            show_current_grid_frame(editor);
            return screen_go_on;
        case key_shift_f6:
            show_nutrient_box(settings.lines, current_line(editor), settings.nutrient_scope(settings.context));
            return screen_go_on;
        case key_f6: {
            if (!line_has_food(current_entry(editor))) {
                alarm();
                show_message(no_conversion_message);
                return screen_go_on;
            }
            int ending_key = 0;
            int16_t quantity = measure_conversion(current_entry(editor), &ending_key, {take_quantity, &editor});
            if (quantity == -1) return screen_go_on;
            take_quantity(&editor, quantity);
            show_lines_state(editor);
            // The key that ended the amount is acted on as if it had been pressed here.
            return ending_key == 0 ? screen_go_on : act_on_key(editor, ending_key);
        }
        case key_f7:
            if (current_line(editor) < *settings.lines.last_line) {
                delete_list_line(editor.settings.lines, current_line(editor));
                lines_changed(editor);
            }
            return screen_go_on;
        case key_f8: choose_name(editor, similar_names); return screen_go_on;
        case key_shift_f8: choose_name(editor, word_search_box); return screen_go_on;
        default: break;
    }
    int16_t moved = grid_move(editor.place, key, *settings.lines.last_line);
    if (moved == grid_at_top) show_message("At top of item list...");
    if (moved == grid_full) show_message(settings.limit_message);
    if (moved != grid_not_a_move) return screen_go_on;
    if (settings.before_switch) settings.before_switch();
    ScreenEnd switched = switch_on_key(key);
    if (switched.ending == Ending::stay) {
        // The document menu may have saved the document under another name.
        settings.draw_frame(settings.context, *settings.display_form);
        show_current_grid_frame(editor);
        return screen_go_on;
    }
    return switched;
}

}  // namespace

ScreenEnd line_editor(const LineEditorSettings& settings) {
    LineEditor editor{};
    editor.settings = settings;
    hide_cursor();
    settings.draw_frame(settings.context, *settings.display_form);
    show_grid_frame();
    if (!*settings.help_shown) {
        show_item_list_help_once(*settings.help_shown);
        show_grid_frame();
    }
    settings.compute_totals(settings.context);
    for (;;) {
        show_lines_state(editor);
        const MealEntry& entry = current_entry(editor);
        std::memcpy(editor.name_text, entry.name, sizeof entry.name);
        editor.name_text[sizeof editor.name_text - 1] = '\0';
        format_short(static_cast<uint16_t>(entry.quantity), editor.quantity_text);
        drop_leading_zeros(editor.quantity_text);
        editor.quantity_typed = false;
        const int16_t row = screen_place(grid_first_row + editor.place.row);
        const FieldApply apply{apply_typed_text, &editor};
        int key = editor.place.column == 0
                      ? edit_field({row, grid_name_column, grid_name_width}, editor.name_text, FieldType::item_name, apply)
                      : edit_field({row, grid_quantity_column, quantity_field_width},
                                   FieldEdit{editor.quantity_text, sizeof editor.quantity_text, FieldType::quantity,
                                             apply, &editor.quantity_typed});
        hide_cursor();
        clear_message_line();
        if (editor.place.column == 0)
            apply_name_text(editor);
        else
            apply_quantity_text(editor, true);
        show_current_grid_line(editor, editor.place.row);
        ScreenEnd result = act_on_key(editor, key);
        if (result.ending != Ending::go_on) return result;
    }
}
