// The days of the week screen: the saved menus recorded for a diet, then those recorded for none, each
// read with its figures and its sodium and fibre.
#pragma once

#include <cstdint>
#include <vector>

#include "plan/menu_diets.h"
#include "plan/menu_lines.h"
#include "plan/nutrients.h"
#include "plan/week_figures.h"

struct WeekDay {
    char name[9];
    bool of_diet;       // recorded for the diet; false: recorded for none (or not at all)
    bool readable;      // false: the file could not be read, and the figures are 0
    int16_t not_found;  // lines naming foods not in the food table
    DayFigures figures;
    NutrientSum nutrients;
};

// The menus of the working directory recorded for `diet` (in the order of the pairing file), then those
// recorded for no diet or not recorded at all (in name order); those of other diets are left out. A menu
// named as `open`, when given, is taken as it stands on screen rather than as saved.
std::vector<WeekDay> week_days(const MenuDiets& diets, const char* diet, const MenuLines* open);
