// A line of a handout as a client reads it: the food's plain name, its amount in household terms, and the
// calories, carbohydrate, exchanges and nutrients of the amount as said, so that every total printed is the
// sum of the lines as printed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fooditems/meal_entry.h"
#include "plan/household_amounts.h"
#include "plan/nutrients.h"

struct HandoutLine {
    char name[48];         // the plain name, else the table's name
    HouseholdAmount said;  // the amount as said ("1/3 cup", "2 tsp", "2 oz")
    int64_t calories;      // whole calories of the amount as said
    int64_t grams[3];      // hundredths of a gram of protein, fat and carbohydrate of the amount as said
    uint32_t units[6];     // hundredths of an exchange unit of the amount as said
    NutrientSum nutrients; // the ten values of the amount as said
};

// A field of a line read only within its `field_size` bytes, whatever a damaged line holds, into `text`
// (`size` bytes), trailing blanks dropped.
void field_text(const char* field, size_t field_size, char* text, size_t size);

// The line of `entry`, its name looked up in the food table's side file.
void handout_line_of(const MealEntry& entry, HandoutLine& line);

// The meal, day or recipe totals of handout lines: the sums of the lines as printed.
struct HandoutSum {
    int64_t calories;
    int64_t grams[3];
    uint32_t units[6];
    NutrientSum nutrients;
    int16_t foods;
};
HandoutSum handout_sum_empty();
void handout_sum_add(HandoutSum& sum, const HandoutLine& line);
void handout_sum_add_sum(HandoutSum& sum, const HandoutSum& part);
