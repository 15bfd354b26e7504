// The whole model at once: the diet, the allocation tables, the menu's meals and the recipe as at
// program load.
#pragma once

// A new diet, the built-in allocation tables with no edits waiting, every menu line empty (of the
// blocks allocated) with every total 0, and a new recipe.
void plan_reset();
