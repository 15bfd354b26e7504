// The document menu of a kind (continue, Save, New, Old, List, Delete, ESC) and the save offer before a document is replaced.
#include "documents/document_menu.h"

#include <cstdio>

#include "choices/main_choice.h"
#include "documents/document_files.h"
#include "documents/document_kinds.h"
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

static void document_menu_draw(DocumentKind kind) {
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
static void document_menu_redraw(const PopUp& menu_box, DocumentKind kind) {
    fill_rect(menu_box.box.top + 1, menu_box.box.left + 1, menu_box.box.bottom - 1, menu_box.box.right - 1,
              attribute_box);
    document_menu_draw(kind);
}

static void document_menu_list(DocumentKind kind) {
    constexpr PopUp list_box = pop_up_with_margin({4, 44, 21, 74}, 1);
    uint8_t under_list[rect_bytes(list_box.under)];
    open_pop_up(list_box, under_list);
    list_documents(kind);
    close_pop_up(list_box, under_list);
}

namespace {

// What a key of the menu came to: the menu stays open, or it closes and ends with `end`.
struct MenuStep {
    bool closes;
    ScreenEnd end;
};

constexpr MenuStep menu_stays{false, screen_go_on};
constexpr MenuStep menu_closes(ScreenEnd end) { return {true, end}; }

// ESC, the moves along the key bar and the function keys: the menu closes for the choice they give.
MenuStep leaving_key(DocumentKind kind, int key) {
    switch (key) {
        case key_escape: return menu_closes(screen_back);
        case key_tab:
        case key_right: return menu_closes(switch_to(choice_of_number(choice_number(choice_of_document(kind)) + 1)));
        case key_backspace:
        case key_left:
        case key_shift_tab:
            // Left of F1-Diet on the key bar stands F10-Help: the move goes on to Help, as F10 would.
            return menu_closes(switch_to(kind == kind_diet ? choice_help
                                                           : choice_of_number(choice_number(choice_of_document(kind)) - 1)));
        default: break;
    }
    MainChoice choice = function_key_choice(key);
    if (choice != choice_none) return menu_closes(switch_to(choice));
    alarm();
    return menu_stays;
}

// N and O: a changed document is offered for saving first, and one whose save failed is not replaced
// (its message stays, so does the menu).
bool may_replace(DocumentKind kind) {
    const Document& document = documents[kind];
    return !(document.loaded && document.changed && changed_prompt(kind) == save_failed);
}

MenuStep begin_new(const PopUp& menu_box, DocumentKind kind) {
    if (!may_replace(kind)) return menu_stays;
    if (name_entry(name_mode_new, kind) == 0) {
        reset_document(kind);
        documents[kind].loaded = 1;
        return menu_closes(screen_go_on);
    }
    document_menu_redraw(menu_box, kind);  // the offer may have saved the document under another name
    return menu_stays;
}

// A load that fails leaves its message and the user in this menu; one that could not refill everything
// says so until a key, before the screen is drawn again.
MenuStep retrieve_old(const PopUp& menu_box, DocumentKind kind) {
    if (!may_replace(kind)) return menu_stays;
    bool noticed = false;
    if (name_entry(name_mode_old, kind) == 0 && load_document(kind, &noticed) == 0) {
        if (noticed) read_key();
        const InstalledKind& installed = installed_kind(kind);
        if (installed.row.after_load) installed.row.after_load(installed.context, documents[kind].name);
        return menu_closes(screen_go_on);
    }
    document_menu_redraw(menu_box, kind);  // the offer may have saved the document under another name
    return menu_stays;
}

// ENTER, S, N, O, L and D: what they do with the documents of the kind. Any other key leaves the menu
// for another function, or sounds the alarm.
MenuStep menu_key(const PopUp& menu_box, DocumentKind kind, int key) {
    const bool loaded = documents[kind].loaded != 0;
    switch (key) {
        case key_enter:
            if (loaded) return menu_closes(screen_go_on);
            alarm();
            return menu_stays;
        case 'S':
        case 's':
            if (!loaded) {
                alarm();
                return menu_stays;
            }
            save_document(kind);
            document_menu_redraw(menu_box, kind);
            return menu_stays;
        case 'N':
        case 'n': return begin_new(menu_box, kind);
        case 'O':
        case 'o': return retrieve_old(menu_box, kind);
        case 'L':
        case 'l': document_menu_list(kind); return menu_stays;
        case 'D':
        case 'd': {
            char name[document_name_room];
            if (name_entry(name_mode_delete, kind, name) == 0) delete_document(kind, name);
            return menu_stays;
        }
        default: return leaving_key(kind, key);
    }
}

}  // namespace

ScreenEnd document_menu(DocumentKind kind) {
    if (!is_document_kind(kind)) return screen_go_on;
    hide_cursor();
    int16_t bottom = static_cast<int16_t>((documents[kind].loaded ? 17 : 12) + menu_top);
    // The box of a loaded document is the taller one.
    const PopUp menu_box = pop_up_with_margin({menu_top, menu_left, bottom, menu_right}, 1);
    constexpr PopUp tallest_box = pop_up_with_margin({menu_top, menu_left, 17 + menu_top, menu_right}, 1);
    uint8_t under_menu[rect_bytes(tallest_box.under)];
    open_pop_up(menu_box, under_menu);
    document_menu_draw(kind);
    MenuStep step = menu_stays;
    while (!step.closes) step = menu_key(menu_box, kind, read_key());
    close_pop_up(menu_box, under_menu);
    return step.end;
}

int16_t changed_prompt(DocumentKind kind) {
    const Document& document = documents[kind];
    constexpr PopUp prompt_box = pop_up_with_margin({8, 3, 11, 58}, 1);
    uint8_t under_prompt[rect_bytes(prompt_box.under)];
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
