// What the food item table editor draws: the frames of its two screens, their help boxes and the toggle line.
#pragma once

// The frame of the shown screen (item_main_screen, else the Ex Units screen).
void draw_item_editor_frame();
// The help box of the shown screen, over the screen until a key is pressed, unless `shown` says it was
// shown in this run. Whether it was shown now: the screen is then to be drawn again.
bool show_item_editor_help(bool& shown);
// Row 23: whether exchange units are computed when PFC values change.
void show_auto_calculate_line();
