// The Diet function screen: the basis for the diet above the diet plan grid.
#include "diet/diet_screen.h"

int16_t diet_screen() { return -1; }
