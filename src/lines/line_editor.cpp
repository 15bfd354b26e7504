// The line editor's loop over the grid of lines.
#include "lines/line_editor.h"

const char* const item_not_found_message = "Item not found... (F8 similar names, SHIFT F8 search by words, F4 add to table)";
