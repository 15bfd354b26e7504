// The frame that every function screen shares: title bar, body, prompt and message rows, function-key bar.
#pragma once

#include <cstdint>

extern const char* const key_bar_labels[7];

void show_title_bar();
// Blanks the body inside the screen's edge columns, rows 2 to 22, in the body attribute.
void clear_screen_body();
void show_key_bar(const char* const* labels, int16_t last_index, int16_t current);
