// The ten nutrients beyond calories and protein, fat and carbohydrate: a food's values per measure, the
// sums over the lines of a meal, a day or a recipe, and their texts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fooditems/side_file.h"

// In the order of the food table's side file.
enum Nutrient : int {
    nutrient_fibre,
    nutrient_sugars,
    nutrient_saturated_fat,
    nutrient_cholesterol,
    nutrient_sodium,
    nutrient_potassium,
    nutrient_phosphorus,
    nutrient_calcium,
    nutrient_iron,
    nutrient_folate,
};
constexpr int nutrient_count = 10;

struct NutrientInfo {
    char name[14];       // as shown: "Saturated fat"
    char file_name[14];  // as the targets file names it: "saturated fat"
    char unit[3];        // as shown, in code page 437: "g", "mg", "\xE6g"
    char file_unit[3];   // as the targets file writes it: "g", "mg", "ug"
    int decimals;        // 1: held in tenths; 0: held in whole units
};

// The facts of nutrient `nutrient` (0 to nutrient_count - 1).
const NutrientInfo& nutrient_info(int nutrient);
// The nutrient whose file name is `name` (without regard to case), or -1.
int nutrient_by_file_name(const char* name);

// A food's ten values per one measure, each in tenths or whole units as its decimals say, or unknown.
struct FoodNutrients {
    int32_t amount[nutrient_count];
    bool known[nutrient_count];
};

// Every value unknown.
FoodNutrients food_nutrients_unknown();
// A food's values as the side file gives them (the same order, tenths and whole alike).
FoodNutrients food_nutrients_of(const SideFood& food);
// The largest value per measure a food's field holds: 999999.9 or 99999999 in its units.
int32_t nutrient_amount_largest(int nutrient);

// A sum over lines: per nutrient, the known lines' amounts and how many lines lack the value. An amount is
// the value per measure times the quantity in hundredths of a measure, so it is exact: hundredths of the
// value's own unit (hundredths of tenths for a nutrient with a decimal).
struct NutrientSum {
    int64_t amount[nutrient_count];
    int32_t lacking[nutrient_count];
    int32_t lines;  // lines added, those with a quantity of 0 or less left out
};

NutrientSum nutrient_sum_empty();
// Adds one line: a food's values per measure and its quantity in hundredths of a measure. A line of no
// quantity adds nothing, known or not: nothing of the food is eaten.
void nutrient_sum_add_line(NutrientSum& sum, const FoodNutrients& per_measure, int16_t quantity);
// Adds the lines of another sum (a meal's into the day's).
void nutrient_sum_add(NutrientSum& sum, const NutrientSum& part);
// One line's amounts alone.
NutrientSum nutrient_line(const FoodNutrients& per_measure, int16_t quantity);

// The known part of a sum in tenths of the nutrient's unit, rounded half up.
int64_t nutrient_sum_tenths(const NutrientSum& sum, int nutrient);
// The values of one serving of `servings` (1 or more) from the sum of a recipe's lines, as a food's values
// per measure: rounded half up, held at nutrient_amount_largest; unknown where any line lacks the value.
FoodNutrients nutrient_sum_per_serving(const NutrientSum& sum, int16_t servings);

// The texts, at most nutrient_text_size bytes with the NUL; figures with thousands separators.
constexpr size_t nutrient_text_size = 48;
// A food's value per measure: "12.3 g", "1,840 mg", or "unknown".
void nutrient_value_text(const FoodNutrients& values, int nutrient, char* out, size_t size);
// A total: "12.3 g"; with lines that lack the value, the known part and their count, "1,840 mg, 2 foods
// without a value", never the known part alone; "unknown" when no line's value is known.
void nutrient_sum_text(const NutrientSum& sum, int nutrient, char* out, size_t size);
// One serving of a recipe: the total divided by `servings`; "unknown, 2 foods without a value" when any line
// lacks it, as the recipe saved as a food holds it.
void nutrient_serving_text(const NutrientSum& sum, int nutrient, int16_t servings, char* out, size_t size);
// A figure in tenths as the nutrient shows it, with its unit: "2,300 mg", "28.0 g".
void nutrient_tenths_text(int64_t tenths, int nutrient, char* out, size_t size);
