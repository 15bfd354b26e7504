// The meal labels.
#include "plan/meal_labels.h"

// Labels in plan row order, each padded to nine characters.
const char* const meal_labels[7] = {"Breakfast", "AM Snack ", "Lunch    ", "PM Snack ", "Supper   ", "Bedtime  ", "Total    "};
