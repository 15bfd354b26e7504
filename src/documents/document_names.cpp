// The name entry box of the document menu: typing a name and checking it against the saved documents.
#include "documents/document_names.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "documents/document_list.h"
#include "documents/documents.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"


static void show_kind_message(int16_t kind, const char* text) { show_message(documents[kind].kind_name, text); }

int16_t type_name(int16_t row, int16_t column, char* name) {
    underline_cursor();
    int length = static_cast<int>(std::strlen(name));
    if (length > document_name_max) {
        length = document_name_max;
        name[length] = '\0';
    }
    int16_t result = 0;
    for (;;) {
        put_text("        ", row, column, 0, attribute_box, screen_last_column);
        put_text(name, row, column, 0, attribute_box, screen_last_column);
        place_cursor(row, static_cast<int16_t>(column + length));
        int key = read_key();
        clear_message_line();
        if (key < key_extended && std::isalnum(key)) {
            if (length >= document_name_max) {
                show_message("Eight char max for name");
            } else {
                name[length++] = static_cast<char>(key);
                name[length] = '\0';
            }
        } else if (key == '.') {
            show_message("Do not type file name extension");
            alarm();
        } else if (key == key_backspace || key == key_left) {
            if (length == 0) {
                alarm();
            } else {
                name[--length] = '\0';
            }
        } else if (key == key_tab || key == key_home || key == key_shift_tab) {
            length = 0;
            name[0] = '\0';
        } else if (key == key_enter) {
            // A document needs a name of at least one character: ENTER on an empty name is refused.
            if (length == 0) {
                alarm();
                continue;
            }
            result = 0;
            break;
        } else if (key == key_escape) {
            result = -1;
            break;
        } else {
            alarm();
        }
    }
    hide_cursor();
    return result;
}

int16_t name_entry(char mode, int16_t kind, char* chosen) {
    Document& document = documents[kind];
    constexpr PopUp entry_box = pop_up_with_margin({11, 14, 13, 63}, 0);
    constexpr int16_t entry_row = entry_box.box.top + 1;
    constexpr int16_t prompt_column = entry_box.box.left + 2;
    uint8_t under_entry[rect_bytes(entry_box.under)];
    open_pop_up(entry_box, under_entry);

    for (;;) {
        const char* purpose = mode == name_mode_old      ? " to Retrieve"
                              : mode == name_mode_delete ? " to Delete"
                              : mode == name_mode_copy   ? " to Copy from"
                                                         : "";
        char prompt[64];
        int prompt_length = std::snprintf(prompt, sizeof prompt, "Type name of %s%s: ", document.kind_name, purpose);
        put_text(prompt, entry_row, prompt_column, 0, attribute_box, screen_last_column);
        int16_t input_column = static_cast<int16_t>(prompt_column + prompt_length);

        char name[document_name_max + 1] = "";
        if (mode == name_mode_old || mode == name_mode_save) {
            std::strncpy(name, document.name, document_name_max);
        }
        if (type_name(entry_row, input_column, name) == -1) {
            close_pop_up(entry_box, under_entry);
            return -1;
        }
        for (char* c = name; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));

        bool exists = document_exists(kind, name);
        bool accepted = false;
        if (mode == name_mode_new) {
            if (exists) {
                show_kind_message(kind, " already exists, please re-enter");
            } else {
                accepted = true;
            }
        } else if (mode == name_mode_old || mode == name_mode_delete || mode == name_mode_copy) {
            if (exists) {
                accepted = true;
            } else {
                show_kind_message(kind, " does not exist, please re-enter");
            }
        } else if (!exists) {
            accepted = true;
        } else {
            show_kind_message(kind, " already exists, replace it (Y/N):");
            int answer = read_key();
            accepted = answer == 'Y' || answer == 'y';
        }
        if (accepted) {
            if (mode == name_mode_delete || mode == name_mode_copy) {
                std::snprintf(chosen, document_name_room, "%s", name);
            } else {
                std::snprintf(document.name, sizeof document.name, "%s", name);
            }
            close_pop_up(entry_box, under_entry);
            return 0;
        }
    }
}
