// The frame that every function screen shares: title bar, body, prompt and message rows, function-key bar.
#pragma once

#include <cstdint>

// The function-key bar's positions 0 to key_bar_last and their labels.
constexpr int16_t key_bar_last = 6;
// Each label is a text of 11 cells and its end mark.
using KeyBarLabel = char[12];
extern const KeyBarLabel key_bar_labels[key_bar_last + 1];

void show_title_bar();
// Blanks the body inside the screen's edge columns, rows 2 to 22, in the body attribute.
void clear_screen_body();
void show_key_bar(const KeyBarLabel* labels, int16_t last_index, int16_t current);
