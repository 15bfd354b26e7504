// Whether a change of the food table failed in this run.
#pragma once

// Whether a change of the table failed in this run: the program then does not end with status 0.
extern bool table_change_failed;
