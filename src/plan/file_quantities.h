// A line's quantity as a menu or recipe file holds it: held to what the program writes (0 to 327.67) on
// load, so that the screen, the totals, the reports and the file agree on it.
#pragma once

#include <cstdint>
#include <string>

// Holds a quantity read from a file: one below 0 (no program writes one) becomes 0. True when it was held.
bool hold_file_quantity(int16_t& quantity);

// What a load says: the foods not found (foods_not_found_text's, or empty) and the quantities held, as one
// message ("1 quantity below 0 held at 0."), or empty when there is nothing to say.
std::string file_load_notice(const std::string& foods_not_found, int16_t quantities_held);
