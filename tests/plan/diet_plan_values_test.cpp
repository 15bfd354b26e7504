// Tests the diet plan under given exchange values: every figure under either edition, and today's lists'
// figures at 1800 kcal.
#include "plan/diet_plan_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "plan/allocation_tables.h"
#include "plan/diet_plan.h"
#include "plan_fixture.h"

namespace {

// Tables edited away from the built-in ones, odd cells and all.
AllocationTables edited_tables() {
    AllocationTables tables = built_in_allocation_tables();
    std::snprintf(tables.eu[1][2], allocation_cell_size, "%s", "12");
    std::snprintf(tables.eu[5][5], allocation_cell_size, "%s", "  7x");
    std::snprintf(tables.pfc[3][1], allocation_cell_size, "%s", "99999999");
    return tables;
}

// Figures at the ends of Your Input and edited tables compute in 32 bits under either edition, without
// overflow, and the Total row is the sum of the meals.
TEST(DietPlanValues, EveryFigureComputesUnderEitherEdition) {
    plan_fresh();
    for (const ExchangeValues& values : {exchange_values_original, exchange_values_current}) {
        for (const AllocationTables& tables : {built_in_allocation_tables(), edited_tables()}) {
            for (int16_t kcal : {int16_t{1800}, int16_t{1}, int16_t{0}, int16_t{32767}, int16_t{-32768}, int16_t{-1200}}) {
                SCOPED_TRACE(kcal);
                DietPlan plan{};
                compute_plan_under(plan, kcal, tables, values);
                for (int group = 0; group < exchange_groups; ++group) {
                    uint16_t sum = 0;
                    for (int meal = 0; meal < meals; ++meal) sum = static_cast<uint16_t>(sum + plan.exchange_units[meal][group]);
                    EXPECT_EQ(plan.exchange_units[plan_total_row][group], sum);
                }
                for (DisplayForm form : {DisplayForm::exchange_units, DisplayForm::pfc_grams}) plan_calories_under(plan, form, values);
                plan_units_to_grams(plan, values);
                plan.pfc_grams[0][1] = 123456;
                plan_grams_to_units(plan, tables, values);
            }
        }
    }
}

TEST(DietPlanValues, TodaysListsAt1800Kcal) {
    plan_fresh();
    DietPlan plan{};
    compute_plan_under(plan, 1800, built_in_allocation_tables(), exchange_values_current);
    // Breakfast: 1800 x percent / kcal per exchange, in hundredths (shown 0.5 Milk, 0.9 Fruit).
    const uint16_t breakfast[exchange_groups] = {54, 72, 90, 202, 320, 240};
    for (int group = 0; group < exchange_groups; ++group) EXPECT_EQ(plan.exchange_units[0][group], breakfast[group]) << group;
    EXPECT_EQ(plan.exchange_units[plan_total_row][group_fruit], 90 + 90 + 90 + 30);
    // The grams do not depend on the exchange values.
    DietPlan original{};
    compute_plan_under(original, 1800, built_in_allocation_tables(), exchange_values_original);
    EXPECT_EQ(std::memcmp(plan.pfc_grams, original.pfc_grams, sizeof plan.pfc_grams), 0);
    EXPECT_EQ(original.exchange_units[0][group_fruit], 135);

    // F6 from units: the grams today's exchanges hold.
    DietPlan units = plan;
    plan_units_to_grams(units, exchange_values_current);
    EXPECT_EQ(units.pfc_grams[0][nutrient_protein], 54 * 8 + 72 * 2 + 202 * 3 + 320 * 7);
    EXPECT_EQ(units.pfc_grams[0][nutrient_fat], 54 * 2 + 202 * 1 + 320 * 2 + 240 * 5);
    EXPECT_EQ(units.pfc_grams[0][nutrient_carbohydrate], 54 * 12 + 72 * 5 + 90 * 15 + 202 * 15);
    // F6 from grams: the breakfast's 540 kcal shared by the day's percents of each group (10, 5, 10, 30,
    // 25, 20) at today's kcal per exchange.
    DietPlan grams = plan;
    plan_grams_to_units(grams, built_in_allocation_tables(), exchange_values_current);
    const uint16_t from_grams[exchange_groups] = {54, 108, 90, 202, 300, 240};
    for (int group = 0; group < exchange_groups; ++group) EXPECT_EQ(grams.exchange_units[0][group], from_grams[group]) << group;

    int32_t total = 0;
    for (int group = 0; group < exchange_groups; ++group)
        total += plan.exchange_units[plan_total_row][group] * exchange_values_current.groups[group].calories;
    EXPECT_EQ(plan_calories_under(plan, DisplayForm::exchange_units, exchange_values_current), total / 100);
    EXPECT_EQ(plan_calories_under(plan, DisplayForm::pfc_grams, exchange_values_current), 1800);
}

}  // namespace
