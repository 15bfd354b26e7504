// The field entry editor: one line of typing in a field of fixed width, and the two field layouts.
#include "screen/field_editor.h"

#include <cstring>

#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// The room of the display copy: a wider field shows and takes 255 cells.
constexpr int16_t field_widest = 255;

int16_t shown_width(int16_t width) { return width < 0 ? 0 : width > field_widest ? field_widest : width; }

// Control codes below 0x20 and keys above 0x7F suit no type, so field_key can ask here first and
// hand whatever is turned down to editing_key.
bool field_accepts(FieldType type, int key) {
    if (key <= 0 || key > 0x7F) return false;
    const bool digit = key >= '0' && key <= '9';
    switch (type) {
    case FieldType::words:
        return digit || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || key == '/' || key == '%' ||
               key == ' ' || key == '-';
    case FieldType::item_name: return key >= 0x20 && key <= 0x7E;
    case FieldType::whole:
    case FieldType::count: return digit || key == ' ';
    case FieldType::decimal:
    case FieldType::amount: return digit || key == ' ' || key == '.';
    case FieldType::quantity:
        return digit || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || key == ' ' || key == '.' ||
               key == '/';
    }
    return false;
}

// The bytes moved include the end mark: deleting at 1 in "abc" moves "c" and its mark down,
// leaving "ac". `position` must lie before the end mark, or the move would read beyond the text.
void field_delete_at(char* text, int16_t position) {
    std::memmove(text + position, text + position + 1, std::strlen(text + position + 1) + 1);
}

int16_t text_length(const char* text) { return static_cast<int16_t>(std::strlen(text)); }

FieldOutcome type_character(FieldState& state, char key) {
    char* text = state.text;
    const int16_t length = text_length(text);
    const int16_t width = state.width;
    // The cursor may stand at `width`, just past the last cell, once that cell is filled. Refusing
    // there keeps the end mark at text[width] at the furthest, which field_state holds within the
    // capacity.
    if (state.cursor >= width) return FieldOutcome::refused;
    if (state.inserting) {
        // In a full field the last character drops off to make room: with width 4, X inserted at 1
        // in "abcd" gives "aXbc". The shift runs backwards so that each character is copied before
        // it is overwritten.
        const int16_t end = length < width ? length : static_cast<int16_t>(width - 1);
        for (int16_t i = end; i > state.cursor; --i) text[i] = text[i - 1];
        text[state.cursor] = key;
        text[length < width ? length + 1 : width] = 0;
        ++state.cursor;
    } else {
        text[state.cursor] = key;
        ++state.cursor;
        // A character typed over the end mark lengthens the text, which then needs a new mark;
        // anywhere earlier the old mark still stands.
        if (state.cursor > length) text[state.cursor] = 0;
    }
    return FieldOutcome::edited;
}

FieldOutcome editing_key(FieldState& state, int key) {
    const int16_t length = text_length(state.text);
    switch (key) {
    case key_backspace:
        if (state.cursor == 0) return FieldOutcome::refused;
        // Stepping back first deletes the character before the cursor and leaves the cursor where
        // it stood.
        --state.cursor;
        field_delete_at(state.text, state.cursor);
        return FieldOutcome::edited;
    case key_delete:
        if (state.cursor >= length) return FieldOutcome::refused;
        field_delete_at(state.text, state.cursor);
        return FieldOutcome::edited;
    case key_left:
        if (state.cursor == 0) return FieldOutcome::refused;
        --state.cursor;
        return FieldOutcome::moved;
    case key_right:
        if (state.cursor >= length || state.cursor >= state.width) return FieldOutcome::refused;
        ++state.cursor;
        return FieldOutcome::moved;
    case key_home: state.cursor = 0; return FieldOutcome::moved;
    case key_insert: state.inserting = !state.inserting; return FieldOutcome::mode;
    case key_tab:
    case key_enter:
    case key_escape: return FieldOutcome::ended;
    // An extended key not handled above ends the editing and goes back to the caller to act on; an
    // ordinary character the type does not take is refused.
    default: return key >= key_extended ? FieldOutcome::ended : FieldOutcome::refused;
    }
}

