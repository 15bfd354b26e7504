// The meal labels.
#include "plan/meal_labels.h"

// Supplies nine-character labels, blank-padded to one width, each ended by NUL.
const char meal_labels[7][10] = {"Breakfast", "AM Snack ", "Lunch    ", "PM Snack ", "Supper   ", "Bedtime  ", "Total    "};
