// The current diet's basis record, its text form on the Diet screen and the suggested daily calories.
#include "diet/diet_basis.h"

#include <cstdio>
#include <cstring>

// Holds one diet's basis as numbers and letters and moves it to and from an array of short texts,
// one per field. Both directions loop over the field indexes and ask basis_number_field first; a
// null answer means the field is a letter, so every index below basis_fields must be known to one
// of the two lookups. The calorie formula reads just the record passed to it and leaves storing
// the result to its caller.
DietBasis diet_basis;

const BasisFieldPlace basis_field_places[basis_fields] = {
    {9, 6, 2, 'n'},  {9, 11, 1, 'a'}, {8, 19, 1, 'a'}, {9, 19, 1, 'a'}, {9, 27, 3, 'n'},
    {9, 36, 3, 'n'}, {8, 44, 1, 'a'}, {8, 70, 5, 'n'}, {9, 70, 5, 'n'},
};

char basis_text[basis_fields][basis_text_size];

void reset_diet_basis() {
    diet_basis = DietBasis{};
    diet_basis.pregnant = 'N';
    diet_basis.lactating = 'N';
    diet_basis.activity = 'L';
}

int16_t basis_text_number(const char* text) {
    while (*text == ' ') ++text;
    bool negative = *text == '-';
    if (negative) ++text;
    int32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Held after each digit, so a long run of digits cannot overflow the 32-bit value. The
        // limit is 32768 rather than 32767 because the minus end needs it: "-40000" gives -32768,
        // while "40000" is cut to 32767 on return.
        if (value > 32768) value = 32768;
    }
    if (negative) return static_cast<int16_t>(-value);
    return static_cast<int16_t>(value > 32767 ? 32767 : value);
}

namespace {

int16_t* basis_number_field(int16_t field) {
    switch (field) {
        case basis_age: return &diet_basis.age;
        case basis_weight: return &diet_basis.weight;
        case basis_height: return &diet_basis.height;
        case basis_suggested: return &diet_basis.suggested_calories;
        case basis_calories: return &diet_basis.input_calories;
        default: return nullptr;
    }
}

char* basis_letter_field(int16_t field) {
    switch (field) {
        case basis_sex: return &diet_basis.sex;
        case basis_pregnant: return &diet_basis.pregnant;
        case basis_lactating: return &diet_basis.lactating;
        case basis_activity: return &diet_basis.activity;
        default: return nullptr;
    }
}

// 16-bit two's complement of a wider result, as the 16-bit arithmetic of the formula gives it.
int16_t wrap16(int32_t value) {
    // Going through unsigned keeps the low 16 bits whatever the sign; 40000 has its top bit set
    // there and comes out as 40000 - 65536 = -25536.
    uint16_t bits = static_cast<uint16_t>(static_cast<uint32_t>(value));
    return static_cast<int16_t>(bits < 0x8000 ? static_cast<int32_t>(bits) : static_cast<int32_t>(bits) - 0x10000);
}

// Sex counts only from age 11 on, and any letter but 'M', the NUL of a new diet included, takes
// the lower figure. Negative ages fall into the first step.
int16_t child_calories(int16_t age, bool male) {
    if (age < 4) return 1300;
    if (age <= 6) return 1800;
    if (age <= 10) return 2400;
    if (age <= 14) return male ? 2800 : 2400;
    return male ? 3000 : 2100;
}

}  // namespace

void basis_to_text() {
    for (int16_t field = 0; field < basis_fields; ++field) {
        char* text = basis_text[field];
        if (int16_t* number = basis_number_field(field)) {
            std::snprintf(text, basis_text_size, "%d", *number);
            // The field editor takes no more than the field's width; only a foreign file holds such values.
            if (field != basis_suggested && static_cast<int>(std::strlen(text)) > basis_field_places[field].width)
                text[basis_field_places[field].width] = '\0';
        } else {
            text[0] = *basis_letter_field(field);
            text[1] = '\0';
        }
    }
}

void text_to_basis() {
    for (int16_t field = 0; field < basis_fields; ++field) {
        if (int16_t* number = basis_number_field(field))
            *number = basis_text_number(basis_text[field]);
        else
            *basis_letter_field(field) = basis_text[field][0];
    }
}

// Below 19 the age table answers alone, so height, activity, pregnancy and lactation count for
// adults only; weight is not used at all.
int16_t suggested_calories_of(const DietBasis& basis) {
    bool male = basis.sex == 'M';
    if (basis.age < 19) return child_calories(basis.age, male);

    // Any letter other than 'M' or 'A' counts as light activity.
    int16_t activity_factor = basis.activity == 'M' ? 5 : basis.activity == 'A' ? 10 : 3;
    int16_t ideal_weight = 0;
    // Without a height the ideal weight stays 0 and so does the figure, apart from the additions
    // below. A man of 70 inches gets 10 * 6 + 106 = 166, and with light activity 1660 + 498 =
    // 2158.
    if (basis.height > 0)
        ideal_weight = male ? wrap16(wrap16((basis.height - 60) * 6) + 106) : wrap16(wrap16((basis.height - 60) * 5) + 100);
    int16_t suggested = wrap16(wrap16(ideal_weight * 10) + wrap16(ideal_weight * activity_factor));
    if (!male) {
        if (basis.pregnant == 'Y') suggested = wrap16(suggested + 300);
        if (basis.lactating == 'Y') suggested = wrap16(suggested + 500);
    }
    return suggested;
}
