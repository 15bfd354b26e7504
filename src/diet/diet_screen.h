// The Diet function screen.
#pragma once

#include <cstdint>

// -1 when left with ESC, otherwise the MainChoice the main menu is to start next.
int16_t diet_screen();

// The screen as at program load: its help box not shown yet.
void diet_screen_reset();
