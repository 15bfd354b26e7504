// The diet plan's computations under the exchange values in force.
#include "plan/diet_plan_values.h"

#include "nutrition/exchange_groups.h"

namespace {

// The plan's products are taken in 32 bits; a result beyond them wraps as 32-bit arithmetic does.
int32_t wrap32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// Keeps the low 16 bits, so 65536 hundredths becomes 0 and 70000 becomes 4464.
uint16_t units16(int32_t value) { return static_cast<uint16_t>(static_cast<uint32_t>(value)); }

int32_t eu_percent(const AllocationTables& tables, int meal, int group) {
    return allocation_cell_value(tables.eu[meal][group]);
}

// Calories of a row of grams (hundredths of a gram give hundredths of a kcal).
int32_t grams_calories(const int32_t grams[3]) {
    // The products are added in 64 bits, so signed overflow cannot occur before the deliberate
    // wrap to 32.
    return wrap32(int64_t{grams[0]} * calories_per_gram[0] + int64_t{grams[1]} * calories_per_gram[1] +
                  int64_t{grams[2]} * calories_per_gram[2]);
}

// A group's calories per exchange, never 0: a value set with a 0 there is refused before it is in force.
int32_t exchange_calories(const ExchangeValues& values, int group) {
    int32_t calories = values.groups[group].calories;
    // The result is used as a divisor, hence 1 in place of 0 or a negative figure.
    return calories > 0 ? calories : 1;
}

}  // namespace

void compute_plan_under(DietPlan& plan, int16_t kcal, const AllocationTables& tables, const ExchangeValues& values) {
    // The Total row is built up by adding, so it has to start at zero.
    plan = DietPlan{};
    for (int meal = 0; meal < meals; ++meal) {
        for (int nutrient = 0; nutrient < 3; ++nutrient) {
            int32_t percent = allocation_cell_value(tables.pfc[meal][nutrient]);
            // Kcal times a whole percent is already in hundredths of a kcal: 2000 kcal at 10
            // percent gives 20000, and at 4 kcal a gram 5000, which is 50.00 g.
            int32_t grams = wrap32(int64_t{kcal} * percent) / calories_per_gram[nutrient];
            plan.pfc_grams[meal][nutrient] = grams;
            // Adds the grams after division has cut them, so the Total agrees with the meal cells
            // rather than with the uncut calories.
            plan.pfc_grams[plan_total_row][nutrient] = wrap32(int64_t{plan.pfc_grams[plan_total_row][nutrient]} + grams);
        }
        for (int group = 0; group < exchange_groups; ++group) {
            int32_t calories = wrap32(int64_t{kcal} * eu_percent(tables, meal, group));
            // With 2000 kcal, 15 percent and 80 kcal an exchange, 30000 / 80 gives 375, or 3.75
            // units.
            uint16_t units = units16(calories / exchange_calories(values, group));
            plan.exchange_units[meal][group] = units;
            plan.exchange_units[plan_total_row][group] = static_cast<uint16_t>(plan.exchange_units[plan_total_row][group] + units);
        }
    }
}

// Overwrites the grams and leaves the units as they are. The Total row is converted from its own
// units, not added up from the meals.
void plan_units_to_grams(DietPlan& plan, const ExchangeValues& values) {
    for (int row = 0; row < plan_rows; ++row) {
        for (int nutrient = 0; nutrient < 3; ++nutrient) {
            int64_t grams = 0;
            for (int group = 0; group < exchange_groups; ++group)
                grams += int64_t{plan.exchange_units[row][group]} * values.groups[group].grams[nutrient];
            plan.pfc_grams[row][nutrient] = wrap32(grams);
        }
    }
}

// Each row is shared out by the day's percents, so a meal's own EU percents do not come back after
// a conversion to grams and back. Rows are cut to hundredths separately, and the Total may differ
// slightly from the sum of its meals.
void plan_grams_to_units(DietPlan& plan, const AllocationTables& tables, const ExchangeValues& values) {
    int32_t share[exchange_groups];
    for (int group = 0; group < exchange_groups; ++group) {
        int64_t sum = 0;
        for (int meal = 0; meal < meals; ++meal) sum += eu_percent(tables, meal, group);
        share[group] = wrap32(sum);
    }
    for (int row = 0; row < plan_rows; ++row) {
        int32_t calories = grams_calories(plan.pfc_grams[row]);
        for (int group = 0; group < exchange_groups; ++group) {
            // The 100 takes out the percent: 20000 (200.00 kcal) times a share of 30 is 600000,
            // and divided by 80 * 100 it gives 75, or 0.75 units.
            int64_t per_row = int64_t{exchange_calories(values, group)} * 100;
            plan.exchange_units[row][group] = units16(static_cast<int32_t>(wrap32(int64_t{calories} * share[group]) / per_row));
        }
    }
}

// Reads the Total row alone, so a changed meal cell counts once its column has been totalled
// again.
int32_t plan_calories_under(const DietPlan& plan, DisplayForm form, const ExchangeValues& values) {
    int64_t calories = form == DisplayForm::pfc_grams ? grams_calories(plan.pfc_grams[plan_total_row])
                                                      : wrap32(exchange_units_calories(plan.exchange_units[plan_total_row], values));
    // Hundredths are dropped, not rounded: 200075 gives 2000.
    return static_cast<int32_t>(calories / 100);
}
