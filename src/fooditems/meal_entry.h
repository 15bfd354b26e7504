// One line of a meal or a recipe: a food's values per one measure and the quantity eaten.
#pragma once

#include <cstdint>

struct MealEntry {
    char name[20];           // up to 19 characters and a NUL
    int16_t quantity;        // hundredths of one measure
    char measure[8];         // up to 7 characters and a NUL
    char typical_serving[5]; // up to 4 characters and a NUL
    int16_t grams;           // whole grams in one measure
    uint32_t calories;       // hundredths of a calorie in one measure (a recipe serving often passes 655.35)
    uint16_t eu[6];          // hundredths of an exchange unit in one measure, Milk to Fat
    int32_t protein;         // hundredths of a gram in one measure
    int32_t fat;
    int32_t carbohydrate;
};
