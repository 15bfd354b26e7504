// The field entry editor: one line of typing in a field of fixed width, the field being typed kept for a
// hang-up, and the two routines that lay a text out in a field.
#pragma once

#include <cstdint>

// Which characters a field takes, and whether its text lies left or right in its cells.
enum class FieldType : uint8_t {
    words,      // letters, digits, blank, '/', '%' and '-'; left-justified
    whole,      // digits and blanks; left-justified
    count,      // digits and blanks; right-justified
    decimal,    // digits, blanks and a point; left-justified
    amount,     // digits, blanks and a point; right-justified
    quantity,   // a quantity and its unit ("1 1/2 cup", "85 g"): digits, letters, blanks, a point and '/';
                // right-justified
    // A food's name (Menu and Recipe lines, the food item table editor): every printable character a food
    // name holds ("APPLES,RAW,W/SKIN", "M&M'S", "2.5% MILK"), left-justified.
    item_name,
};

// Where a field lies on the screen: `width` cells from `column` of `row`.
struct FieldPlace {
    int16_t row;
    int16_t column;
    int16_t width;
};

// How the screen applies the field's text as leaving the field applies it, for a program that must end
// while the field is typed (a hang-up). `apply` null: the field changes nothing when the program ends.
struct FieldApply {
    void (*apply)(void* owner) = nullptr;
    void* owner = nullptr;
};

// A field to edit: its text, in place, of `capacity` bytes with the end mark (at most capacity - 1 are
// typed), its type and how it is applied.
struct FieldEdit {
    char* text;
    int16_t capacity;
    FieldType type;
    FieldApply apply{};
    bool* typed = nullptr;  // set when a key changed the text, for a screen that applies only what was typed
};

// Edits the field's text in place in its cells; returns the key that ended the editing, as read_key gives
// it: TAB, ENTER, ESC or an extended key. The field is the one in edit until then.
int edit_field(FieldPlace place, const FieldEdit& field);
// The same for a text array of its own size.
template <int16_t capacity>
int edit_field(FieldPlace place, char (&text)[capacity], FieldType type, FieldApply apply = {}) {
    return edit_field(place, FieldEdit{text, capacity, type, apply});
}

// Applies the text of the field being typed, once, as its screen said; nothing when no field is typed.
void apply_field_in_edit();
// A box that reads the keys of its text itself (the document name box) holds the text as the field in edit
// while it is typed, so that a hang-up applies it as it applies an edited field; `field` lives until the
// release.
void hold_field_in_edit(const FieldEdit& field);
void release_field_in_edit();

// One field's typing, apart from the screen: the text, the cells it may fill, the cursor and the mode.
struct FieldState {
    char* text;
    int16_t width;  // cells that take a character: the field's width, held to its capacity less the end mark
    FieldType type;
    int16_t cursor = 0;
    bool inserting = false;
};

// What a key did to the field.
enum class FieldOutcome : uint8_t {
    edited,      // the text changed: the field is drawn again
    moved,       // the cursor moved, or nothing changed
    refused,     // the key cannot be had here: the alarm sounds
    mode,        // insert and overtype swapped: the cursor's shape changes
    ended,       // the key ends the editing
};

// The state of a field starting to be edited: overtype, the cursor at the start of a left-justified text
// and on the last character of a right-justified one.
FieldState field_state(FieldPlace place, const FieldEdit& field);
// Acts on one key as read_key gives it.
FieldOutcome field_key(FieldState& state, int key);
// Before a right-justified field is shown: its leading zeros dropped, the cursor then at its start.
void field_settle(FieldState& state);
bool field_left_justified(FieldType type);

void pad_right(int16_t width, const char* source, char* destination);
int16_t pad_left(int16_t width, const char* source, char* destination);

// The text as a right-justified field gives it back when it is left as it was: its leading zeros dropped.
// A screen that keeps a value to more places than its field shows compares the edited text with this.
void drop_leading_zeros(char* text);
