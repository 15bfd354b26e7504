// The basis for a diet: the person's data and the suggested daily calories.
#pragma once

#include <cstdint>

// Held exactly as the diet file stores it: 14 bytes, no gaps (see diet_file.h for the bytes).
// DietBasis{} is the basis of a new diet: age 0, sex NUL, pregnant and lactating 'N', activity 'L', the rest 0.
struct DietBasis {
    int16_t age = 0;
    char sex = 0;
    char pregnant = 'N';
    char lactating = 'N';
    int16_t weight = 0;
    int16_t height = 0;
    char activity = 'L';
    int16_t suggested_calories = 0;
    int16_t input_calories = 0;
};

// The number a basis text holds: leading blanks skipped, an optional minus, digits up to the first
// other character; no digits gives 0. A number beyond 16 bits is held at the nearest 16-bit end.
int16_t basis_text_number(const char* text);

// The suggested daily calories of a basis, held within 0 to 32767.
int16_t suggested_calories_of(const DietBasis& basis);

// Whether two bases differ in any value typed into them (the suggestion is worked out from the others).
bool basis_entries_differ(const DietBasis& a, const DietBasis& b);
