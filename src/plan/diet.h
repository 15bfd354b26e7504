// The Diet document: the basis for a diet and its plan.
#pragma once

#include <cstdint>

#include "plan/diet_basis.h"
#include "plan/diet_plan.h"

// Which table of the plan had a cell typed over last, since the plan was computed: the other is then
// made from it where both are shown (the diet handout), so that the two never disagree.
enum class PlanEdited : uint8_t { none, exchange_units, pfc_grams };

struct Diet {
    DietBasis basis;
    DietPlan plan;
    PlanEdited plan_edited = PlanEdited::none;
};
