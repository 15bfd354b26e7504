// What the food item table editor draws: the frames of its three screens, their help boxes and the toggle line.
#pragma once

#include "tables/item_page.h"

// The frame of the main item screen, the Ex Units screen or the nutrients screen.
void draw_item_editor_frame(ItemScreen screen);
// The help box of the shown screen, over the screen until a key is pressed, unless `shown` says it was
// shown in this run. Whether it was shown now: the screen is then to be drawn again.
bool show_item_editor_help(ItemScreen screen, bool& shown);
// Row 23: whether exchange units are computed when PFC values change.
void show_auto_calculate_line(bool auto_calculate);
