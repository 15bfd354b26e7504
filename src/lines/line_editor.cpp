// The line editor's loop over the grid of lines.
#include "lines/line_editor.h"

const char* const item_not_found_message = "Item not found... (press F8 for similar names, F4 to add to table)";
