// The meal screen: a meal's plan and actual values over the grid of its lines, and the grid loop.
#include "menu/menu_screen.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "documents/documents.h"
#include "documents/main_choice.h"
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
#include "menu/meal_choice.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "plan/entry_blocks.h"
#include "plan/line_list.h"
#include "plan/meal_lines.h"
#include "plan/menu_totals.h"
#include "plan/quantity_text.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/frame.h"
#include "screen/help_box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// Set once the meal screen's help box has been shown; it stays set for the run.
bool meal_screen_help_shown = false;

// What the grid loop is working on.
struct MealGrid {
    int16_t meal;
    GridPlace place;
    char name_text[20];
    char quantity_text[10];
    char quantity_shown[10];  // the quantity's text as the field was given it
};

int16_t grid_line(const MealGrid& grid) { return grid_place_line(grid.place); }
MealEntry& grid_entry(const MealGrid& grid) { return *entry_blocks[grid_line(grid)][grid.meal]; }

void mark_menu_changed() { documents[kind_menu].changed = 1; }

// Rows 2-11 for the meal, with its planned calories.
void show_meal_header(int16_t meal) {
    show_meal_frame(meal);
    show_calories(meal_plan_calories(meal), meal_calories_row, 22, 30);
}

void show_actual_values(const MealGrid& grid) {
    show_calories(actual_calories, meal_calories_row, 39, 43);
    if (pfc_display)
        show_pfc_cells(meal_actual_row, meal_value_column, actual_pfc_grams[grid.meal]);
    else
        show_exchange_cells(meal_actual_row, meal_value_column, actual_exchange_units[grid.meal]);
}

void show_line_detail(const MealGrid& grid) {
    const MealEntry& entry = grid_entry(grid);
    char name[24];
    pad_right(grid_name_width, entry.name, name);
    put_text(name, meal_detail_row, grid_name_column, 0, attribute_body, screen_last_column);
    show_entry_values(meal_detail_row, meal_value_column, entry);
}

void show_grid_lines(const MealGrid& grid) {
    for (int16_t row = 0; row < grid_rows; ++row)
        show_grid_line(row, *entry_blocks[grid.place.top + row][grid.meal]);
}

// Everything that changes with the lines; the grid loop draws it all every turn.
void show_meal_state(const MealGrid& grid) {
    show_actual_values(grid);
    show_line_detail(grid);
    show_grid_lines(grid);
}

// The line named `name`, looked up: the table's food with quantity 0, or the name alone and the message.
void name_line(MealGrid& grid, const char* name, const std::optional<MealEntry>& food) {
    MealEntry& entry = grid_entry(grid);
    if (food) {
        store_food(&entry, *food);
    } else {
        clear_meal_entry(&entry);
        std::snprintf(entry.name, sizeof entry.name, "%s", name);
        show_message(item_not_found_message);
    }
    compute_meal_totals(grid.meal);
}

// The edited text of the current field, applied to the line before the key is acted on.
void apply_edited_text(MealGrid& grid) {
    const int16_t line = grid_line(grid);
    MealEntry& entry = grid_entry(grid);
    if (grid.place.column == 1) {
        // A quantity shown with one decimal and left as it was keeps its hundredths.
        if (std::strcmp(grid.quantity_text, grid.quantity_shown) == 0) return;
        bool held = false;
        int16_t quantity = parse_quantity(grid.quantity_text, held);
        if (held) alarm();
        if (quantity != entry.quantity) {
            mark_menu_changed();
            entry.quantity = quantity;
            compute_meal_totals(grid.meal);
        }
        return;
    }
    if ((grid.name_text[0] == '\0' || grid.name_text[0] == ' ') && line < last_line[grid.meal]) {
        LineList lines = meal_line_list(grid.meal);
        delete_list_line(lines, line);
        mark_menu_changed();
        compute_meal_totals(grid.meal);
        return;
    }
    if (item_names_equal(grid.name_text, entry.name)) return;
    mark_menu_changed();
    trim_trailing_blanks(grid.name_text);
    name_line(grid, grid.name_text, look_up_food(grid.name_text));
}

// F8 and SHIFT F8: a name chosen from the similar names, or from the foods found by words, replaces the
// line's.
void choose_name(MealGrid& grid, int16_t (*choose)(char* name)) {
    if (grid.place.column == 1) std::snprintf(grid.name_text, sizeof grid.name_text, "%s", grid_entry(grid).name);
    int16_t position = choose(grid.name_text);
    if (position == -1) return;
    grid.place.column = 0;
    mark_menu_changed();
    std::optional<MealEntry> food;
    if (find_item(grid.name_text, position) == 0) food = current_item;
    trim_trailing_blanks(grid.name_text);
    name_line(grid, grid.name_text, food);
}

