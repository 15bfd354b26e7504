// The daily targets of the ten nutrients: a table of rows by nutrient and life stage (the built-in
// dietary reference intakes, or the working directory's targets file), the targets of one diet's basis,
// and how a day's value reads against them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plan/diet_basis.h"
#include "plan/nutrients.h"

enum TargetKind : int8_t {
    target_at_least,  // a need (an RDA or an AI): a day below it is marked
    target_at_most,   // a limit: a day over it is marked
    target_reference, // shown beside the figure with its share, never marked
    target_shown,     // no target: the figure alone
};

// Whom a row is for: either sex (children 1 to 8), a man or boy, a woman or girl, in pregnancy, in lactation.
enum TargetGroup : int8_t { group_anyone, group_male, group_female, group_pregnant, group_lactating };

// How a row's amount is given.
enum TargetForm : int8_t {
    form_none,           // a row that is shown only
    form_amount,         // tenths of the nutrient's unit
    form_per_1000_kcal,  // tenths of the nutrient's unit per 1000 kcal of the day's calories
    form_percent_kcal,   // tenths of a percent of the day's calories (saturated fat and sugars: grams of them)
};

constexpr int16_t target_age_first = 1;    // no targets under age 1
constexpr int16_t target_age_last = 150;   // "71+" runs to here
constexpr size_t target_label_size = 11;   // up to 10 characters: "AI", "RDA", "renal"
constexpr size_t target_source_size = 81;  // up to 80 characters
constexpr int target_rows_most = 200;

struct TargetRow {
    int8_t nutrient;
    TargetGroup group;
    int16_t age_from;  // whole years, target_age_first to target_age_last
    int16_t age_to;
    TargetKind kind;
    TargetForm form;
    int32_t amount;  // as `form` says
    char label[target_label_size];    // the word of the mark: "below AI"; empty for none
    char source[target_source_size];  // where the figure comes from, in general words
    int32_t line;                     // its line in the targets file; 0 for the built-in table
};

struct TargetTable {
    TargetRow rows[target_rows_most];
    int16_t count;
};

// The dietary reference intakes built into Korvale, used where the working directory has no targets file.
TargetTable built_in_targets();

// The day's calories in use: Your Input, else Suggested; 0 when neither is above 0.
int32_t calories_in_use(const DietBasis& basis);

// One nutrient's target for one diet.
struct NutrientTarget {
    TargetKind kind;        // target_shown when no row applies
    int32_t amount;         // tenths of the nutrient's unit, worked out from the day's calories where it goes by them
    bool needs_calories;    // a row that goes by the day's calories when the diet has none: shown with no target
    int16_t row;            // the index of the row it comes from in the table handed in, or -1
    char label[target_label_size];  // the row's label: the word of its mark
};

struct DayTargets {
    bool has_basis;  // false: an age under 1, no age or no sex; every nutrient shown with no target
    NutrientTarget target[nutrient_count];
};

// The targets of a basis from `table`: for each nutrient, the row of the diet's group and age (a woman in
// pregnancy or lactation without one takes a woman's of her age), else the row for anyone of that age.
// `day_calories` are those in use (calories_in_use).
DayTargets targets_for_basis(const TargetTable& table, const DietBasis& basis, int32_t day_calories);

enum TargetMark : int8_t {
    mark_none,
    mark_over,         // the known part is over a limit
    mark_below,        // every line known, and the day is below a need
    mark_below_known,  // below a need on what is known, with foods that lack the value
};

// How a day's value reads against its target.
struct TargetReading {
    TargetMark mark;
    bool has_share;
    int32_t share_percent;  // the day's known part as a whole percent of the target, rounded half up
};

TargetReading read_against_target(const NutrientTarget& target, const NutrientSum& day, int nutrient);

constexpr size_t target_text_size = 64;
// The target as shown: "at least 28.0 g (AI)", "at most 2,300 mg", "reference 400 \xE6g DFE", "no target";
// "no target: no calories for the day" where it goes by calories the diet lacks.
void target_text(const NutrientTarget& target, int nutrient, char* out, size_t size);
// The mark as shown: "over 2,300 mg", "below AI", "below RDA on what is known", or empty.
void target_mark_text(const NutrientTarget& target, const TargetReading& reading, int nutrient, char* out,
                      size_t size);
// The share as shown: "85 %", or empty where there is none.
void target_share_text(const TargetReading& reading, char* out, size_t size);

// What must be said beside a nutrient's figures wherever targets are shown, or nullptr: folate's (the data
// give total folate, the reference is in dietary folate equivalents) and potassium's (the AI does not hold
// where kidneys or medicines impair its excretion), and sugars'.
const char* target_note(int nutrient);
