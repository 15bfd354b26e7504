// Gathering the handouts' figures from the menu, the diet and the recipe in memory.
#include "reports/handout_figures.h"

#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "fooditems/number_text.h"
#include "nutrition/exchange_groups.h"
#include "nutrition/exchange_values.h"
#include "plan/diet.h"
#include "plan/diet_plan_values.h"
#include "plan/line_list.h"
#include "plan/menu_totals.h"
#include "plan/recipe_data.h"
#include "plan/recipe_totals.h"
#include "plan/targets_file.h"
#include "platform/dos_date.h"
#include "reports/item_lines.h"

// Gathers the figures the handouts show from the menu, the diet and the recipe, and turns amounts
// in hundredths into text. Food lines are added up by sum_of_lines, both for each meal of a menu
// and for a whole recipe. gather_menu_handout takes a plan whose units and grams should already
// agree, which handout_plan brings about. gather_serving refreshes the recipe's totals and
// servings before it divides by them, so it changes the recipe it is given.
const char handout_group_names[6][10] = {"Milk", "Vegetable", "Fruit", "Bread", "Meat", "Fat"};
const char handout_meal_names[7][16] = {"Breakfast", "Morning snack", "Lunch", "Afternoon snack",
                                           "Supper", "Bedtime", "The day"};

namespace {

HandoutSum sum_of_lines(const LineList& list) {
    HandoutSum sum = handout_sum_empty();
    for (int16_t line = 0; line <= list_last_line(list); ++line) {
        const MealEntry* entry = list.lines[line];
        // Empty lines between filled ones are passed over, so they don't count as foods.
        if (entry_is_empty(*entry)) continue;
        HandoutLine said;
        handout_line_of(*entry, said);
        handout_sum_add(sum, said);
    }
    return sum;
}

}  // namespace

int32_t handout_meal_plan_calories(const DietPlan& diet_plan, int row, const ExchangeValues& values) {
    // Dividing by 100 comes before narrowing to 32 bits, and the fraction is dropped: 45099 gives
    // 450.
    return held_i32(exchange_units_calories(diet_plan.exchange_units[row], values) / 100);
}

DietPlan handout_plan(const Diet& diet, const AllocationTables& tables, const ExchangeValues& values) {
    // The conversion works on a copy, so the diet keeps its plan as typed. plan_edited names the
    // side that was edited, and the other side is worked out from it; with neither value the copy
    // goes back unchanged.
    DietPlan plan = diet.plan;
    if (diet.plan_edited == PlanEdited::exchange_units) plan_units_to_grams(plan, values);
    if (diet.plan_edited == PlanEdited::pfc_grams) plan_grams_to_units(plan, tables, values);
    return plan;
}

TargetTable handout_target_table() { return load_targets_file(targets_file_name).table; }

void gather_menu_handout(Menu& menu, const Diet& diet, const DietPlan& plan, const ExchangeValues& values,
                         MenuHandout& handout) {
    // The day is a row of the same array. It is emptied before the loop and not reset inside it,
    // since each meal adds its sum to it there.
    HandoutMeal& day = handout.rows[total_day_row];
    day = HandoutMeal{};
    day.actual = handout_sum_empty();
    for (int row = 0; row < total_rows; ++row) {
        HandoutMeal& meal = handout.rows[row];
        if (row != total_day_row) {
            meal = HandoutMeal{};
            meal.actual = sum_of_lines(meal_line_list(menu.meals, static_cast<int16_t>(row)));
            meal.planned_calories = handout_meal_plan_calories(plan, row, values);
            handout_sum_add_sum(day.actual, meal.actual);
        }
        // The day's planned units and carbohydrate are copied from the plan's own total row, not
        // added up from the meals.
        for (int group = 0; group < exchange_groups; ++group) meal.planned_units[group] = plan.exchange_units[row][group];
        meal.planned_carbohydrate = plan.pfc_grams[row][2];
    }
    // The day's calories come from the basis, so they may differ from the sum of the meals'
    // planned calories.
    day.planned_calories = handout_day_plan_calories(diet.basis);
    const TargetTable table = handout_target_table();
    handout.targets = targets_for_basis(table, diet.basis, calories_in_use(diet.basis));
}

