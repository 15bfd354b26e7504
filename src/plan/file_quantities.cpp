// Holding a file's quantities on load, and the load's message.
#include "plan/file_quantities.h"

#include <cstdio>

// A negative quantity becomes 0, and the true returned lets a caller count it; that count then
// joins the foods-not-found text, with a space between only when both are present.
bool hold_file_quantity(int16_t& quantity) {
    if (quantity >= 0) return false;
    quantity = 0;
    return true;
}

std::string file_load_notice(const std::string& foods_not_found, int16_t quantities_held) {
    if (quantities_held <= 0) return foods_not_found;
    char text[128];
    std::snprintf(text, sizeof text, "%s%s%d quantit%s below 0 held at 0.", foods_not_found.c_str(),
                  foods_not_found.empty() ? "" : " ", quantities_held, quantities_held == 1 ? "y" : "ies");
    return text;
}
