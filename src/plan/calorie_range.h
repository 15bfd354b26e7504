// The check of a daily calorie figure that no one means: Your Input typed, made by a plan cell's edit,
// or about to be planned from.
#pragma once

#include <cstdint>

constexpr int32_t calories_least_meant = 300;
constexpr int32_t calories_most_meant = 5000;

// The message the screens show for such a figure.
extern const char calories_out_of_range_message[];  // "Calories seem out of range..."

// Whether `kcal` is outside 300 to 5000; 0 is no figure (Your Input left empty) and passes.
bool calories_out_of_range(int32_t kcal);
