// Print: the document last opened for work printed as the report of its kind on LPT1 or LPT2.
#pragma once

#include "choices/screen_end.h"

// Ends switch_to active_document, so that the main menu starts that document's function again (back when
// no document was opened yet).
ScreenEnd print_document();
