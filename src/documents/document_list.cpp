// The directory scan for saved documents and the paged list of them in the document menu.
#include "documents/document_list.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "platform/dos_files.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

constexpr int16_t list_first_row = 5;
constexpr int16_t list_rows = 16;
constexpr int16_t list_page = 48;
constexpr int16_t list_columns[3] = {45, 54, 63};
// A kind that notes its documents lists one name a row, its note beside it.
constexpr int16_t list_note_column = 54;

// The names of the saved documents of a kind, cut at their ".", as the directory gives them.
using NameList = char (*)[13];

// Reads every name matching `pattern` into `listed`; the index of the last one, -1 when none.
int16_t scan_names(const char* pattern, std::vector<char>& listed) {
    for (size_t room = 256;; room *= 2) {
        listed.assign(room * 13, '\0');
        NameList name_list = reinterpret_cast<NameList>(listed.data());
        int found = dos_find_files(pattern, name_list, static_cast<int>(room));
        if (static_cast<size_t>(found) < room || room >= 32768) {
            for (int slot = 0; slot < found; ++slot) {
                char* dot = std::strchr(name_list[slot], '.');
                if (dot) *dot = '\0';
            }
            return static_cast<int16_t>(found - 1);
        }
    }
}

// Whether the kind's list gives each name a row, with its note.
bool list_with_notes(DocumentKind kind) { return installed_kind(kind).row.list_note != nullptr; }
int16_t list_page_of(DocumentKind kind) { return list_with_notes(kind) ? list_rows : list_page; }

// One page of names from slot `first`; the cells are cleared first so a shorter name leaves nothing of a longer one.
void list_show_page(DocumentKind kind, const NameList name_list, int16_t first, int16_t last) {
    fill_rect(list_first_row, 45, list_first_row + list_rows - 1, 73, attribute_box);
    if (list_with_notes(kind)) {
        for (int16_t row = 0; row < list_rows && first + row <= last; ++row) {
            const int16_t at = static_cast<int16_t>(list_first_row + row);
            char note[20];
            document_list_note(kind, name_list[first + row], note, sizeof note);
            put_text(name_list[first + row], at, list_columns[0], 0, attribute_box, screen_last_column);
            put_text(note, at, list_note_column, 0, attribute_box, 73);
        }
        return;
    }
    for (int16_t k = 0; k < 3; ++k) {
        for (int16_t row = 0; row < list_rows; ++row) {
            int16_t slot = static_cast<int16_t>(first + k * list_rows + row);
            if (slot > last) return;
            put_text(name_list[slot], static_cast<int16_t>(list_first_row + row), list_columns[k], 0, attribute_box, screen_last_column);
        }
    }
}

}  // namespace

bool document_exists(DocumentKind kind, const char* name) {
    char file_name[16];
    std::snprintf(file_name, sizeof file_name, "%s%s", name, documents[kind].extension);
    char found[1][13];
    return dos_find_files(file_name, found, 1) == 1;
}

void list_documents(DocumentKind kind) {
    const Document& document = documents[kind];
    std::vector<char> listed;
    int16_t last = scan_names(document.pattern, listed);
    if (last == -1) {
        char none[40];
        std::snprintf(none, sizeof none, "No %ss created yet", document.kind_name);
        put_text(none, list_first_row, 45, 0, attribute_box, screen_last_column);
        put_text("Press any key to continue...", prompt_row, 1, 0, attribute_field, screen_last_column);
        read_key();
        clear_prompt_line();
    } else {
        int16_t first = 0;
        for (;;) {
            list_show_page(kind, reinterpret_cast<NameList>(listed.data()), first, last);
            const int16_t page = list_page_of(kind);
            if (last < page) {
                put_text("Press any key to continue...", prompt_row, 1, 0, attribute_field, screen_last_column);
                read_key();
                clear_prompt_line();
                break;
            }
            put_text(cp437("More ... Press ↑↓ PgUp PgDn or ESC"), prompt_row, 1, 0, attribute_field, screen_last_column);
            int key = read_key();
            clear_message_line();
            if (key == key_escape) break;
            int step = 0;
            switch (key) {
                case key_up: step = -1; break;
                case key_down: step = 1; break;
                case key_page_up: step = -page; break;
                case key_page_down: step = page; break;
                default: alarm(); continue;
            }
            first = static_cast<int16_t>(first + step);
            if (first + page - 1 > last) {
                show_message("End of list");
                first = static_cast<int16_t>(last - (page - 1));
            }
            if (first < 0) {
                show_message("Top of list");
                first = 0;
            }
        }
    }
    clear_message_line();
    clear_prompt_line();
}
