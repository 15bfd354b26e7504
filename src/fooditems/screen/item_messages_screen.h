// korvale's messages of the item operations, on the message line.
#pragma once

#include "fooditems/item_messages.h"

// korvale's texts and its ways of showing them.
ItemMessages item_messages_on_screen();
// Installs them, and ESC as the way to give up a wait for the table's lock; korvale does so once at start-up.
void item_messages_use_screen();
