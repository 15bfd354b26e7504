// Holding a file's quantities on load, and the load's message.
#include "plan/file_quantities.h"

#include <cstdio>

bool hold_file_quantity(int16_t& quantity) {
    if (quantity >= 0) return false;
    quantity = 0;
    return true;
}

const char* file_load_notice(const char* foods_not_found, int16_t quantities_held) {
    if (quantities_held <= 0) return foods_not_found;
    static char text[128];  // the message line shows it at once; the next load writes it again
    std::snprintf(text, sizeof text, "%s%s%d quantit%s below 0 held at 0.", foods_not_found ? foods_not_found : "",
                  foods_not_found ? " " : "", quantities_held, quantities_held == 1 ? "y" : "ies");
    return text;
}
