// The figures of the client handouts, gathered once from the documents in memory, so that the printed
// handout and its page show the same numbers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "documents/documents.h"
#include "fooditems/meal_entry.h"
#include "nutrition/exchange_values.h"
#include "plan/day_work.h"
#include "plan/diet.h"
#include "plan/menu.h"
#include "plan/nutrient_targets.h"
#include "plan/recipe_data.h"
#include "reports/handout_lines.h"

// One meal of the menu (or, for row 6, the whole day) against the diet's plan; what is in the menu is the
// sum of its lines as the handout says them.
struct HandoutMeal {
    uint16_t planned_units[6];  // hundredths of an exchange unit, Milk to Fat
    int32_t planned_calories;   // whole calories; of a meal from its planned exchange units, of the day
                                // the diet's daily figure
    int32_t planned_carbohydrate;  // hundredths of a gram
    HandoutSum actual;
};

// The menu's six meals and the day, and the day's ten values against the targets of the diet's basis.
struct MenuHandout {
    HandoutMeal rows[7];
    DayTargets targets;
};
// `plan` is the diet's plan as the handout gives it (handout_plan).
void gather_menu_handout(Menu& menu, const Diet& diet, const DietPlan& plan, const ExchangeValues& values,
                         MenuHandout& handout);

// The diet's plan with its two tables agreeing: the grams made from the exchange units when the units were
// typed over last, the units made from the grams when the grams were, else the plan as it stands.
DietPlan handout_plan(const Diet& diet, const AllocationTables& tables, const ExchangeValues& values);

// The targets in force for the handout: targets.txt of the working directory, else the built-in table.
TargetTable handout_target_table();

// A meal is left out of a handout when it has no foods and nothing planned.
bool handout_meal_shown(const HandoutMeal& meal);

// The calories a meal's planned exchange units give (row 0 to 6 of the diet plan).
int32_t handout_meal_plan_calories(const DietPlan& diet_plan, int row, const ExchangeValues& values);
// The calories planned for a day: the diet's own figure when one was typed, else the suggested one.
int32_t handout_day_plan_calories(const DietBasis& diet_basis);

// The heading of a document's handout: its title ("Menu for MONDAY"), for a menu while a diet is loaded
// a second line naming the diet ("Diet: JANE"; empty otherwise), the client's name line ("For: Ann
// Smith"; empty without one) and the practice's lines.
struct HandoutHeading {
    char title[40];
    char second[40];
    char client[48];
    const PracticeDetails* practice;
};
void handout_heading(DocumentKind kind, const DayWork& work, HandoutHeading& heading);

// One serving of the recipe: its calories, protein, fat, carbohydrate and exchange units, from the lines as
// the handout says them, and its weight in grams.
struct ServingFigures {
    HandoutSum all;
    int64_t calories;   // whole calories
    int64_t grams[3];   // hundredths of a gram: protein, fat, carbohydrate
    uint32_t units[6];  // hundredths of an exchange unit
    int64_t weight;     // whole grams of one serving; 0 when a line's weight is not known
};
void gather_serving(Recipe& recipe, ServingFigures& serving);

// Exchange units as a client reads them: whole and half units ("1 1/2"), and "-" for none.
void exchange_text(uint32_t hundredths, char* text, size_t size);
// Hundredths of a gram as whole grams and tenths ("40.5", "0").
void grams_text(int64_t hundredths, char* text, size_t size);
// The date as a client reads it: "20 December 2026".
void handout_date_text(char* text, size_t size);
// The names of the groups and meals as a handout writes them.
extern const char handout_group_names[6][10];
extern const char handout_meal_names[7][16];
