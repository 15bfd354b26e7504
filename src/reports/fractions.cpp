// Writing an amount in hundredths with the fractions 1/4, 1/3, 1/2, 2/3 and 3/4.
#include "reports/fractions.h"

#include <cstdio>

namespace {

struct Fraction {
    uint32_t hundredths;
    const char* text;
};

// Thirds are typed to two places, so 2/3 may be held as 66 or as 67.
const Fraction fractions[] = {{25, "1/4"}, {33, "1/3"}, {50, "1/2"}, {66, "2/3"}, {67, "2/3"}, {75, "3/4"}};

const char* fraction_of(uint32_t remainder) {
    for (const Fraction& fraction : fractions)
        if (fraction.hundredths == remainder) return fraction.text;
    return nullptr;
}

}  // namespace

void amount_text(uint32_t hundredths, char* text, size_t size) {
    uint32_t whole = hundredths / 100;
    uint32_t remainder = hundredths % 100;
    if (remainder == 0) {
        std::snprintf(text, size, "%u", whole);
    } else if (const char* fraction = fraction_of(remainder)) {
        if (whole == 0) {
            std::snprintf(text, size, "%s", fraction);
        } else {
            std::snprintf(text, size, "%u %s", whole, fraction);
        }
    } else if (remainder % 10 == 0) {
        std::snprintf(text, size, "%u.%u", whole, remainder / 10);
    } else {
        std::snprintf(text, size, "%u.%02u", whole, remainder);
    }
}
