// The whole model at once: the diet, the allocation tables, the menu's meals and the recipe as at
// program load.
#pragma once

// A new diet and the built-in allocation tables with no edits waiting (the menu and the recipe are the
// day's work's).
void plan_reset();
