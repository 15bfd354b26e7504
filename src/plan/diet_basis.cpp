// The current diet's basis record and the suggested daily calories.
#include "plan/diet_basis.h"

DietBasis diet_basis;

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
        if (value > 32768) value = 32768;
    }
    if (negative) return static_cast<int16_t>(-value);
    return static_cast<int16_t>(value > 32767 ? 32767 : value);
}

namespace {

// 16-bit two's complement of a wider result, as the 16-bit arithmetic of the formula gives it.
int16_t wrap16(int32_t value) {
    uint16_t bits = static_cast<uint16_t>(static_cast<uint32_t>(value));
    return static_cast<int16_t>(bits < 0x8000 ? static_cast<int32_t>(bits) : static_cast<int32_t>(bits) - 0x10000);
}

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

    int16_t activity_factor = basis.activity == 'M' ? 5 : basis.activity == 'A' ? 10 : 3;
    int16_t ideal_weight = 0;
    if (basis.height > 0)
        ideal_weight = male ? wrap16(wrap16((basis.height - 60) * 6) + 106) : wrap16(wrap16((basis.height - 60) * 5) + 100);
    int16_t suggested = wrap16(wrap16(ideal_weight * 10) + wrap16(ideal_weight * activity_factor));
    if (!male) {
        if (basis.pregnant == 'Y') suggested = wrap16(suggested + 300);
        if (basis.lactating == 'Y') suggested = wrap16(suggested + 500);
    }
    return suggested;
}
