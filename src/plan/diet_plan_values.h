// The diet plan computed and converted under given exchange values and allocation tables: the plan (F7),
// the conversion between its two forms (F6) and the plan's daily calories (a plan cell's edit of Your Input).
#pragma once

#include <cstdint>

#include "nutrition/exchange_values.h"
#include "nutrition/pfc_display.h"
#include "plan/allocation_tables.h"
#include "plan/diet_plan.h"

// Fills both tables of `plan` from a daily calorie figure: each meal's grams by the PFC table's percents,
// its exchange units by the EU table's percents and each group's calories per exchange.
void compute_plan_under(DietPlan& plan, int16_t kcal, const AllocationTables& tables, const ExchangeValues& values);
// Every row's grams from its exchange units and the grams one exchange holds.
void plan_units_to_grams(DietPlan& plan, const ExchangeValues& values);
// Every row's exchange units from the calories of its grams, shared out by the day's EU percents.
void plan_grams_to_units(DietPlan& plan, const AllocationTables& tables, const ExchangeValues& values);
// The plan's daily calories from the Total row of the table of `form`.
int32_t plan_calories_under(const DietPlan& plan, DisplayForm form, const ExchangeValues& values);
