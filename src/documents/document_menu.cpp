// The document menu of a kind (continue, Save, New, Old, List, Delete, ESC) and the save offer before a document is replaced.
#include "documents/document_menu.h"

#include <cstdio>

#include "documents/document_files.h"
#include "documents/document_list.h"
#include "documents/document_names.h"
#include "documents/documents.h"
#include "documents/main_choice.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

static constexpr int16_t menu_top = 5;
static constexpr int16_t menu_left = 4;
static constexpr int16_t menu_right = 41;
static constexpr int16_t menu_text_column = 5;

// Writes the pieces one after another along `row` from `column`.
static void put_pieces(int16_t row, int16_t column, const char* const* pieces, int count) {
    int16_t at = column;
    for (int i = 0; i < count; ++i) {
        put_text(pieces[i], row, at, 0, attribute_box, screen_last_column);
        for (const char* c = pieces[i]; *c; ++c) ++at;
    }
}

static void document_menu_draw(int16_t kind) {
    const Document& document = documents[kind];
    bool loaded = document.loaded != 0;
    int16_t row = menu_top + 1;
    put_text("Press:", row, menu_text_column, 0, attribute_box, screen_last_column);
    if (loaded) {
        const char* go_on[] = {"ENTER - to continue with ", document.kind_name};
        put_pieces(8, menu_text_column, go_on, 2);
        const char* name[] = {"(", document.name, ")"};
        put_pieces(9, 13, name, 3);
        const char* save[] = {"S - to Save ", document.kind_name, " (", document.name, ")"};
        put_pieces(11, menu_text_column, save, 5);
    }
    int16_t first = loaded ? 13 : 8;
    const char* begin[] = {"N - to begin a New ", document.kind_name};
    put_pieces(first, menu_text_column, begin, 2);
    const char* old[] = {"O - to retrieve an Old ", document.kind_name};
    put_pieces(static_cast<int16_t>(first + 2), menu_text_column, old, 2);
    const char* list[] = {"L - to see a List of old ", document.kind_name};
    put_pieces(static_cast<int16_t>(first + 4), menu_text_column, list, 2);
    const char* erase[] = {"D - to Delete an old ", document.kind_name};
    put_pieces(static_cast<int16_t>(first + 6), menu_text_column, erase, 2);
    put_text("ESC - to do nothing ", static_cast<int16_t>(first + 8), menu_text_column, 0, attribute_box, screen_last_column);
}

static void document_menu_list(int16_t kind) {
    constexpr ScreenRect list_rect = {3, 43, 21, 74};
    static uint8_t under_list[rect_bytes(list_rect)];
    save_rect(list_rect, under_list);
    fill_rect(4, 44, 21, 74, attribute_box);
    draw_box(1, 4, 44, 21, 74, attribute_box);
    list_documents(kind);
    restore_rect(list_rect, under_list);
}

int16_t document_menu(int16_t kind) {
    if (kind < 0 || kind >= document_kinds) return -1;
    Document& document = documents[kind];
    hide_cursor();
    int16_t bottom = static_cast<int16_t>((document.loaded ? 17 : 12) + menu_top);
    // The box of a loaded document is the taller one.
    const ScreenRect menu_rect = {menu_top - 1, menu_left - 1, bottom, menu_right};
    static uint8_t under_menu[rect_bytes({menu_top - 1, menu_left - 1, 17 + menu_top, menu_right})];
    save_rect(menu_rect, under_menu);
    fill_rect(menu_top, menu_left, bottom, menu_right, attribute_box);
    draw_box(1, menu_top, menu_left, bottom, menu_right, attribute_box);
    document_menu_draw(kind);

    int16_t result = -1;
    bool finished = false;
    while (!finished) {
        int key = read_key();
        switch (key) {
            case key_enter:
                if (document.loaded) {
                    finished = true;
                } else {
                    alarm();
                }
                break;
            case 'S':
            case 's':
                if (document.loaded) {
                    save_document(kind);
                } else {
                    alarm();
                }
                break;
            case 'N':
            case 'n':
                // A changed document whose save failed is not replaced: its message stays, so does the menu.
                if (document.loaded && document.changed && changed_prompt(kind) == save_failed) break;
                if (name_entry(name_mode_new, kind) == 0) {
                    reset_document(kind);
                    document.loaded = 1;
                    finished = true;
                }
                break;
            case 'O':
            case 'o':
                if (document.loaded && document.changed && changed_prompt(kind) == save_failed) break;
                // A load that fails leaves its message and the user in this menu; one that could not
                // refill everything says so until a key, before the screen is drawn again.
                if (name_entry(name_mode_old, kind) == 0 && load_document(kind) == 0) {
                    if (load_notice) read_key();
                    finished = true;
                }
                break;
            case 'L':
            case 'l':
                document_menu_list(kind);
                break;
            case 'D':
            case 'd':
                if (name_entry(name_mode_delete, kind) == 0) delete_document(kind);
                break;
            case key_escape:
                result = -2;
                finished = true;
                break;
            case key_tab:
            case key_extended + scan_right:
                result = static_cast<int16_t>(kind + 1);
                finished = true;
                break;
            case key_backspace:
            case key_extended + scan_left:
            case key_extended + scan_shift_tab:
                result = kind == 0 ? 6 : static_cast<int16_t>(kind - 1);
                finished = true;
                break;
            default: {
                int16_t choice = key >= key_extended ? function_key_choice(key - key_extended) : -1;
                if (choice >= 0) {
                    result = choice;
                    finished = true;
                } else {
                    alarm();
                }
            }
        }
    }
    restore_rect(menu_rect, under_menu);
    return result;
}

int16_t changed_prompt(int16_t kind) {
    const Document& document = documents[kind];
    constexpr ScreenRect prompt_rect = {7, 2, 11, 58};
    static uint8_t under_prompt[rect_bytes(prompt_rect)];
    save_rect(prompt_rect, under_prompt);
    fill_rect(8, 3, 11, 58, attribute_box);
    draw_box(1, 8, 3, 11, 58, attribute_box);
    const char* question[] = {document.kind_name, " ", document.name, " ", "changed.  Press ENTER TO save,"};
    put_pieces(9, 4, question, 5);
    put_text("enter new name, or press ESC to continue.", 10, 4, 0, attribute_box, screen_last_column);
    clear_message_line();
    int16_t saved = save_document(kind);
    restore_rect(prompt_rect, under_prompt);
    return saved;
}
