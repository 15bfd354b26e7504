// The word search box: a field of words above the list of the foods found, each with its measure and
// its calories per measure.
#include "fooditems/screen/word_search_box.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_record.h"
#include "fooditems/meal_entry.h"
#include "fooditems/number_text.h"
#include "fooditems/word_search.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// A double frame on rows 2-22 from column 36, with the row above and the column beside it; the prompt
// line below it is saved too, as its prompts take it (the item editor keeps a line of its own there).
constexpr PopUp search_box = pop_up_with_margin({2, 36, prompt_row - 1, screen_last_column}, 1);
constexpr ScreenRect box = search_box.box;
constexpr ScreenRect prompt_saved = {prompt_row, 0, prompt_row, screen_last_column};
constexpr int16_t words_row = 3;
constexpr int16_t words_label_column = 38;
constexpr int16_t words_column = 45;
constexpr int16_t words_width = 33;
constexpr int16_t heads_row = 4;
constexpr int16_t held_row = heads_row;  // while the words are typed; the list's heads take it after
constexpr int16_t held_label_column = 38;
constexpr int16_t first_food_row = 5;
constexpr int16_t page_rows = 17;
constexpr int16_t name_column = 38;
constexpr int16_t measure_column = 58;
constexpr int16_t calories_column = 66;
constexpr int16_t calories_width = 8;
constexpr int16_t food_last_column = calories_column + calories_width - 1;

const char* const words_prompt = "Type words of the food's name in any order, CR to search, ESC to exit";
const char* const held_label = "CR alone: ";
const char* const list_prompt = "↑↓ PgUp PgDn Home End, CR to take the food, TAB for other words, ESC to exit";
const char* const nothing_found = "No food name holds those words: try fewer words, or their beginnings";

struct FoodList {
    int16_t found[index_capacity];  // the index positions of the foods found, best first
    int16_t count;
    int16_t top;       // the result shown on the first row
    int16_t selected;  // the result chosen so far
};

// The result `number` on its row: name, measure and calories per measure, blank-filled.
void show_food(const FoodList& list, int16_t number, uint16_t attribute) {
    if (number < list.top || number >= list.top + page_rows) return;
    const int16_t row = static_cast<int16_t>(first_food_row + number - list.top);
    char line[food_last_column - name_column + 2];
    std::memset(line, ' ', sizeof line - 1);
    line[sizeof line - 1] = '\0';
    char record[item_record_length + 1];
    if (number < list.count && read_item_record(item_file, index_records[list.found[number]], record) == 0) {
        MealEntry entry{};
        item_record_to_entry(record, &entry);
        std::memcpy(line, entry.name, std::strlen(entry.name));
        std::memcpy(line + (measure_column - name_column), entry.measure, std::strlen(entry.measure));
        char calories[16];
        format_number(entry.calories, calories);
        char right[calories_width + 1];
        pad_left(calories_width, calories, right);
        std::memcpy(line + (calories_column - name_column), right, calories_width);
    }
    put_text(line, row, name_column, 0, attribute, food_last_column);
}

// Goes through all 17 rows even when fewer results remain, as show_food blanks the rest.
void show_page(const FoodList& list) {
    for (int16_t number = list.top; number < list.top + page_rows; ++number) show_food(list, number, attribute_box);
}

// Moves the selection to `number`, kept within the results, and the page with it.
void select_food(FoodList& list, int number) {
    if (number < 0) number = 0;
    // The list must hold at least one result: with a count of 0 this limit would select -1.
    if (number > list.count - 1) number = list.count - 1;
    list.selected = static_cast<int16_t>(number);
    int16_t top = list.top;
    if (list.selected < top) top = list.selected;
    // A step below the page scrolls by one row: top 0 and selection 17 give top 17 - 17 + 1 = 1.
    if (list.selected >= top + page_rows) top = static_cast<int16_t>(list.selected - page_rows + 1);
    if (top != list.top) {
        list.top = top;
        show_page(list);
    }
}

// Wipes the heads and the foods inside the frame; the words row above them stays.
void clear_list() {
    fill_rect(heads_row, static_cast<int16_t>(box.left + 1), static_cast<int16_t>(box.bottom - 1),
              static_cast<int16_t>(box.right - 1), attribute_box);
}

