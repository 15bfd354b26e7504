// The line editor of the Menu and Recipe screens: a grid of seven rows over a list of up to 50 lines.
#pragma once

// Shown when a name typed in the name column names no food of the table.
extern const char* const item_not_found_message;
