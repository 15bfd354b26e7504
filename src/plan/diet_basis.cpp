// The basis's numbers as typed, and the suggested daily calories.
#include "plan/diet_basis.h"

#include "fooditems/number_text.h"

int16_t basis_text_number(const char* text) {
    WholeNumber whole = read_whole_number(text);
    // Beyond 16 bits a figure is held at the end of the range.
    int32_t value = whole.significant > 5 || whole.value > 32768 ? 32768 : static_cast<int32_t>(whole.value);
    if (whole.negative) return static_cast<int16_t>(-value);
    return static_cast<int16_t>(value > 32767 ? 32767 : value);
}

namespace {

int16_t child_calories(int16_t age, bool male) {
    if (age < 4) return 1300;
    if (age <= 6) return 1800;
    if (age <= 10) return 2400;
    if (age <= 14) return male ? 2800 : 2400;
    return male ? 3000 : 2100;
}

}  // namespace

int16_t suggested_calories_of(const DietBasis& basis) {
    bool male = basis.sex == 'M';
    if (basis.age < 19) return child_calories(basis.age, male);

    int32_t activity_factor = basis.activity == 'M' ? 5 : basis.activity == 'A' ? 10 : 3;
    int32_t ideal_weight = 0;
    if (basis.height > 0) ideal_weight = male ? (basis.height - 60) * 6 + 106 : (basis.height - 60) * 5 + 100;
    int32_t suggested = ideal_weight * 10 + ideal_weight * activity_factor;
    if (!male) {
        if (basis.pregnant == 'Y') suggested += 300;
        if (basis.lactating == 'Y') suggested += 500;
    }
    // A height far out of range gives a figure no diet has: it is held within 0 to 32767.
    return static_cast<int16_t>(suggested < 0 ? 0 : suggested > 32767 ? 32767 : suggested);
}

bool basis_entries_differ(const DietBasis& a, const DietBasis& b) {
    // A new diet's sex is NUL until its field is left, when the check makes it a blank: the same no sex.
    auto sex = [](char letter) { return letter == '\0' ? ' ' : letter; };
    return a.age != b.age || sex(a.sex) != sex(b.sex) || a.pregnant != b.pregnant || a.lactating != b.lactating ||
           a.weight != b.weight || a.height != b.height || a.activity != b.activity ||
           a.input_calories != b.input_calories;
}
