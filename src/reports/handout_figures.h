// The figures of the client handouts, gathered once from the documents in memory, so that the printed
// handout and its page show the same numbers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "documents/documents.h"
#include "fooditems/meal_entry.h"
#include "plan/diet.h"
#include "plan/menu.h"
#include "plan/recipe_data.h"

// One meal of the menu (or, for row 6, the whole day) against the diet's plan.
struct HandoutMeal {
    uint16_t planned_units[6];     // hundredths of an exchange unit, Milk to Fat
    uint16_t actual_units[6];
    int32_t planned_calories;      // whole calories; of a meal from its planned exchange units, of the day
                                   // the diet's daily figure
    int32_t actual_calories;       // whole calories
    int32_t planned_carbohydrate;  // hundredths of a gram
    int32_t actual_carbohydrate;
    int16_t foods;                 // lines that name a food
};

// The menu's six meals and the day, the totals computed from the lines as they stand.
struct MenuHandout {
    HandoutMeal rows[7];
};
void gather_menu_handout(Menu& menu, const Diet& diet, MenuHandout& handout);

// A meal is left out of a handout when it has no foods and nothing planned.
bool handout_meal_shown(const HandoutMeal& meal);

// The whole calories of the line's quantity, not of one measure.
int32_t handout_line_calories(const MealEntry& entry);
// The line's name and measure read only within their fields, whatever a damaged line holds.
void handout_line_name(const MealEntry& entry, char* name, size_t size);
// The line's quantity written with fractions, then its measure ("1/2 medium").
void handout_line_amount(const MealEntry& entry, char* text, size_t size);

// The calories a meal's planned exchange units give (row 0 to 6 of the diet plan).
int32_t handout_meal_plan_calories(const DietPlan& diet_plan, int row);
// The calories planned for a day: the diet's own figure when one was typed, else the suggested one.
int32_t handout_day_plan_calories(const DietBasis& diet_basis);
// The heading of a document's handout: its title ("Menu for MONDAY") and, for a menu while a diet is
// loaded, a second line naming the diet ("Diet: JANE"; empty otherwise).
struct HandoutHeading {
    char title[40];
    char second[40];
};
void handout_heading(DocumentKind kind, HandoutHeading& heading);

// One serving of the recipe: its calories, protein, fat, carbohydrate and exchange units.
struct ServingFigures {
    uint32_t calories;  // whole calories
    uint32_t grams[3];  // hundredths of a gram: protein, fat, carbohydrate
    uint16_t units[6];  // hundredths of an exchange unit
};
// The recipe's totals computed from its lines, and one serving of them.
void gather_serving(Recipe& recipe, ServingFigures& serving);

// Exchange units as the screens show them, one decimal, and "-" for none.
void exchange_text(uint16_t hundredths, char* text, size_t size);
// Hundredths of a gram as whole grams and tenths ("40.5", "0").
void grams_text(uint32_t hundredths, char* text, size_t size);
// The date as a client reads it: "20 December 2026".
void handout_date_text(char* text, size_t size);
// The names of the groups and meals as a handout writes them.
extern const char handout_group_names[6][10];
extern const char handout_meal_names[7][16];
