// The names of the day's six meals and of the day itself, as every screen and report labels them.
#pragma once

// The 9-character meal labels ("Breakfast", "AM Snack ", ...), and "Total    " for row 6.
extern const char meal_labels[7][10];
