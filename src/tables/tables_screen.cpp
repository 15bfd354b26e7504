// The Tables function screen: a small menu leading to the allocation, food item table and exchange values
// editors. Label rows it adds: 8-19 (the menu box).
#include "tables/tables_screen.h"

#include "choices/main_choice.h"
#include "documents/switching.h"
#include "plan/allocation_tables.h"
#include "screen/bios_call.h"
#include "screen/cp437_text.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "tables/allocation_editor.h"
#include "tables/exchange_values_editor.h"
#include "tables/item_editor.h"

namespace {

constexpr int16_t menu_box_top = 8;
constexpr int16_t menu_box_left = 13;
constexpr int16_t menu_box_lines = 12;
// The bytes a line of the tables below takes in UTF-8, its end mark included: held as characters, the
// tables are read-only data.
constexpr size_t frame_room = 160;

constexpr char tables_menu_box[menu_box_lines][frame_room] = {
    "╔═══════════════════════════════════════════════════╗",
    "║   PRESS:                                          ║",
    "║                                                   ║",
    "║        F5 - To View/Modify Diet Allocation        ║",
    "║             TABLE                                 ║",
    "║                                                   ║",
    "║        F6 - To View/Modify Food Item TABLE        ║",
    "║                                                   ║",
    "║        F7 - To View/Modify Exchange Values        ║",
    "║                                                   ║",
    "║        ESC - To exit                              ║",
    "╚═══════════════════════════════════════════════════╝",
};

}  // namespace

ScreenEnd tables_screen(DayWork& work) {
    // The values in force as exchval.txt gives them now: the item editor computes under them, and the
    // exchange values screen shows and changes them, for the Diet screen's F7 and F6 too.
    read_values_in_force(work);
    return tables_screen(work, work.exchange_values);
}

ScreenEnd tables_screen(DayWork& work, ExchangeValuesRead& values) {
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    hide_cursor();
    for (int16_t line = 0; line < menu_box_lines; ++line) {
        const int16_t row = screen_place(menu_box_top + line);
        put_text(cp437(tables_menu_box[line]), row, menu_box_left, attribute_box);
    }

    for (;;) {
        int key = read_key();
        if (key == key_escape) return screen_back;
        if (key == key_f5) return allocation_table_editor(work.allocation, work.help_shown.allocation_editor);
        if (key == key_f6) return item_table_editor(values, work.help_shown);
        if (key == key_f7) return exchange_values_editor(values);
        MainChoice choice = function_key_choice(key);
        if (choice < choice_diet || choice > choice_recipe) {
            alarm();
            continue;
        }
        // The key bar follows the choice from one document menu to the next.
        ScreenEnd settled = settle_document_menus(choice, true);
        if (settled.ending == Ending::go_on) return switch_to(settled.choice);
        // ESC in a document menu: back on the Tables screen, whose key the bar shows again.
        show_key_bar(key_bar_labels, key_bar_last, choice_tables);
    }
}

void tables_reset() {
    item_editor_reset();
}