// Acts on the key that ended the field. Returns -3 to go on, -2 for ESC, else the MainChoice to leave for.
constexpr int16_t grid_go_on = -3;
constexpr int16_t grid_back_to_meals = -2;

int16_t act_on_key(MealGrid& grid, int16_t key) {
    switch (key) {
        case key_tab:
        case scan_shift_tab: grid.place.column = static_cast<int16_t>(1 - grid.place.column); return grid_go_on;
        case key_enter: return grid_go_on;
        case key_escape: return grid_back_to_meals;
        case scan_f5:
            pfc_display = pfc_display ? 0 : 1;
            show_meal_header(grid.meal);
            return grid_go_on;
        case scan_f6: {
            int16_t ending_key = 0;
            int16_t quantity = measure_conversion(grid_entry(grid).measure, &ending_key);
            if (quantity == -1) return grid_go_on;
            mark_menu_changed();
            grid_entry(grid).quantity = quantity;
            compute_meal_totals(grid.meal);
            // The key that ended the amount is acted on as if it had been pressed here.
            return act_on_key(grid, ending_key);
        }
        case scan_f7:
            if (grid_line(grid) < last_line[grid.meal]) {
                LineList lines = meal_line_list(grid.meal);
                delete_list_line(lines, grid_line(grid));
                mark_menu_changed();
                compute_meal_totals(grid.meal);
            }
            return grid_go_on;
        case scan_f8: choose_name(grid, similar_names); return grid_go_on;
        case scan_shift_f8: choose_name(grid, word_search_box); return grid_go_on;
        default: break;
    }
    int16_t moved = grid_move(grid.place, key, last_line[grid.meal]);
    if (moved == grid_at_top) show_message("At top of item list...");
    if (moved == grid_full) show_message("Max of 50 items/meal...");
    if (moved != grid_not_a_move) return grid_go_on;
    int16_t switched = switch_on_key(key);
    if (switched == switch_stay) {
        show_meal_header(grid.meal);
        show_grid_frame();
        return grid_go_on;
    }
    return switched;
}

// The meal screen until ESC (grid_back_to_meals) or a function key that leaves (its MainChoice).
int16_t plan_meal(int16_t meal) {
    hide_cursor();
    show_meal_header(meal);
    show_grid_frame();
    if (!meal_screen_help_shown) {
        show_help_once(item_list_help, meal_screen_help_shown);
        show_grid_frame();
    }
    MealGrid grid{};
    grid.meal = meal;
    compute_meal_totals(meal);
    for (;;) {
        show_meal_state(grid);
        MealEntry& entry = grid_entry(grid);
        std::snprintf(grid.name_text, sizeof grid.name_text, "%s", entry.name);
        format_short(static_cast<uint16_t>(entry.quantity), grid.quantity_text);
        if (grid.quantity_text[0] == ' ') grid.quantity_text[0] = '\0';
        drop_leading_zeros(grid.quantity_text);
        std::memcpy(grid.quantity_shown, grid.quantity_text, sizeof grid.quantity_shown);
        const int16_t screen_row = static_cast<int16_t>(grid_first_row + grid.place.row);
        int16_t key = grid.place.column == 0
                          ? edit_field(screen_row, grid_name_column, grid_name_width, field_item_name, grid.name_text)
                          : edit_field(screen_row, grid_quantity_column, grid_quantity_width, 'f', grid.quantity_text);
        hide_cursor();
        clear_message_line();
        apply_edited_text(grid);
        int16_t result = act_on_key(grid, key);
        if (result != grid_go_on) return result;
    }
}

}  // namespace

void menu_screen_reset() {
    meal_choice_help_shown = false;
    meal_screen_help_shown = false;
}

int16_t menu_screen() {
    show_title_bar();
    show_key_bar(key_bar_labels, 6, choice_menu);
    open_item_file();
    hide_cursor();
    int16_t meal = 0;
    int16_t result = -1;
    for (;;) {
        meal = meal_choice(meal);
        if (meal == -1) break;
        if (meal > 6) {
            result = static_cast<int16_t>(meal - 10);
            break;
        }
        int16_t left = plan_meal(meal);
        if (left >= 0) {
            result = left;
            break;
        }
    }
    close_item_file();
    hide_cursor();
    return result;
}
