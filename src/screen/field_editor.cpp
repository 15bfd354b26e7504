// The field entry editor: one line of typing in a field of fixed width, and the two field layouts.
#include "screen/field_editor.h"

#include <cstring>

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// Edits a line of text in place, key by key: a pass of the loop shows the field if the text
// changed, places the cursor, reads a key, then stores an accepted character, acts on an editing
// key or returns the key that ends the entry. The layout functions set the text in its cells, and
// the cell where it starts turns a text index into a screen column. A callback set beforehand can
// apply the half-typed text until the edit returns.
constexpr int16_t field_widest = 255;

bool field_left_justified(char type) {
    return type == field_words || type == field_whole || type == field_decimal || type == field_item_name;
}

bool field_accepts(char type, int key) {
    if (key <= 0 || key > 0x7F) return false;
    const bool digit = key >= '0' && key <= '9';
    switch (type) {
    case field_words:
        return digit || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || key == '/' || key == '%' ||
               key == ' ' || key == '-';
    case field_item_name:
        return key >= 0x20 && key <= 0x7E;
    case field_whole:
    case field_count:
        return digit || key == ' ';
    case field_decimal:
    case field_amount:
        return digit || key == ' ' || key == '.';
    default:
        return false;
    }
}

// Moves the tail down together with its terminating null, so the position must lie before the end
// of the text; at the end itself the copy would start beyond the terminator.
void field_delete_at(char* text, int16_t position) {
    std::memmove(text + position, text + position + 1, std::strlen(text + position + 1) + 1);
}

// Shows the field and returns the cell offset at which the text starts. A right-justified field loses
// its leading zeros here, so a lone 0 shows as an empty field.
int16_t field_show(int16_t row, int16_t column, int16_t width, char type, char* text, int16_t& cursor) {
    char shown[field_widest + 1];
    int16_t start = 0;
    if (field_left_justified(type)) {
        pad_right(width, text, shown);
    } else {
        if (text[0] == '0') {
            // The text itself changes, not only its display: "007" becomes "7". The cursor goes
            // back to 0 because its old index may now lie past the end.
            drop_leading_zeros(text);
            cursor = 0;
        }
        start = pad_left(width, text, shown);
    }
    put_text(shown, row, column, 0, attribute_field, screen_last_column);
    return start;
}

}  // namespace

void drop_leading_zeros(char* text) {
    while (text[0] == '0') field_delete_at(text, 0);
}

// A source longer than the width is cut at the width, here and in pad_left.
void pad_right(int16_t width, const char* source, char* destination) {
    int16_t i = 0;
    for (; i < width && source[i] != 0; ++i) destination[i] = source[i];
    for (; i < width; ++i) destination[i] = ' ';
    destination[width < 0 ? 0 : width] = 0;
}

// Returns the offset of the first character: "42" in a width of 5 gets three blanks in front and
// gives 3. The destination needs width + 1 bytes.
int16_t pad_left(int16_t width, const char* source, char* destination) {
    if (width < 0) width = 0;
    size_t length = std::strlen(source);
    if (length > static_cast<size_t>(width)) length = static_cast<size_t>(width);
    int16_t blanks = static_cast<int16_t>(width - static_cast<int16_t>(length));
    std::memset(destination, ' ', static_cast<size_t>(blanks));
    std::memcpy(destination + blanks, source, length);
    destination[width] = 0;
    return blanks;
}

namespace {

// The screen's way to apply the field being typed; null when no field is.
void (*field_apply)() = nullptr;

int edit_field_text(int16_t row, int16_t column, int16_t width, char type, char* text) {
    // A width beyond 255 is held to 255, the room of the display copy.
    if (width < 0) width = 0;
    if (width > field_widest) width = field_widest;

    underline_cursor();
    bool inserting = false;
    int16_t cursor = 0;
    if (!field_left_justified(type)) {
        int16_t length = static_cast<int16_t>(std::strlen(text));
        // A right-justified entry starts on the last character, or at 0 when the text is empty.
        cursor = length > 0 ? static_cast<int16_t>(length - 1) : 0;
    }

    bool redraw = true;
    int16_t start = 0;
    for (;;) {
        // Plain cursor moves leave the text alone, so the last start stays valid without a redraw.
        if (redraw) start = field_show(row, column, width, type, text, cursor);
        redraw = false;
        place_cursor(row, static_cast<int16_t>(column + start + cursor));
        int key = read_key();
        clear_message_line();
        const int16_t length = static_cast<int16_t>(std::strlen(text));

        if (key < key_extended && field_accepts(type, key)) {
            if (cursor >= width) {
                alarm();
                continue;
            }
            if (inserting) {
                // Shifts the tail up from its end, so that no character is overwritten before it
                // is copied. In a full field the last character drops off: X inserted at index 1
                // of "ABCD" in a width of 4 gives "AXBC".
                int16_t end = length < width ? length : static_cast<int16_t>(width - 1);
                for (int16_t i = end; i > cursor; --i) text[i] = text[i - 1];
                text[cursor] = static_cast<char>(key);
                text[length < width ? length + 1 : width] = 0;
                ++cursor;
            } else {
                text[cursor] = static_cast<char>(key);
                ++cursor;
                // Only a character typed at the end lengthens the text, and only then is a new
                // terminator needed.
                if (cursor > length) text[cursor] = 0;
            }
            redraw = true;
            continue;
        }

        switch (key) {
        case key_backspace:
            if (cursor == 0) {
                alarm();
                break;
            }
            --cursor;
            field_delete_at(text, cursor);
            redraw = true;
            break;
        case key_delete:
            if (cursor >= length) {
                alarm();
                break;
            }
            field_delete_at(text, cursor);
            redraw = true;
            break;
        case key_left:
            if (cursor == 0)
                alarm();
            else
                --cursor;
            break;
        case key_right:
            if (cursor >= length || cursor >= width)
                alarm();
            else
                ++cursor;
            break;
        case key_home:
            cursor = 0;
            break;
        case key_insert:
            inserting = !inserting;
            if (inserting)
                insert_cursor();
            else
                underline_cursor();
            break;
        case key_tab:
        case key_enter:
        case key_escape:
            return key;
        default:
            // Extended keys not handled above end the entry and go to the caller; other keys sound
            // the alarm.
            if (key >= key_extended) return key;
            alarm();
            break;
        }
    }
}

}  // namespace

int edit_field(int16_t row, int16_t column, int16_t width, char type, char* text) {
    int key = edit_field_text(row, column, width, type, text);
    field_apply = nullptr;
    return key;
}

void apply_field_when_ended(void (*apply)()) { field_apply = apply; }

void apply_field_in_edit() {
    void (*apply)() = field_apply;
    // Cleared before the call, so that the callback runs at most once even if it leads back here.
    field_apply = nullptr;
    if (apply) apply();
}
