// The basis for a diet: the person's data, its text form on the Diet screen, the field checks
// and the suggested daily calories.
#pragma once

#include <cstdint>

// Held exactly as the diet file stores it: 14 bytes, no gaps (see diet_file.h for the bytes).
struct DietBasis {
    int16_t age;
    char sex;
    char pregnant;
    char lactating;
    int16_t weight;
    int16_t height;
    char activity;
    int16_t suggested_calories;
    int16_t input_calories;
};

extern DietBasis diet_basis;

// The values of a new diet: age 0, sex NUL, pregnant and lactating 'N', activity 'L', the rest 0.
void reset_diet_basis();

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
    char type;
};
extern const BasisFieldPlace basis_field_places[basis_fields];

// The basis as the Diet screen edits it: one text per field, valid while the screen is open.
// Room for any 16-bit number ("-32768") and the NUL.
constexpr int basis_text_size = 8;
extern char basis_text[basis_fields][basis_text_size];

// The number a basis text holds: leading blanks skipped, an optional minus, digits up to the first
// other character; no digits gives 0. A number beyond 16 bits is held at the nearest 16-bit end.
int16_t basis_text_number(const char* text);

// Fills basis_text from diet_basis; a number too long for its field keeps its leading characters.
void basis_to_text();
// Reads every text back into diet_basis.
void text_to_basis();
// After an edit of `field`: takes its text into diet_basis, normalises a letter, reports a doubtful value.
void check_basis_field(int16_t field);

// The suggested daily calories of a basis, in 16-bit arithmetic.
int16_t suggested_calories_of(const DietBasis& basis);
// Computes diet_basis.suggested_calories, writes its text and shows it.
void compute_suggested_calories();
// Shows the text of one basis field right-justified at its place.
void show_basis_field(int16_t field);