bool handout_meal_shown(const HandoutMeal& meal) {
    // One food or one nonzero planned unit is enough to show a meal; planned calories or grams
    // alone are not.
    if (meal.actual.foods > 0) return true;
    for (uint16_t units : meal.planned_units)
        if (units) return true;
    return false;
}

int32_t handout_day_plan_calories(const DietBasis& diet_basis) {
    // Calories entered by the user win when above 0; with 0 entered and 1800 suggested, the day
    // has 1800.
    return diet_basis.input_calories > 0 ? diet_basis.input_calories : diet_basis.suggested_calories;
}

void handout_heading(DocumentKind kind, const DayWork& work, HandoutHeading& heading) {
    const char* const titles[document_kinds] = {"Diet plan for ", "Menu for ", "Recipe: "};
    std::snprintf(heading.title, sizeof heading.title, "%s%s", titles[kind_index(kind)], documents[kind].name);
    heading.second[0] = 0;
    if (kind == kind_menu && documents[kind_diet].loaded)
        std::snprintf(heading.second, sizeof heading.second, "Diet: %s", documents[kind_diet].name);
    heading.client[0] = 0;
    if (work.client_name[0]) std::snprintf(heading.client, sizeof heading.client, "For: %s", work.client_name);
    // Only the address is kept, so `work` must outlive the heading.
    heading.practice = &work.practice;
}

void gather_serving(Recipe& recipe, ServingFigures& serving) {
    compute_recipe_totals(recipe);
    servings_check(recipe);
    serving.all = sum_of_lines(recipe_line_list(recipe));
    // At least 1, so that the divisions below can't divide by zero.
    const int64_t count = recipe.servings > 0 ? recipe.servings : 1;
    serving.calories = serving.all.calories / count;
    for (int part = 0; part < 3; ++part) serving.grams[part] = serving.all.grams[part] / count;
    for (int group = 0; group < exchange_groups; ++group)
        serving.units[group] = static_cast<uint32_t>(serving.all.units[group] / count);
    int64_t weight = 0;
    const LineList list = recipe_line_list(recipe);
    for (int16_t line = 0; line <= list_last_line(list); ++line) {
        const MealEntry& entry = *list.lines[line];
        if (entry_is_empty(entry)) continue;
        // One food without a weight makes the serving's weight 0, because a sum of the others
        // would be too small. The other figures are already set by then.
        if (entry.grams <= 0) return void(serving.weight = 0);
        weight += static_cast<int64_t>(entry.grams) * (entry.quantity > 0 ? entry.quantity : 0);
    }
    // Quantities are in hundredths, and adding 50 rounds to the nearest gram: 240 g at 150 plus 30
    // g at 100 make 39000, for 4 servings 9750, so 98 g.
    serving.weight = (weight / count + 50) / 100;
}

void exchange_text(uint32_t hundredths, char* text, size_t size) {
    // Tested after rounding to halves, so an amount too small to count as a half also prints as a
    // dash.
    if (exchange_halves(hundredths) == 0) {
        std::snprintf(text, size, "-");
        return;
    }
    char shown[16];
    exchange_halves_text(hundredths, shown, sizeof shown);
    std::snprintf(text, size, "%s", shown);
}

void grams_text(int64_t hundredths, char* text, size_t size) {
    // Rounded to the tenth as the screens and the reports show the same figure, a whole number without ".0".
    const uint32_t held = hundredths < 0 ? 0 : hundredths > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(hundredths);
    char shown[16];
    format_number(held, shown);
    size_t length = std::strlen(shown);
    // Only a final ".0" is cut: "12.0" becomes "12", while "12.5" stays.
    if (length >= 2 && shown[length - 2] == '.' && shown[length - 1] == '0') shown[length - 2] = 0;
    const char* digits = shown;
    while (*digits == ' ') ++digits;
    // The leading blanks are skipped, and a text with nothing left prints as 0.
    std::snprintf(text, size, "%s", *digits ? digits : "0");
}

void handout_date_text(char* text, size_t size) {
    static const char month_names[12][10] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
    DosDate today = dos_get_date();
    // A month outside 1 to 12 gives an empty name instead of an index outside the table.
    const char* month = today.month >= 1 && today.month <= 12 ? month_names[today.month - 1] : "";
    std::snprintf(text, size, "%u %s %u", today.day, month, today.year);
}