// Picks a food from the list; its result number, -1 for ESC, -2 to change the words.
int16_t choose_food(FoodList& list) {
    put_text("Food name", heads_row, name_column, 0, attribute_box, screen_last_column);
    put_text("Measure", heads_row, measure_column, 0, attribute_box, screen_last_column);
    put_text("Calories", heads_row, calories_column, 0, attribute_box, screen_last_column);
    show_page(list);
    clear_prompt_line();
    // This prompt holds arrows, so it goes through cp437 first; words_prompt is plain ASCII and
    // does not need it.
    put_text(cp437(list_prompt), prompt_row, 1, 0, attribute_field, screen_last_column);
    for (;;) {
        // The highlight lasts only while a key is awaited. The row is drawn plain again before the
        // key is acted on, so a moved selection leaves no highlighted row behind.
        show_food(list, list.selected, attribute_highlight);
        int key = read_key();
        show_food(list, list.selected, attribute_box);
        clear_message_line();
        switch (key) {
        case key_up: select_food(list, list.selected - 1); break;
        case key_down: select_food(list, list.selected + 1); break;
        case key_page_up:
            // A top within the first 17 results goes to 0: with top 10 and 12 selected, both end
            // at 0, as select_food lifts -5 to 0.
            list.top = static_cast<int16_t>(list.top > page_rows ? list.top - page_rows : 0);
            show_page(list);
            select_food(list, list.selected - page_rows);
            break;
        case key_page_down:
            // The page moves before the selection, which so keeps its row: of 40 results, top 0
            // with 3 selected becomes top 17 with 20. On the last page the top stays and the
            // selection goes to the last result, from 37 to 39.
            if (list.top + page_rows < list.count) {
                list.top = static_cast<int16_t>(list.top + page_rows);
                show_page(list);
            }
            select_food(list, list.selected + page_rows);
            break;
        case key_home: select_food(list, 0); break;
        case key_end: select_food(list, list.count - 1); break;
        case key_enter: return list.selected;
        case key_escape: return -1;
        case key_tab:
        case key_shift_tab:
        case key_backspace: return -2;
        default: alarm(); break;
        }
    }
}

void show_words_file_message() {
    char message[80];
    words_file_message(message, sizeof message);
    if (message[0] != '\0') show_message(message);
}

// The words the box was opened with, shown under the empty field: ENTER on the empty field searches them.
void show_held_words(const char* held) {
    if (held[0] == '\0') return;
    put_text(held_label, held_row, held_label_column, 0, attribute_box, screen_last_column);
    put_text(held, held_row, static_cast<int16_t>(held_label_column + std::strlen(held_label)), 0, attribute_box,
             static_cast<int16_t>(box.right - 1));
}

// Searches `words` and lets the user choose: the chosen index position, -1 for ESC, -2 to type again.
int16_t search_and_choose(const char* words) {
    FoodList list{};
    list.count = word_search(food_table, words, list.found, index_capacity);
    if (list.count == 0) {
        show_message(nothing_found);
        return -2;
    }
    int16_t chosen = choose_food(list);
    clear_list();
    return chosen < 0 ? chosen : list.found[chosen];
}

}  // namespace

int16_t word_search_box(char* name) {
    uint8_t under[rect_bytes(search_box.under)];
    uint8_t prompt[rect_bytes(prompt_saved)];
    save_rect(prompt_saved, prompt);
    open_pop_up(search_box, under);
    fill_rect(box.top, search_box.under.left, box.bottom, search_box.under.left, attribute_box);
    put_text("Words:", words_row, words_label_column, 0, attribute_box, screen_last_column);
    show_words_file_message();

    // The field opens empty, so that what is typed replaces the words held, never leaving their tail.
    char held[words_width + 1];
    const size_t held_length = strnlen(name, words_width);
    std::memcpy(held, name, held_length);
    held[held_length] = '\0';
    for (size_t length = held_length; length > 0 && held[length - 1] == ' ';) held[--length] = '\0';
    char words[words_width + 1] = "";
    int16_t result = -1;
    for (bool searching = true; searching;) {
        clear_prompt_line();
        put_text(words_prompt, prompt_row, 1, 0, attribute_field, screen_last_column);
        if (words[0] == '\0') show_held_words(held);
        int16_t key = edit_field({words_row, words_column, words_width}, words, FieldType::item_name);
        hide_cursor();
        if (key == key_escape) break;
        if (key != key_enter) {
            alarm();
            continue;
        }
        clear_list();
        const char* searched = words[std::strspn(words, " ")] == '\0' ? held : words;
        const int16_t chosen = search_and_choose(searched);
        if (chosen == -1) break;
        if (chosen < 0) continue;
        read_item_name(name, chosen);
        result = chosen;
        searching = false;
    }
    close_pop_up(search_box, under);
    restore_rect(prompt_saved, prompt);
    return result;
}

void load_words_for_search() {
    load_words_file();
    show_words_file_message();
}
