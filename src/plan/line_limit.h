// How many lines a meal of the menu and the recipe hold.
#pragma once

#include <cstdint>

constexpr int16_t line_limit = 50;
