// The range a daily calorie figure is expected in.
#include "plan/calorie_range.h"

const char calories_out_of_range_message[] = "Calories seem out of range...";

bool calories_out_of_range(int32_t kcal) {
    return kcal != 0 && (kcal < calories_least_meant || kcal > calories_most_meant);
}