// Shows the field and returns the cell offset at which its text starts.
int16_t field_show(FieldPlace place, const FieldState& state) {
    // shown_width holds the width to 255, so the padded copy fits with its end mark.
    char shown[field_widest + 1];
    const int16_t width = shown_width(place.width);
    int16_t start = 0;
    if (field_left_justified(state.type))
        pad_right(width, state.text, shown);
    else
        start = pad_left(width, state.text, shown);
    put_text(shown, place.row, place.column, attribute_field);
    return start;
}

void show_mode(const FieldState& state) {
    if (state.inserting)
        insert_cursor();
    else
        underline_cursor();
}

// The field being typed, for a hang-up: one at a time, and reached from the hang-up, which knows no screen.
const FieldEdit* field_in_edit = nullptr;

int edit_field_text(FieldPlace place, const FieldEdit& field) {
    FieldState state = field_state(place, field);
    underline_cursor();
    bool redraw = true;
    int16_t start = 0;
    for (;;) {
        if (redraw) {
            // Settling comes before drawing, since it can shorten the text and move the cursor. A
            // key that only moves the cursor needs no redraw, because `start` from the last
            // drawing still holds.
            field_settle(state);
            start = field_show(place, state);
        }
        // `start` counts the blanks before a right-justified text: "85" in 6 cells starts at 4, so
        // a cursor on the 5 stands at column + 5.
        place_cursor(place.row, screen_place(place.column + start + state.cursor));
        const int key = read_key();
        clear_message_line();
        const FieldOutcome outcome = field_key(state, key);
        redraw = outcome == FieldOutcome::edited;
        if (redraw && field.typed) *field.typed = true;
        if (outcome == FieldOutcome::refused) alarm();
        if (outcome == FieldOutcome::mode) show_mode(state);
        if (outcome == FieldOutcome::ended) return key;
    }
}

}  // namespace

bool field_left_justified(FieldType type) {
    return type != FieldType::count && type != FieldType::amount && type != FieldType::quantity;
}

FieldState field_state(FieldPlace place, const FieldEdit& field) {
    int16_t width = shown_width(place.width);
    // Typing may get fewer cells than are shown: 10 cells with a capacity of 6 take 5 characters
    // and the end mark.
    if (width > field.capacity - 1) width = static_cast<int16_t>(field.capacity > 0 ? field.capacity - 1 : 0);
    FieldState state{field.text, width, field.type};
    if (!field_left_justified(field.type)) {
        const int16_t length = text_length(field.text);
        state.cursor = length > 0 ? static_cast<int16_t>(length - 1) : 0;
    }
    return state;
}

FieldOutcome field_key(FieldState& state, int key) {
    // Accepted keys are 1 to 0x7F, so the cast to char loses nothing.
    if (key < key_extended && field_accepts(state.type, key)) return type_character(state, static_cast<char>(key));
    return editing_key(state, key);
}

void field_settle(FieldState& state) {
    // "007" becomes "7" and a lone "0" becomes empty; a text without a leading zero keeps its
    // cursor.
    if (field_left_justified(state.type) || state.text[0] != '0') return;
    drop_leading_zeros(state.text);
    state.cursor = 0;
}

int edit_field(FieldPlace place, const FieldEdit& field) {
    // The text is edited in place, so a hang-up before the release applies what has been typed so
    // far.
    hold_field_in_edit(field);
    const int key = edit_field_text(place, field);
    release_field_in_edit();
    return key;
}

void hold_field_in_edit(const FieldEdit& field) { field_in_edit = &field; }

// This does not bring back an earlier holder, so one field's hold cannot be nested in another's.
void release_field_in_edit() { field_in_edit = nullptr; }

void apply_field_in_edit() {
    const FieldEdit* field = field_in_edit;
    // Cleared before the call, so that a second request, even one made from within `apply`, finds
    // no field.
    field_in_edit = nullptr;
    if (field && field->apply.apply) field->apply.apply(field->apply.owner);
}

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

// Returns the blanks put in front, which field_show uses to place the cursor. A long source keeps
// its first characters: "12345" in width 3 gives "123" and returns 0. `destination` needs width +
// 1 bytes.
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
