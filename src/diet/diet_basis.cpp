// The current diet's basis record and its reset to the values of a new diet.
#include "diet/diet_basis.h"

DietBasis diet_basis;

void reset_diet_basis() {
    diet_basis = DietBasis{};
    diet_basis.pregnant = 'N';
    diet_basis.lactating = 'N';
    diet_basis.activity = 'L';
}
