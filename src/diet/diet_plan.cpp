// The current diet's plan and the switch between showing it as exchange units or as PFC grams.
#include "diet/diet_plan.h"

DietPlan diet_plan;
int16_t pfc_display = 0;

void clear_diet_plan() { diet_plan = DietPlan{}; }
