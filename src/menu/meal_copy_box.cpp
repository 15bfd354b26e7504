// The copy box of the meal choice screen: the source meal chosen, from this menu or a saved one.
#include "menu/meal_copy_box.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "documents/document_files.h"
#include "documents/document_kinds.h"
#include "documents/document_names.h"
#include "documents/documents.h"
#include "nutrition/exchange_groups.h"
#include "plan/line_list.h"
#include "plan/meal_copy.h"
#include "plan/meal_labels.h"
#include "plan/file_quantities.h"
#include "plan/menu_file.h"
#include "plan/menu_totals.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// Lets the user pick a source meal in a pop-up and adds its foods to the meal given. The source is
// another meal of the current menu or, after O, a meal of a saved menu read into a static buffer;
// both end up in the same list of lines. ENTER gathers that list, appends it, reports the outcome
// and closes the box. The box is opened and closed with the same buffer for the screen beneath, so
// the loop leaves by its flag and not by returning.
constexpr PopUp copy_box = pop_up({8, 12, 15, 67}, 1);
constexpr int16_t source_row = 11;
constexpr int16_t source_menu_column = 24;
constexpr int16_t source_meal_column = 45;

// The copy box: the meal copied into, and the source chosen so far.
struct CopyBox {
    int16_t meal;
    int16_t source_meal;
    bool from_file;  // a meal of the saved menu copy_name, read into `file`
    char copy_name[document_name_room];
};

void show_copy_box(const CopyBox& box) {
    // Inside the frame, drawn afresh as the source changes.
    fill_rect(9, 13, 14, 66, attribute_box);
    char text[80];
    // The meal's label without the blanks that pad it to 9 characters.
    const char* label = meal_labels[box.meal];
    int length = static_cast<int>(std::strlen(label));
    while (length > 0 && label[length - 1] == ' ') --length;
    std::snprintf(text, sizeof text, "Copy into %.*s the foods of:", length, label);
    put_text(text, 9, 15, 0, attribute_box, 66);
    put_text("Menu:", source_row, 18, 0, attribute_box, 66);
    put_text(box.from_file ? box.copy_name : documents[kind_menu].name, source_row, source_menu_column, 0, attribute_box, 66);
    put_text("Meal:", source_row, 39, 0, attribute_box, 66);
    put_text(meal_labels[box.source_meal], source_row, source_meal_column, 0, attribute_field, 66);
    put_text(cp437("←→ - choose the meal    O - a meal of an Old Menu"), 13, 15, 0, attribute_box, 66);
    put_text("ENTER - to copy         ESC - to do nothing", 14, 15, 0, attribute_box, 66);
}

// The next meal in `step`'s direction; a meal is not copied into itself.
int16_t next_source(const CopyBox& box, int step) {
    int16_t meal = box.source_meal;
    // One further step is enough to get past the meal copied into: with 2 as the target, a step on
    // from 1 gives 2 and then 3. A saved menu's meal of the same number is a different meal, so it
    // is not skipped.
    do {
        // Adding meals keeps the sum from going below 0: a step back from 0 gives meals - 1, where
        // -1 % meals would be negative.
        meal = static_cast<int16_t>((meal + step + meals) % meals);
    } while (!box.from_file && meal == box.meal);
    return meal;
}

void report_copy(const CopyResult& result) {
    char text[100];
    const char* lines = result.copied == 1 ? "line" : "lines";
    if (result.left_out > 0 && result.not_found > 0) {
        std::snprintf(text, sizeof text, "%d %s copied, %d left out (Max of 50 items/meal), %d not in the food table.",
                      result.copied, lines, result.left_out, result.not_found);
    } else if (result.left_out > 0) {
        std::snprintf(text, sizeof text, "%d %s copied, %d left out: Max of 50 items/meal...", result.copied, lines,
                      result.left_out);
    } else if (result.not_found > 0) {
        std::snprintf(text, sizeof text, "%d %s copied... %s", result.copied, lines,
                      foods_not_found_text(result.not_found).c_str());
    } else {
        std::snprintf(text, sizeof text, "%d %s copied...", result.copied, lines);
    }
    show_message(text);
}

}  // namespace

namespace {

// O: the name of a saved menu; its meals become the source, the same meal of that day first.
void choose_saved_menu(CopyBox& box, MenuFileLines& file) {
    if (name_entry(name_mode_copy, kind_menu, box.copy_name) != 0) return;
    uint8_t file_bytes[document_file_max_bytes];
    int count = read_document_file(kind_menu, box.copy_name, file_bytes);
    if (count < 0) return;
    menu_file_lines(file_bytes, count, file);
    const std::string notice = file_load_notice("", file.quantities_held);
    if (!notice.empty()) show_message(notice.c_str());
    // The same meal of another day is what is copied most.
    box.from_file = true;
    box.source_meal = box.meal;
}

// The lines added after the meal's own, said on the message line; true when any was added, the menu
// then changed and the meal's totals computed.
bool copy_lines(Menu& menu, int16_t meal, const CopiedLines& lines) {
    const CopyResult result = append_copied_lines(menu.meals, meal, lines);
    report_copy(result);
    if (result.copied == 0) return false;
    documents[kind_menu].changed = 1;
    compute_meal_totals(menu, meal);
    return true;
}

}  // namespace

bool copy_into_meal(Menu& menu, int16_t meal) {
    uint8_t under_box[rect_bytes(copy_box.under)];
    MenuFileLines file;
    hide_cursor();
    open_pop_up(copy_box, under_box);
    CopyBox box = {meal, meal, false, ""};
    box.source_meal = next_source(box, 1);
    bool copied = false;
    for (bool open = true; open;) {
        show_copy_box(box);
        int key = read_key();
        clear_message_line();
        switch (key) {
            case key_tab:
            case key_right:
            case key_down: box.source_meal = next_source(box, 1); break;
            case key_backspace:
            case key_left:
            case key_up:
            case key_shift_tab: box.source_meal = next_source(box, -1); break;
            case 'O':
            case 'o': choose_saved_menu(box, file); break;
            case key_enter: {
                CopiedLines lines;
                if (box.from_file) {
                    copied_lines_of_file(file, box.source_meal, lines);
                } else {
                    copied_lines_of_meal(menu.meals, box.source_meal, lines);
                }
                if (lines.count == 0) {
                    show_message("Nothing to copy in that meal...");
                    alarm();
                    break;
                }
                copied = copy_lines(menu, meal, lines);
                open = false;
                break;
            }
            case key_escape: open = false; break;
            default: alarm(); break;
        }
    }
    close_pop_up(copy_box, under_box);
    return copied;
}
