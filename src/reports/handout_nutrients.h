// The ten nutrients on the menu handout: the day's values against the targets of the diet's basis, and a
// meal's sodium and fibre, as texts shared by the printed handout and its page.
#pragma once

#include "plan/nutrient_targets.h"
#include "plan/nutrients.h"

struct NutrientRowText {
    char name[24];                     // "Saturated fat", in code page 437
    char value[nutrient_text_size];    // "1,840 mg, 2 foods without a value"
    char target[target_text_size];     // "at most 2,300 mg"
    char share[16];                    // "85 %", or empty
    char mark[target_text_size];       // "over 2,300 mg", or empty
};

// Row `nutrient` of the day's table.
void nutrient_row_text(const NutrientSum& day, const DayTargets& targets, int nutrient, NutrientRowText& row);
// A meal's sodium or fibre: "Sodium: 740 mg".
void meal_nutrient_text(const NutrientSum& meal, int nutrient, char* text, size_t size);
