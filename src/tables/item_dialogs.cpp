// The pop-up boxes of the food item table editor, each over rows 5 to 7 of the screen.
#include "tables/item_dialogs.h"

#include <cstdio>
#include <cstring>

#include "fooditems/index_entry.h"
#include "fooditems/item_index.h"
#include "fooditems/screen/word_search_box.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "tables/item_page.h"

namespace {

// The delete, locate and exchange unit questions each open a one-line box, read keys in a loop of
// their own and put the covered cells back before returning; the search by words is handed to
// another box. They share the box, its text row and the open and close steps, while the saved
// cells lie in a local array, so nothing outlasts a call. Each loop clears the message line after
// a key is read, so a message stands until the next key. The editor reads -1 as left without a
// result, and zero or an index position as done.
constexpr PopUp dialog = pop_up({5, 4, 7, 63}, 0);
constexpr int16_t dialog_row = 6;
constexpr int16_t dialog_text_column = 6;
// The 30 characters of the locate prompt fill columns 6 to 35, so one blank separates them from
// the typed name.
constexpr int16_t locate_text_column = 37;
// A full name fills columns 37 to 61 and the cursor then rests on 62, still inside the right edge
// at 63. The blank string that clears the field must be as long as this.
constexpr int16_t locate_longest = 25;
// The 33 characters of the exchange unit prompt end at column 38, again leaving one blank.
constexpr int16_t code_column = 40;

// The cells under the box, kept by the dialog that opens it.
using UnderDialog = uint8_t[rect_bytes(dialog.under)];

// Must be paired with close_dialog on the same array, which is why the loops end with break and
// not with return.
void open_dialog(const char* prompt, UnderDialog& under_dialog) {
    open_pop_up(dialog, under_dialog);
    put_text(prompt, dialog_row, dialog_text_column, attribute_box);
    underline_cursor();
}

void close_dialog(const UnderDialog& under_dialog) {
    close_pop_up(dialog, under_dialog);
    underline_cursor();
}

// A key the delete question refuses: an extended key sounds the alarm for each of its two bytes, as the
// question reads the keyboard byte by byte.
void refuse(int key) {
    alarm();
    if (key >= key_extended) alarm();
}

}  // namespace

// Changes only the line in memory. After a 0 the caller marks the line, the page and the index as
// changed, and the later page write carries the deletion to disk.
int16_t delete_item_dialog(ItemPageLine& line) {
    char prompt[64];
    // The precision stops the copy at the name's width, since the other columns of the record
    // follow it. Twenty characters of name make a prompt of 42, well within the buffer.
    std::snprintf(prompt, sizeof prompt, "Delete item %.*s(Y/N/ESC)?", static_cast<int>(item_width_name), line.text);
    UnderDialog under_dialog;
    open_dialog(prompt, under_dialog);
    place_cursor(dialog_row, static_cast<int16_t>(dialog_text_column + std::strlen(prompt)));
    int16_t result = -1;
    for (;;) {
        int key = read_key();
        clear_message_line();
        if (key == 'Y' || key == 'y') {
            std::memcpy(line.text, item_free_key, item_key_length);
            std::memset(line.text + item_key_length, ' ', item_width_name - item_key_length);
            result = 0;
            break;
        }
        if (key == key_escape || key == 'N' || key == 'n') {
            show_message("item NOT deleted...");
            break;
        }
        refuse(key);
    }
    close_dialog(under_dialog);
    return result;
}

int16_t locate_by_words(const char* words) {
    char name[locate_longest + 1];
    // strncpy writes no end mark when the source fills the room, so the last byte is set by hand;
    // longer words are cut to 25 characters.
    std::strncpy(name, words, sizeof name - 1);
    name[sizeof name - 1] = '\0';
    return word_search_box(name);
}

int16_t locate_item_dialog() {
    UnderDialog under_dialog;
    open_dialog("Type item name (or beginning):", under_dialog);
    put_text(" SHIFT F8 searches by words ", dialog.box.bottom, screen_place(dialog_text_column + 2), 0,
             attribute_box, screen_last_column);
    char text[locate_longest + 1] = "";
    int16_t length = 0;
    int16_t result = -1;
    for (;;) {
        // Blanks go down first so that a shortened text leaves no old letters behind it.
        put_text("                         ", dialog_row, locate_text_column, attribute_box);
        put_text(text, dialog_row, locate_text_column, attribute_box);
        place_cursor(dialog_row, screen_place(locate_text_column + length));
        int key = read_key();
        clear_message_line();
        if (key == key_enter) {
            // A text below every food, or above every entry, finds the foods from the letter A on.
            result = index_lookup(text) == -1 ? index_first_not_below("A") : index_first_not_below(text);
            // A position past index_count is pulled back to it; the editor takes an index_count
            // below zero as an empty index.
            if (result > index_count) result = index_count;
            break;
        }
        if (key == key_escape) break;
        if (key == key_shift_f8) {
            // A search that was left gives -1 and returns to the typed text, so a following ESC
            // still reports -1.
            result = locate_by_words(text);
            if (result >= 0) break;
            continue;
        }
        if (key == key_backspace || key == key_left) {
            if (length == 0)
                alarm();
            else
                text[--length] = '\0';
            continue;
        }
        if (key == key_tab || key == key_shift_tab || key == key_home) {
            length = 0;
            text[0] = '\0';
            continue;
        }
        // Printable characters only: a control character can be no part of a name.
        if (key >= ' ' && key < key_extended) {
            if (length >= locate_longest) {
                show_message("25 char max for name");
                continue;
            }
            text[length++] = static_cast<char>(key);
            text[length] = '\0';
            continue;
        }
        alarm();
    }
    close_dialog(under_dialog);
    return result;
}

// Letters go straight into the record columns, so ESC after a single M leaves M and a blank there
// although the result is -1. No key takes a letter back.
int16_t ask_primary_exchange_unit(char* code) {
    UnderDialog under_dialog;
    open_dialog("Need PRIM EU (MI,BR,VE,FR,ME,FA):", under_dialog);
    char typed[3] = "";
    int16_t letters = 0;
    int16_t result = -1;
    for (;;) {
        place_cursor(dialog_row, screen_place(code_column + letters));
        int key = read_key();
        clear_message_line();
        if (key == key_escape) {
            show_message("EU not computed...");
            break;
        }
        char letter = static_cast<char>(item_case_fold(static_cast<char>(key)));
        // The extended test is needed because the cast to char keeps only the low byte of such a
        // key, which could look like a letter. The zero test is needed because strchr also finds
        // the end mark. The string holds the letters that occur in the six codes, and each is
        // tested by itself.
        if (key < key_extended && letter != '\0' && std::strchr("ABEFIMRV", letter) != nullptr) {
            code[letters] = letter;
            // The first letter ends the code after it.
            if (letters == 0) code[1] = ' ';
            typed[letters++] = letter;
            typed[letters] = '\0';
            put_text(typed, dialog_row, code_column, attribute_box);
            if (letters == 2) {
                result = 0;
                break;
            }
            continue;
        }
        alarm();
    }
    close_dialog(under_dialog);
    return result;
}
