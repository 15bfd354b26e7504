// Tests the diet plan under given exchange values: the same as the plan of the original values, and
// today's lists' figures at 1800 kcal.
#include "plan/diet_plan_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "plan/allocation_tables.h"
#include "plan/diet_plan.h"
#include "plan_fixture.h"

namespace {

bool same_plan(const DietPlan& a, const DietPlan& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Tables edited away from the built-in ones, odd cells and all.
AllocationTables edited_tables() {
    AllocationTables tables = built_in_allocation_tables();
    std::snprintf(tables.eu[1][2], allocation_cell_size, "%s", "12");
    std::snprintf(tables.eu[5][5], allocation_cell_size, "%s", "  7x");
    std::snprintf(tables.pfc[3][1], allocation_cell_size, "%s", "99999999");
    return tables;
}

// Under the original edition every computation gives what the plan of the constants gives.
TEST(DietPlanValues, TheOriginalEditionPlansAsTheProgramAlwaysHas) {
    plan_fresh();
    DietPlan diet_plan{};
    for (const AllocationTables& tables : {built_in_allocation_tables(), edited_tables()}) {
        for (int16_t kcal : {int16_t{1800}, int16_t{1}, int16_t{0}, int16_t{32767}, int16_t{-32768}, int16_t{-1200}}) {
            SCOPED_TRACE(kcal);
            compute_diet_plan(diet_plan, tables, kcal);
            DietPlan plan{};
            compute_plan_under(plan, kcal, tables, exchange_values_original);
            ASSERT_TRUE(same_plan(plan, diet_plan));
            for (DisplayForm form : {DisplayForm::exchange_units, DisplayForm::pfc_grams})
                EXPECT_EQ(plan_calories_under(plan, form, exchange_values_original), plan_total_calories(diet_plan, form));

            convert_eu_to_pfc(diet_plan);
            plan_units_to_grams(plan, exchange_values_original);
            ASSERT_TRUE(same_plan(plan, diet_plan));
            diet_plan.pfc_grams[0][1] = 123456;
            plan.pfc_grams[0][1] = 123456;
            convert_pfc_to_eu(diet_plan, tables);
            plan_grams_to_units(plan, tables, exchange_values_original);
            ASSERT_TRUE(same_plan(plan, diet_plan));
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
