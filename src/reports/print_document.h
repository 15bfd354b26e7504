// Print: the document last opened for work printed as the report of its kind on LPT1 or LPT2.
#pragma once

#include <cstdint>

// Returns active_document, so that the main menu starts that document's function again.
int16_t print_document();
