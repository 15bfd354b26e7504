// The Tables function screen: a small menu leading to the allocation and food item table editors.
#include "tables/tables_screen.h"

#include "documents/main_choice.h"
#include "documents/switching.h"
#include "plan/allocation_tables.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "tables/allocation_editor.h"
#include "tables/item_editor.h"

namespace {

const char* const tables_menu_box[10] = {
    "╔═══════════════════════════════════════════════════╗",
    "║   PRESS:                                          ║",
    "║                                                   ║",
    "║        F5 - To View/Modify Diet Allocation        ║",
    "║             TABLE                                 ║",
    "║                                                   ║",
    "║        F6 - To View/Modify Food Item TABLE        ║",
    "║                                                   ║",
    "║        ESC - To exit                              ║",
    "╚═══════════════════════════════════════════════════╝",
};

}  // namespace

int16_t tables_screen() {
    show_title_bar();
    show_key_bar(key_bar_labels, 6, choice_tables);
    hide_cursor();
    for (int16_t line = 0; line < 10; ++line)
        put_text(cp437(tables_menu_box[line]), static_cast<int16_t>(8 + line), 13, 0, attribute_box, screen_last_column);

    for (;;) {
        int key = read_key();
        if (key == key_escape) return -1;
        if (key == key_extended + scan_f5) return allocation_table_editor();
        if (key == key_extended + scan_f6) return item_table_editor();
        int16_t choice = key >= key_extended ? function_key_choice(key - key_extended) : -1;
        if (choice < choice_diet || choice > choice_recipe) {
            alarm();
            continue;
        }
        // The key bar follows the choice from one document menu to the next.
        if (settle_document_menus(choice, true) == 0) return choice;
    }
}

void tables_reset() {
    allocation_editor_reset();
    item_editor_reset();
}
