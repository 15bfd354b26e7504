// The food table's process-wide state put back as at program load.
#pragma once

// Closes items.asc, forgets the index in memory (the next lookup loads it again) and the last food found.
void item_tables_reset();
