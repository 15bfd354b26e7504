// The document menu of a kind (continue, Save, New, Old, List, Delete, ESC) and the save offer before a document is replaced.
#include "documents/document_menu.h"

#include <cstdio>

#include "choices/main_choice.h"
#include "documents/document_files.h"
#include "documents/document_list.h"
#include "documents/document_names.h"
#include "documents/documents.h"
#include "screen/bios_call.h"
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

// The menu's lines: "Press:" under its top edge, then a choice every other row, those of a loaded document
// first; the loaded document's name under its ENTER line.
constexpr int16_t menu_press_row = menu_top + 1;
constexpr int16_t menu_first_choice_row = menu_top + 3;
constexpr int16_t menu_name_column = 13;
constexpr int16_t menu_save_row = menu_first_choice_row + 3;

static void document_menu_draw(int16_t kind) {
    const Document& document = documents[kind];
    bool loaded = document.loaded != 0;
    put_text("Press:", menu_press_row, menu_text_column, 0, attribute_box, screen_last_column);
    if (loaded) {
        const char* go_on[] = {"ENTER - to continue with ", document.kind_name};
        put_pieces(menu_first_choice_row, menu_text_column, go_on, 2);
        const char* name[] = {"(", document.name, ")"};
        put_pieces(menu_first_choice_row + 1, menu_name_column, name, 3);
        const char* save[] = {"S - to Save ", document.kind_name, " (", document.name, ")"};
        put_pieces(menu_save_row, menu_text_column, save, 5);
    }
    int16_t first = loaded ? menu_save_row + 2 : menu_first_choice_row;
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

// The menu drawn again inside its box: a save names the document as it is now saved (or, after a
// failure, as it was).
static void document_menu_redraw(const PopUp& menu_box, int16_t kind) {
    fill_rect(menu_box.box.top + 1, menu_box.box.left + 1, menu_box.box.bottom - 1, menu_box.box.right - 1,
              attribute_box);
    document_menu_draw(kind);
}

static void document_menu_list(int16_t kind) {
    constexpr PopUp list_box = pop_up_with_margin({4, 44, 21, 74}, 1);
    static uint8_t under_list[rect_bytes(list_box.under)];
    open_pop_up(list_box, under_list);
    list_documents(kind);
    close_pop_up(list_box, under_list);
}

ScreenEnd document_menu(int16_t kind) {
    if (kind < 0 || kind >= document_kinds) return screen_go_on;
    Document& document = documents[kind];
    hide_cursor();
    int16_t bottom = static_cast<int16_t>((document.loaded ? 17 : 12) + menu_top);
    // The box of a loaded document is the taller one.
    const PopUp menu_box = pop_up_with_margin({menu_top, menu_left, bottom, menu_right}, 1);
    constexpr PopUp tallest_box = pop_up_with_margin({menu_top, menu_left, 17 + menu_top, menu_right}, 1);
    static uint8_t under_menu[rect_bytes(tallest_box.under)];
    open_pop_up(menu_box, under_menu);
    document_menu_draw(kind);

    ScreenEnd result = screen_go_on;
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
                    document_menu_redraw(menu_box, kind);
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
                } else {
                    document_menu_redraw(menu_box, kind);  // the offer may have saved the document under another name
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
                } else {
                    document_menu_redraw(menu_box, kind);  // the offer may have saved the document under another name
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
                result = screen_back;
                finished = true;
                break;
            case key_tab:
            case key_right:
                result = switch_to(static_cast<int16_t>(kind + 1));
                finished = true;
                break;
            case key_backspace:
            case key_left:
            case key_shift_tab:
                // Left of F1-Diet on the key bar stands F10-Help: the move goes on to Help, as F10 would.
                result = switch_to(kind == 0 ? choice_help : static_cast<int16_t>(kind - 1));
                finished = true;
                break;
            default: {
                int16_t choice = function_key_choice(key);
                if (choice >= 0) {
                    result = switch_to(choice);
                    finished = true;
                } else {
                    alarm();
                }
            }
        }
    }
    close_pop_up(menu_box, under_menu);
    return result;
}

int16_t changed_prompt(int16_t kind) {
    const Document& document = documents[kind];
    constexpr PopUp prompt_box = pop_up_with_margin({8, 3, 11, 58}, 1);
    static uint8_t under_prompt[rect_bytes(prompt_box.under)];
    open_pop_up(prompt_box, under_prompt);
    const char* question[] = {document.kind_name, " ", document.name, " ", "changed.  Press ENTER TO save,"};
    const int16_t question_row = prompt_box.box.top + 1;
    const int16_t question_column = prompt_box.box.left + 1;
    put_pieces(question_row, question_column, question, 5);
    put_text("enter new name, or press ESC to continue.", question_row + 1, question_column, 0, attribute_box,
             screen_last_column);
    clear_message_line();
    int16_t saved = save_document(kind);
    close_pop_up(prompt_box, under_prompt);
    return saved;
}
