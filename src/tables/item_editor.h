// The food item table editor: the foods in index order, 14 at a time, changed, added, deleted and located.
#pragma once

#include <cstdint>

// -1 back to the main menu, or the MainChoice to start next.
int16_t item_table_editor();

// Puts the editor as at program load: its help boxes not yet shown, no page.
void item_editor_reset();
