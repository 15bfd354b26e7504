// The box in which the number of servings of the recipe is typed.
#pragma once

#include "plan/recipe_data.h"

// Edits servings_text in a box over rows 5 to 7 and sets servings from it (1 to 99; anything else
// becomes 1). A different number marks the recipe changed.
void servings_dialog(Recipe& recipe);
