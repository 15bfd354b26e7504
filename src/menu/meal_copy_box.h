// The copy box of the meal choice screen.
#pragma once

#include <cstdint>

#include "plan/menu.h"

// F6 on the meal choice screen: the box that asks for the source and copies it into `meal`. True when
// lines were copied: the menu is then changed and the meal's totals computed; ESC copies nothing.
bool copy_into_meal(Menu& menu, int16_t meal);
