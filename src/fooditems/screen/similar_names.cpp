// The similar-names box: 20 names of the index around a typed name, moved through with the arrows and
// the page keys, chosen with ENTER.
#include "fooditems/screen/similar_names.h"

#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

constexpr int16_t names_row = 3;
constexpr int16_t names_column = 53;
constexpr int page_rows = 20;

struct NamesPage {
    int16_t first;
    int16_t last;
    int16_t selection;
};

// Writes the name of `position` on its row, blank-filled so that no earlier name shows through.
void show_name(const NamesPage& page, int16_t position, uint16_t attribute) {
    if (position < page.first || position > page.last) return;
    char name[item_name_length + 1];
    read_item_name(name, position);
    size_t length = std::strlen(name);
    std::memset(name + length, ' ', static_cast<size_t>(item_name_length) - length);
    name[item_name_length] = '\0';
    int16_t row = static_cast<int16_t>(names_row + (position - page.first));
    put_text(name, row, names_column, 0, attribute, static_cast<int16_t>(names_column + item_name_length - 1));
}

// The last position of a food: the free records ("~~~~", kept at the end of the index) are never offered.
int food_last_position() {
    int16_t first_free = index_first_free();
    return first_free < 0 ? index_count : first_free - 1;
}

// Builds the page around `around`: ten names before it, the selection just after it.
void build_page(NamesPage& page, int around) {
    const int food_last = food_last_position();
    int first = around - 10;
    if (first < 0) first = 0;
    int last = first + page_rows - 1;
    if (last > food_last) {
        last = food_last;
        first = last - (page_rows - 1);
        if (first < 0) first = 0;
    }
    int selection = around + 1;
    if (selection < first) selection = first;
    if (selection > last) selection = last;
    page.first = static_cast<int16_t>(first);
    page.last = static_cast<int16_t>(last);
    page.selection = static_cast<int16_t>(selection);

    put_text(cp437("↑↓ PgUp PgDn, CR to select, ESC to exit..."), prompt_row, 1, 0, attribute_field, screen_last_column);
    for (int position = first; position <= last; ++position) show_name(page, static_cast<int16_t>(position), attribute_box);
}

// What a key did to the page: it goes on, or the box is done (on ENTER with the food's position, on ESC -1).
struct NamesStep {
    bool done;
    int16_t chosen;
};

NamesStep names_key(NamesPage& page, int key, char* name) {
    switch (key) {
    case key_up:
    case key_left:
    case key_shift_tab:
    case key_backspace:
        --page.selection;
        if (page.selection < page.first) build_page(page, page.selection - 1);
        break;
    case key_down:
    case key_right:
    case key_tab:
        ++page.selection;
        if (page.selection > page.last) build_page(page, page.selection - 1);
        break;
    case key_home: page.selection = page.first; break;
    case key_end: page.selection = page.last; break;
    case key_page_up: build_page(page, page.first); break;
    case key_page_down: build_page(page, page.last); break;
    case key_enter: {
        if (page.selection < 0) {  // an empty index has nothing to choose
            alarm();
            break;
        }
        char chosen[item_name_length + 1];
        read_item_name(chosen, page.selection);
        std::memcpy(name, chosen, sizeof chosen);
        return {true, page.selection};
    }
    case key_escape: return {true, -1};
    default: alarm(); break;
    }
    return {false, -1};
}

// The names from index position `found` on, chosen from until ENTER or ESC.
int16_t choose_similar_name(int16_t found, char* name) {
    NamesPage page;
    build_page(page, found);
    for (;;) {
        show_name(page, page.selection, attribute_highlight);
        int key = read_key();
        show_name(page, page.selection, attribute_box);
        clear_message_line();
        NamesStep step = names_key(page, key, name);
        if (step.done) return step.chosen;
    }
}

}  // namespace

int16_t similar_names(char* name) {
    uint8_t saved[rect_bytes(side_box_saved)];
    open_side_box(saved);

    int16_t result = -1;
    if (name[0] == '\0' || name[0] == ' ') {
        put_text("Must enter item", 3, names_column, 0, attribute_box, 78);
        put_text("first.  Press a", 4, names_column, 0, attribute_box, 78);
        put_text("key to continue", 5, names_column, 0, attribute_box, 78);
        read_key();
    } else if (int16_t found = index_lookup(name); !index_loaded) {
        // No index was ever loaded: its message stays on the message line until a key, and nothing is listed.
        read_key();
    } else {
        // A name below every key starts the list at the first food; one above every food at the last page.
        if (found == -1) found = index_first_not_below(name) == 0 ? -1 : static_cast<int16_t>(food_last_position() - 9);
        result = choose_similar_name(found, name);
    }
    restore_rect(side_box_saved, saved);
    clear_prompt_line();
    return result;
}
