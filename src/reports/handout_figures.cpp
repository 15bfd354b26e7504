// Gathering the handouts' figures from the menu, the diet and the recipe in memory.
#include "reports/handout_figures.h"

#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "fooditems/number_text.h"
#include "nutrition/exchange_groups.h"
#include "plan/diet.h"
#include "plan/line_list.h"
#include "plan/menu_totals.h"
#include "plan/recipe_data.h"
#include "plan/recipe_totals.h"
#include "platform/dos_date.h"
#include "reports/fractions.h"
#include "reports/item_lines.h"

const char handout_group_names[6][10] = {"Milk", "Vegetable", "Fruit", "Bread", "Meat", "Fat"};
const char handout_meal_names[7][16] = {"Breakfast", "Morning snack", "Lunch", "Afternoon snack",
                                           "Supper", "Bedtime", "The day"};

namespace {

void copy_field(const char* field, size_t field_size, char* text, size_t size) {
    size_t length = 0;
    while (length < field_size && field[length] && length + 1 < size) {
        text[length] = field[length];
        ++length;
    }
    text[length] = 0;
}

}  // namespace

int32_t handout_meal_plan_calories(const DietPlan& diet_plan, int row) {
    int64_t hundredths = 0;
    for (int group = 0; group < exchange_groups; ++group)
        hundredths += static_cast<int64_t>(diet_plan.exchange_units[row][group]) * calories_per_exchange[group];
    return held_i32(hundredths / 100);
}

int32_t handout_line_calories(const MealEntry& entry) {
    LineSums sums;
    clear_line_sums(sums);
    add_line_to_sums(entry, sums);
    return held_i32(sums.calories / 100);
}

void handout_line_name(const MealEntry& entry, char* name, size_t size) {
    copy_field(entry.name, sizeof entry.name, name, size);
}

void handout_line_amount(const MealEntry& entry, char* text, size_t size) {
    char amount[16];
    char measure[sizeof entry.measure + 1];
    amount_text(static_cast<uint32_t>(entry.quantity > 0 ? entry.quantity : 0), amount, sizeof amount);
    copy_field(entry.measure, sizeof entry.measure, measure, sizeof measure);
    // The table pads its measures with blanks.
    for (size_t length = std::strlen(measure); length > 0 && measure[length - 1] == ' ';) measure[--length] = 0;
    std::snprintf(text, size, measure[0] ? "%s %s" : "%s", amount, measure);
}

void gather_menu_handout(Menu& menu, const Diet& diet, MenuHandout& handout) {
    handout = MenuHandout{};
    for (int16_t meal = 0; meal < meals; ++meal) {
        HandoutMeal& row = handout.rows[meal];
        compute_meal_totals(menu, meal);
        row.actual_calories = menu.totals.calories;
        row.planned_calories = handout_meal_plan_calories(diet.plan, meal);
        const LineList list = meal_line_list(menu.meals, meal);
        for (int16_t line = 0; line <= list_last_line(list); ++line)
            if (!entry_is_empty(*list.lines[line])) ++row.foods;
    }
    HandoutMeal& day = handout.rows[total_day_row];
    day.planned_calories = handout_day_plan_calories(diet.basis);
    for (int16_t meal = 0; meal < meals; ++meal) {
        day.actual_calories = held_i32(static_cast<int64_t>(day.actual_calories) + handout.rows[meal].actual_calories);
        day.foods = static_cast<int16_t>(day.foods + handout.rows[meal].foods);
    }
    for (int row = 0; row < total_rows; ++row) {
        HandoutMeal& meal = handout.rows[row];
        for (int group = 0; group < exchange_groups; ++group) {
            meal.planned_units[group] = diet.plan.exchange_units[row][group];
            meal.actual_units[group] = menu.totals.exchange_units[row][group];
        }
        meal.planned_carbohydrate = diet.plan.pfc_grams[row][2];
        meal.actual_carbohydrate = menu.totals.pfc_grams[row][2];
    }
}

bool handout_meal_shown(const HandoutMeal& meal) {
    if (meal.foods > 0) return true;
    for (uint16_t units : meal.planned_units)
        if (units) return true;
    return false;
}

int32_t handout_day_plan_calories(const DietBasis& diet_basis) {
    return diet_basis.input_calories > 0 ? diet_basis.input_calories : diet_basis.suggested_calories;
}

void handout_heading(DocumentKind kind, HandoutHeading& heading) {
    const char* const titles[document_kinds] = {"Diet plan for ", "Menu for ", "Recipe: "};
    std::snprintf(heading.title, sizeof heading.title, "%s%s", titles[kind_index(kind)], documents[kind].name);
    heading.second[0] = 0;
    if (kind == kind_menu && documents[kind_diet].loaded)
        std::snprintf(heading.second, sizeof heading.second, "Diet: %s", documents[kind_diet].name);
}

void gather_serving(Recipe& recipe, ServingFigures& serving) {
    compute_recipe_totals(recipe);
    servings_check(recipe);
    const uint32_t count = static_cast<uint32_t>(recipe.servings);
    serving.calories = calories_per_serving(recipe);
    serving.grams[0] = recipe.totals.protein / count;
    serving.grams[1] = recipe.totals.fat / count;
    serving.grams[2] = recipe.totals.carbohydrate / count;
    for (int group = 0; group < exchange_groups; ++group)
        serving.units[group] = static_cast<uint16_t>(recipe.totals.eu[group] / count);
}

void exchange_text(uint16_t hundredths, char* text, size_t size) {
    char shown[16];
    format_short(hundredths, shown);
    const char* digits = shown;
    while (*digits == ' ') ++digits;
    std::snprintf(text, size, "%s", *digits ? digits : "-");
}

void grams_text(uint32_t hundredths, char* text, size_t size) {
    // Rounded to the tenth as the screens and the reports show the same figure, a whole number without ".0".
    char shown[16];
    format_number(hundredths, shown);
    size_t length = std::strlen(shown);
    if (length >= 2 && shown[length - 2] == '.' && shown[length - 1] == '0') shown[length - 2] = 0;
    std::snprintf(text, size, "%s", shown[0] == ' ' ? "0" : shown);
}

void handout_date_text(char* text, size_t size) {
    static const char month_names[12][10] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
    DosDate today = dos_get_date();
    const char* month = today.month >= 1 && today.month <= 12 ? month_names[today.month - 1] : "";
    std::snprintf(text, size, "%u %s %u", today.day, month, today.year);
}
