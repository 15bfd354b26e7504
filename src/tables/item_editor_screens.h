// What the food item table editor draws: the frames of its two screens, their help boxes and the toggle line.
#pragma once

// The frame of the main item screen, or of the Ex Units screen.
void draw_item_editor_frame(bool main_screen);
// The help box of the shown screen, over the screen until a key is pressed, unless `shown` says it was
// shown in this run. Whether it was shown now: the screen is then to be drawn again.
bool show_item_editor_help(bool main_screen, bool& shown);
// Row 23: whether exchange units are computed when PFC values change.
void show_auto_calculate_line(bool auto_calculate);
