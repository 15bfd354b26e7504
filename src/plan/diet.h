// The Diet document: the basis for a diet and its plan.
#pragma once

#include "plan/diet_basis.h"
#include "plan/diet_plan.h"

struct Diet {
    DietBasis basis;
    DietPlan plan;
};
