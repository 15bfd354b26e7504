// Putting the whole model back as at program load.
#include "plan/plan_reset.h"

#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "plan/diet_basis.h"
#include "plan/diet_plan.h"

void plan_reset() {
    reset_diet_basis();
    clear_diet_plan();
    allocation_tables_built_in();
    allocation_edits_unsaved = false;
}
