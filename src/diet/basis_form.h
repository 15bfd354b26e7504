// The basis for a diet as the Diet screen edits it: the fields' places, widths and types, their
// texts, the check that follows each edit, and the fields shown.
#pragma once

#include <cstdint>

#include "plan/diet_basis.h"
#include "screen/field_editor.h"

// BasisField values: the fields of the basis in screen order.
constexpr int16_t basis_age = 0;
constexpr int16_t basis_sex = 1;
constexpr int16_t basis_pregnant = 2;
constexpr int16_t basis_lactating = 3;
constexpr int16_t basis_weight = 4;
constexpr int16_t basis_height = 5;
constexpr int16_t basis_activity = 6;
constexpr int16_t basis_suggested = 7;
constexpr int16_t basis_calories = 8;
constexpr int16_t basis_fields = 9;

// Where a basis field sits on the Diet screen, how wide its text is and its field type letter.
struct BasisFieldPlace {
    int16_t row;
    int16_t column;
    int16_t width;
    FieldType type;
};
extern const BasisFieldPlace basis_field_places[basis_fields];

// The basis as the Diet screen edits it: one text per field, owned by the screen while it is open.
// Room for any 16-bit number ("-32768") and the NUL.
constexpr int basis_text_size = 8;
struct BasisForm {
    char text[basis_fields][basis_text_size]{};
};

// Fills the form's texts from `diet_basis`; a number too long for its field keeps its leading characters.
void basis_to_text(BasisForm& form, DietBasis& diet_basis);
// After an edit of `field`: takes its text into diet_basis, normalises a letter, reports a doubtful value.
void check_basis_field(BasisForm& form, DietBasis& diet_basis, int16_t field);

// Computes diet_basis.suggested_calories, writes its text and shows it.
void compute_suggested_calories(BasisForm& form, DietBasis& diet_basis);
// Shows the text of one basis field right-justified at its place.
void show_basis_field(const BasisForm& form, int16_t field);
