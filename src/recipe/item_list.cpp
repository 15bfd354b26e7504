// The item list loop of the recipe screen.
#include "recipe/item_list.h"

#include <cstring>

#include "documents/switching.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/number_text.h"
#include "fooditems/screen/similar_names.h"
#include "fooditems/screen/word_search_box.h"
#include "lines/line_editor.h"
#include "lines/line_grid.h"
#include "lines/meal_frames.h"
#include "lines/measure_conversion.h"
#include "nutrition/pfc_display.h"
#include "plan/line_list.h"
#include "plan/meal_lines.h"
#include "plan/quantity_text.h"
#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "plan/recipe_totals.h"
#include "plan/serving_item.h"
#include "recipe/compare_meal.h"
#include "recipe/recipe_view.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/help_box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

bool recipe_item_help_shown = false;

namespace {

// The cursor of the list and the two edit buffers.
struct ItemListState {
    GridPlace place;
    char name_text[21];
    char quantity_text[10];
    char quantity_shown[10];  // the quantity's text as the field was given it
};

int16_t current_line(const ItemListState& state) { return grid_place_line(state.place); }

void show_everything(const ItemListState& state) {
    show_recipe_totals();
    show_recipe_detail(current_line(state));
    show_recipe_rows(state.place.top);
}

void recipe_line_changed() {
    recipe_changed();
    compute_recipe_totals();
}

// The line takes the food found from `position`, or keeps `name` with no values and says so.
void take_food(int16_t line, const char* name, int16_t position) {
    if (position != -1 && find_item(name, position) == 0) {
        store_food(&recipe_lines[line], current_item);
        return;
    }
    clear_meal_entry(&recipe_lines[line]);
    // The name is cut to the line's field.
    char* field = recipe_lines[line].name;
    size_t length = std::strlen(name);
    if (length > sizeof recipe_lines[line].name - 1) length = sizeof recipe_lines[line].name - 1;
    std::memcpy(field, name, length);
    field[length] = '\0';
    show_message(item_not_found_message);
}

void apply_name(ItemListState& state) {
    int16_t line = current_line(state);
    if ((state.name_text[0] == '\0' || state.name_text[0] == ' ') && line < recipe_last_line) {
        LineList lines = recipe_line_list();
        delete_list_line(lines, line);
        recipe_line_changed();
        return;
    }
    if (item_names_equal(state.name_text, recipe_lines[line].name)) return;
    trim_trailing_blanks(state.name_text);
    take_food(line, state.name_text, index_lookup(state.name_text));
    recipe_line_changed();
}

void apply_quantity(ItemListState& state) {
    MealEntry& entry = recipe_lines[current_line(state)];
    // A quantity shown with one decimal and left as it was keeps its hundredths.
    if (std::strcmp(state.quantity_text, state.quantity_shown) == 0) return;
    bool held = false;
    int16_t quantity = parse_quantity(state.quantity_text, held);
    if (held) alarm();
    if (quantity == entry.quantity) return;
    entry.quantity = quantity;
    recipe_line_changed();
}

enum class KeyOutcome { stay, back, leave };

// Acts on the key that ended a field; `leave_with` receives the choice to leave with.
KeyOutcome act_on_key(ItemListState& state, int16_t key, int16_t& leave_with) {
    for (;;) {
        int16_t line = current_line(state);
        switch (key) {
            case key_tab:
            case scan_shift_tab:
                state.place.column = static_cast<int16_t>(1 - state.place.column);
                return KeyOutcome::stay;
            case key_enter:
                return KeyOutcome::stay;
            case key_escape:
                return KeyOutcome::back;
            case scan_f5:
                pfc_display = static_cast<int16_t>(1 - pfc_display);
                draw_recipe_screen(compare_meal);
                return KeyOutcome::stay;
            case scan_f6: {
                int16_t ending = 0;
                int16_t quantity = measure_conversion(recipe_lines[line].measure, &ending);
                if (quantity == -1) return KeyOutcome::stay;
                recipe_lines[line].quantity = quantity;
                recipe_line_changed();
                show_everything(state);
                if (ending == 0) return KeyOutcome::stay;
                key = ending;
                continue;
            }
            case scan_f7:
                if (line < recipe_last_line) {
                    LineList lines = recipe_line_list();
                    delete_list_line(lines, line);
                    recipe_line_changed();
                }
                return KeyOutcome::stay;
            case scan_f8:
            case scan_shift_f8: {
                if (state.place.column == 1) {
                    std::memcpy(state.name_text, recipe_lines[line].name, sizeof recipe_lines[line].name);
                    state.name_text[sizeof state.name_text - 1] = '\0';
                }
                int16_t position = key == scan_f8 ? similar_names(state.name_text) : word_search_box(state.name_text);
                if (position == -1) return KeyOutcome::stay;
                state.place.column = 0;
                trim_trailing_blanks(state.name_text);
                take_food(line, state.name_text, position);
                recipe_line_changed();
                return KeyOutcome::stay;
            }
            default:
                break;
        }
        int16_t moved = grid_move(state.place, key, recipe_last_line);
        if (moved == grid_at_top) show_message("At top of item list...");
        if (moved == grid_full) show_message("Max of 50 items/recipe..");
        if (moved != grid_not_a_move) return KeyOutcome::stay;

        build_serving_item(recipe_name());
        int16_t switched = switch_on_key(key);
        if (switched == switch_stay) {
            // The document menu may have saved the recipe under another name.
            draw_recipe_screen(compare_meal);
            show_grid_frame();
            return KeyOutcome::stay;
        }
        leave_with = switched;
        return KeyOutcome::leave;
    }
}

}  // namespace

int16_t item_list() {
    ItemListState state{};
    hide_cursor();
    draw_recipe_screen(compare_meal);
    show_grid_frame();
    if (!recipe_item_help_shown) {
        show_help_once(item_list_help, recipe_item_help_shown);
        show_grid_frame();
    }
    compute_recipe_totals();
    for (;;) {
        show_everything(state);
        int16_t line = current_line(state);
        std::memcpy(state.name_text, recipe_lines[line].name, sizeof recipe_lines[line].name);
        state.name_text[sizeof state.name_text - 1] = '\0';
        format_short(static_cast<uint16_t>(recipe_lines[line].quantity), state.quantity_text);
        drop_leading_zeros(state.quantity_text);
        std::memcpy(state.quantity_shown, state.quantity_text, sizeof state.quantity_shown);
        int16_t row = static_cast<int16_t>(grid_first_row + state.place.row);
        int16_t key = state.place.column == 0
                          ? edit_field(row, grid_name_column, grid_name_width, field_item_name, state.name_text)
                          : edit_field(row, grid_quantity_column, grid_quantity_width, 'f', state.quantity_text);
        hide_cursor();
        clear_message_line();
        if (state.place.column == 0)
            apply_name(state);
        else
            apply_quantity(state);
        show_grid_line(state.place.row, recipe_lines[current_line(state)]);
        int16_t leave_with = item_list_back;
        KeyOutcome outcome = act_on_key(state, key, leave_with);
        if (outcome == KeyOutcome::back) return item_list_back;
        if (outcome == KeyOutcome::leave) return leave_with;
    }
}

void item_list_reset() { recipe_item_help_shown = false; }
