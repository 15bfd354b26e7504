// The menu's lines and clearing them for a new menu.
#include "plan/entry_blocks.h"

// Holds the menu's lines as separately allocated blocks reached through one shared pointer table.
// The start-up call fills the table through a replaceable allocator; clearing later empties the
// blocks in place, so pointers to lines stay good from one menu to the next.
MenuMeals menu_meals;

void clear_entry_blocks() { menu_meals = MenuMeals{}; }
