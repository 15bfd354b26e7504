// The name entry box of the document menu: typing a name and checking it against the saved documents.
#include "documents/document_names.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "documents/document_list.h"
#include "documents/documents.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"


namespace {

void show_kind_message(DocumentKind kind, const char* text) { show_message(documents[kind].kind_name, text); }

// A name typed to save a document under, and the document it names.
struct TypedName {
    Document& document;
    char text[document_name_max + 1];
};

// A hang-up while a document's name is typed to save it: the changed document is kept under the name
// typed so far, as the save would have named it; under its own name while nothing is typed.
void apply_typed_name(void* owner) {
    TypedName& typed = *static_cast<TypedName*>(owner);
    if (typed.text[0] == '\0') return;
    char name[document_name_max + 1];
    int length = 0;
    for (; typed.text[length] && length < document_name_max; ++length)
        name[length] = static_cast<char>(std::toupper(static_cast<unsigned char>(typed.text[length])));
    name[length] = '\0';
    std::snprintf(typed.document.name, sizeof typed.document.name, "%s", name);
}

// Takes the name typed: leaves the box on ESC (-1), checks it against the saved documents and stores an
// accepted one (0); 1 while the user is to type again.
int16_t take_name(char mode, DocumentKind kind, char* name, char* chosen) {
    Document& document = documents[kind];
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
    if (!accepted) return 1;
    if (mode == name_mode_delete || mode == name_mode_copy) {
        std::snprintf(chosen, document_name_room, "%s", name);
    } else {
        std::snprintf(document.name, sizeof document.name, "%s", name);
    }
    return 0;
}

}  // namespace

// Keeps length equal to the string's length after each edit and redraws the field before each key.
// Editing happens at the end of the name only. On ESC the buffer holds whatever was typed so far,
// so the caller must discard it.
int16_t type_name(int16_t row, int16_t column, char* name) {
    underline_cursor();
    int length = static_cast<int>(std::strlen(name));
    if (length > document_name_max) {
        length = document_name_max;
        name[length] = '\0';
    }
    int16_t result = 0;
    for (;;) {
        // Eight blanks wipe the full field first, or a deleted character would remain on screen.
        put_text("        ", row, column, 0, attribute_box, screen_last_column);
        put_text(name, row, column, 0, attribute_box, screen_last_column);
        place_cursor(row, static_cast<int16_t>(column + length));
        int key = read_key();
        // Messages are cleared after the key arrives, so a refusal from the previous round stays
        // readable until then.
        clear_message_line();
        // The range test must come first: isalnum is defined only for unsigned char values and
        // EOF, not for extended key codes.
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
            // The left arrow deletes like backspace; the cursor does not move within the name.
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

int16_t name_entry(char mode, DocumentKind kind, char* chosen) {
    Document& document = documents[kind];
    constexpr PopUp entry_box = pop_up_with_margin({11, 14, 13, 63}, 0);
    constexpr int16_t entry_row = entry_box.box.top + 1;
    constexpr int16_t prompt_column = entry_box.box.left + 2;
    uint8_t under_entry[rect_bytes(entry_box.under)];
    open_pop_up(entry_box, under_entry);

    // Only a name to save under names the changed work; the other modes name another document.
    TypedName typed{document, ""};
    const FieldEdit held{typed.text, sizeof typed.text, FieldType::words, {apply_typed_name, &typed}};
    int16_t taken = 1;
    while (taken == 1) {
        const char* purpose = mode == name_mode_old      ? " to Retrieve"
                              : mode == name_mode_delete ? " to Delete"
                              : mode == name_mode_copy   ? " to Copy from"
                                                         : "";
        char prompt[64];
        int prompt_length = std::snprintf(prompt, sizeof prompt, "Type name of %s%s: ", document.kind_name, purpose);
        put_text(prompt, entry_row, prompt_column, 0, attribute_box, screen_last_column);
        int16_t input_column = static_cast<int16_t>(prompt_column + prompt_length);

        typed.text[0] = '\0';
        if (mode == name_mode_old || mode == name_mode_save) {
            std::strncpy(typed.text, document.name, document_name_max);
            typed.text[document_name_max] = '\0';
        }
        if (mode == name_mode_save) hold_field_in_edit(held);
        taken = type_name(entry_row, input_column, typed.text) == -1 ? -1 : take_name(mode, kind, typed.text, chosen);
        release_field_in_edit();
    }
    close_pop_up(entry_box, under_entry);
    return taken;
}
