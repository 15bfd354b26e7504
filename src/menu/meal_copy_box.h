// The copy box of the meal choice screen.
#pragma once

#include <cstdint>

// F6 on the meal choice screen: the box that asks for the source and copies it into `meal`. True when
// lines were copied: the menu is then changed and the meal's totals computed; ESC copies nothing.
bool copy_into_meal(int16_t meal);
