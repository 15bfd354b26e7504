// After a recipe is saved: one serving of it becomes a food of the food item table, the user asked first
// when that would replace a food of the table's own.
#pragma once

#include <cstdint>

#include "documents/document_kinds.h"
#include "plan/recipe_data.h"

// The Recipe document's row of the document kinds, with the food of one serving added after a save.
DocumentKindRow recipe_kind_row();

// The file is on disk by now: the food is `recipe`, just saved, under its new name. 0 when the food is
// written or there is none to write (a recipe without lines); -1 when a message stands instead of
// "Saved...": a serving too large for the table's fields, a food not replaced, the table full or not
// written.
int16_t save_recipe_food(Recipe& recipe);
