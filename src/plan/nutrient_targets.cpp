// The targets of a diet's basis from a table of rows, and a day's value read against them.
#include "plan/nutrient_targets.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Where the figures of the built-in rows come from.
enum TargetSource : int8_t {
    // Keys for source_text, which gives the sentence stored with a row. A new value needs a case
    // there, or its rows carry an empty source.
    fibre_source,
    sodium_source,
    calcium_source,
    iron_source,
    phosphorus_source,
    folate_source,
    fat_source,
    sugars_source,
    cholesterol_source,
};

// One row of the built-in table, before its texts are copied in.
struct BuiltInRow {
    Nutrient nutrient;
    TargetGroup group;
    // Both ends belong to the range, so rows that follow each other go 1 to 3, then 4 to 8.
    int16_t age_from;
    int16_t age_to;
    TargetKind kind;
    TargetForm form;
    // Its meaning depends on the form: 12000 as form_amount is 1,200 mg of sodium, 140 as
    // form_per_1000_kcal is 14.0 g for each 1000 kcal, and 100 as form_percent_kcal is 10.0 % of
    // the calories.
    int32_t amount;
    char label[target_label_size];
    TargetSource source;
};

// The upper end of the open-ended rows below; an age above it matches none of them.
constexpr int16_t last = target_age_last;

const char* source_text(TargetSource source) {
    switch (source) {
    case fibre_source: return "Dietary Reference Intakes for energy and macronutrients, 2005";
    case sodium_source: return "Dietary Reference Intakes for sodium and potassium, 2019";
    case calcium_source: return "Dietary Reference Intakes for calcium and vitamin D, 2011";
    case iron_source: return "Dietary Reference Intakes for trace elements, 2001";
    case phosphorus_source: return "Dietary Reference Intakes for calcium and related nutrients, 1997";
    case folate_source: return "Dietary Reference Intakes for the B vitamins, 1998";
    case fat_source: return "Dietary guidelines: saturated fat under 10 % of calories from age 2";
    case sugars_source: return "Shown only: the foods give total sugars, the guideline is for added sugars";
    case cholesterol_source: return "Shown only: no daily amount is set";
    }
    return "";
}

// Amounts in tenths of the nutrient's unit.
const BuiltInRow built_in_rows[] = {
    {nutrient_fibre, group_anyone, 1, last, target_at_least, form_per_1000_kcal, 140, "AI", fibre_source},
    {nutrient_sugars, group_anyone, 1, last, target_shown, form_none, 0, "", sugars_source},
    {nutrient_saturated_fat, group_anyone, 2, last, target_at_most, form_percent_kcal, 100, "guideline", fat_source},
    {nutrient_cholesterol, group_anyone, 1, last, target_shown, form_none, 0, "", cholesterol_source},
    {nutrient_sodium, group_anyone, 1, 3, target_at_most, form_amount, 12000, "CDRR", sodium_source},
    {nutrient_sodium, group_anyone, 4, 8, target_at_most, form_amount, 15000, "CDRR", sodium_source},
    {nutrient_sodium, group_anyone, 9, 13, target_at_most, form_amount, 18000, "CDRR", sodium_source},
    {nutrient_sodium, group_anyone, 14, last, target_at_most, form_amount, 23000, "CDRR", sodium_source},
    {nutrient_potassium, group_anyone, 1, 3, target_at_least, form_amount, 20000, "AI", sodium_source},
    {nutrient_potassium, group_anyone, 4, 8, target_at_least, form_amount, 23000, "AI", sodium_source},
    {nutrient_potassium, group_male, 9, 13, target_at_least, form_amount, 25000, "AI", sodium_source},
    {nutrient_potassium, group_male, 14, 18, target_at_least, form_amount, 30000, "AI", sodium_source},
    {nutrient_potassium, group_male, 19, last, target_at_least, form_amount, 34000, "AI", sodium_source},
    {nutrient_potassium, group_female, 9, 18, target_at_least, form_amount, 23000, "AI", sodium_source},
    {nutrient_potassium, group_female, 19, last, target_at_least, form_amount, 26000, "AI", sodium_source},
    {nutrient_potassium, group_pregnant, 14, 18, target_at_least, form_amount, 26000, "AI", sodium_source},
    {nutrient_potassium, group_pregnant, 19, last, target_at_least, form_amount, 29000, "AI", sodium_source},
    {nutrient_potassium, group_lactating, 14, 18, target_at_least, form_amount, 25000, "AI", sodium_source},
    {nutrient_potassium, group_lactating, 19, last, target_at_least, form_amount, 28000, "AI", sodium_source},
    {nutrient_phosphorus, group_anyone, 1, 3, target_at_least, form_amount, 4600, "RDA", phosphorus_source},
    {nutrient_phosphorus, group_anyone, 4, 8, target_at_least, form_amount, 5000, "RDA", phosphorus_source},
    {nutrient_phosphorus, group_anyone, 9, 18, target_at_least, form_amount, 12500, "RDA", phosphorus_source},
    {nutrient_phosphorus, group_anyone, 19, last, target_at_least, form_amount, 7000, "RDA", phosphorus_source},
    {nutrient_calcium, group_anyone, 1, 3, target_at_least, form_amount, 7000, "RDA", calcium_source},
    {nutrient_calcium, group_anyone, 4, 8, target_at_least, form_amount, 10000, "RDA", calcium_source},
    {nutrient_calcium, group_anyone, 9, 18, target_at_least, form_amount, 13000, "RDA", calcium_source},
    {nutrient_calcium, group_anyone, 19, 50, target_at_least, form_amount, 10000, "RDA", calcium_source},
    {nutrient_calcium, group_male, 51, 70, target_at_least, form_amount, 10000, "RDA", calcium_source},
    {nutrient_calcium, group_female, 51, 70, target_at_least, form_amount, 12000, "RDA", calcium_source},
    {nutrient_calcium, group_anyone, 71, last, target_at_least, form_amount, 12000, "RDA", calcium_source},
    {nutrient_iron, group_anyone, 1, 3, target_at_least, form_amount, 70, "RDA", iron_source},
    {nutrient_iron, group_anyone, 4, 8, target_at_least, form_amount, 100, "RDA", iron_source},
    {nutrient_iron, group_anyone, 9, 13, target_at_least, form_amount, 80, "RDA", iron_source},
    {nutrient_iron, group_male, 14, 18, target_at_least, form_amount, 110, "RDA", iron_source},
    {nutrient_iron, group_female, 14, 18, target_at_least, form_amount, 150, "RDA", iron_source},
    {nutrient_iron, group_male, 19, 50, target_at_least, form_amount, 80, "RDA", iron_source},
    {nutrient_iron, group_female, 19, 50, target_at_least, form_amount, 180, "RDA", iron_source},
    {nutrient_iron, group_anyone, 51, last, target_at_least, form_amount, 80, "RDA", iron_source},
    {nutrient_iron, group_pregnant, 1, last, target_at_least, form_amount, 270, "RDA", iron_source},
    {nutrient_iron, group_lactating, 14, 18, target_at_least, form_amount, 100, "RDA", iron_source},
    {nutrient_iron, group_lactating, 19, last, target_at_least, form_amount, 90, "RDA", iron_source},
    {nutrient_folate, group_anyone, 1, 3, target_reference, form_amount, 1500, "RDA in DFE", folate_source},
    {nutrient_folate, group_anyone, 4, 8, target_reference, form_amount, 2000, "RDA in DFE", folate_source},
    {nutrient_folate, group_anyone, 9, 13, target_reference, form_amount, 3000, "RDA in DFE", folate_source},
    {nutrient_folate, group_anyone, 14, last, target_reference, form_amount, 4000, "RDA in DFE", folate_source},
    {nutrient_folate, group_pregnant, 1, last, target_reference, form_amount, 6000, "RDA in DFE", folate_source},
    {nutrient_folate, group_lactating, 1, last, target_reference, form_amount, 5000, "RDA in DFE", folate_source},
};

// The groups whose rows hold for a basis, the most particular first; their count (0: no basis).
int basis_groups(const DietBasis& basis, TargetGroup groups[3]) {
    // A count of 0 is how targets_for_basis learns that there is no basis, so no row is looked up
    // at all, not even one for group_anyone.
    if (basis.age < target_age_first) return 0;
    char sex = static_cast<char>(std::toupper(static_cast<unsigned char>(basis.sex)));
    auto yes = [](char letter) { return std::toupper(static_cast<unsigned char>(letter)) == 'Y'; };
    int count = 0;
    // The sex letter may be in either case. Any other letter, or none, ends in the 0 below, and
    // the pregnancy and lactation letters are read only for F.
    if (sex == 'M') {
        groups[count++] = group_male;
    } else if (sex == 'F') {
        // Pregnancy is asked first, so with both letters Y the lactation rows are not tried. The
        // group is put ahead of group_female and does not replace it: at 13 a pregnant girl has no
        // potassium row of her own in the built-in table, whose pregnancy rows start at 14, and
        // takes the 2,300 mg of girls from 9 to 18.
        if (yes(basis.pregnant))
            groups[count++] = group_pregnant;
        else if (yes(basis.lactating))
            groups[count++] = group_lactating;
        groups[count++] = group_female;
    } else {
        return 0;
    }
    // Last, so that it serves only where no closer group has a row. With a pregnancy or lactation
    // group and group_female before it, this fills the third and last place of the array.
    groups[count++] = group_anyone;
    return count;
}

// The index of the row for a nutrient, a group and an age, or -1.
int row_for(const TargetTable& table, int nutrient, TargetGroup group, int16_t age) {
    // The first match wins, so where two rows of one nutrient and group overlap in age, the one
    // earlier in the table decides.
    for (int index = 0; index < table.count; ++index) {
        const TargetRow& row = table.rows[index];
        if (row.nutrient == nutrient && row.group == group && row.age_from <= age && age <= row.age_to) return index;
    }
    return -1;
}

// The amount of a row for the day, in tenths of its nutrient's unit; false when it goes by calories and
// there are none.
bool row_amount(const TargetRow& row, int32_t day_calories, int32_t& amount) {
    // Widened so that the products below are worked out in 64 bits; 140 times 20,000,000 calories
    // would already pass the range of int32_t.
    int64_t calories = day_calories;
    switch (row.form) {
    // Returns true although there is no amount: the row applies and lacks nothing, so the caller
    // does not report missing calories.
    case form_none:
        amount = 0;
        return true;
    case form_amount:
        amount = row.amount;
        return true;
    case form_per_1000_kcal:
        if (calories <= 0) return false;
        // Adding half the divisor rounds to the nearest tenth: 140 at 1,850 kcal is 259,500 / 1000
        // = 259, shown as 25.9 g.
        amount = static_cast<int32_t>((row.amount * calories + 500) / 1000);
        return true;
    case form_percent_kcal: {
        if (calories <= 0) return false;
        // Turns calories into grams: 9 kcal for a gram of fat, 4 for a gram of anything else, such
        // as sugars.
        int64_t kcal_per_gram = row.nutrient == nutrient_saturated_fat ? 9 : 4;
        int64_t divisor = 100 * kcal_per_gram;
        // The amount is in tenths of a percent and the result in tenths of a gram, which leaves
        // 100 times the kcal per gram to divide by. For saturated fat, 100 at 2,000 kcal is
        // (200,000 + 450) / 900 = 222, or 22.2 g.
        amount = static_cast<int32_t>((row.amount * calories + divisor / 2) / divisor);
        return true;
    }
    }
    // Reached only by a form outside the four above; the caller then treats the row as one that
    // lacks calories.
    return false;
}

}  // namespace

TargetTable built_in_targets() {
    TargetTable table{};
    for (const BuiltInRow& built : built_in_rows) {
        // The count serves as the next free index and is not checked here, so the built-in rows
        // must number no more than target_rows_most.
        TargetRow& row = table.rows[table.count++];
        row.nutrient = static_cast<int8_t>(built.nutrient);
        row.group = built.group;
        row.age_from = built.age_from;
        row.age_to = built.age_to;
        row.kind = built.kind;
        row.form = built.form;
        row.amount = built.amount;
        std::snprintf(row.label, sizeof row.label, "%s", built.label);
        std::snprintf(row.source, sizeof row.source, "%s", source_text(built.source));
    }
    return table;
}

int32_t calories_in_use(const DietBasis& basis) {
    // Zero or a negative figure counts as not given: an input of 0 with 2,100 suggested gives
    // 2,100. When neither is above 0 the result is 0, which makes row_amount refuse the rows that
    // go by calories.
    if (basis.input_calories > 0) return basis.input_calories;
    return basis.suggested_calories > 0 ? basis.suggested_calories : 0;
}

DayTargets targets_for_basis(const TargetTable& table, const DietBasis& basis, int32_t day_calories) {
    DayTargets targets{};
    // Clearing alone is not enough: a kind of 0 is target_at_least and a row of 0 is the table's
    // first, so a nutrient without a row would pass for a need.
    for (NutrientTarget& target : targets.target) {
        target.kind = target_shown;
        target.row = -1;
    }
    TargetGroup groups[3];
    int group_count = basis_groups(basis, groups);
    // With no groups the search below finds nothing, and every nutrient keeps the values just set.
    targets.has_basis = group_count > 0;
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        int found = -1;
        // Stops at the first group that has a row for the age, so a closer group hides the general
        // one. For calcium at 60, a woman gets 1,200 mg and a man 1,000 mg from their own rows; at
        // 30 neither has one, and both take the 1,000 mg for anyone.
        for (int index = 0; index < group_count && found < 0; ++index)
            found = row_for(table, nutrient, groups[index], basis.age);
        if (found < 0) continue;
        const TargetRow& row = table.rows[found];
        NutrientTarget& target = targets.target[nutrient];
        // The row and label are filled in before the amount is known, so they are there even when
        // calories are lacking.
        target.row = static_cast<int16_t>(found);
        std::snprintf(target.label, sizeof target.label, "%s", row.label);
        if (!row_amount(row, day_calories, target.amount)) {
            // The kind stays target_shown and the amount 0, so read_against_target gives neither
            // share nor mark. This flag alone tells the case from a nutrient that has no target.
            target.needs_calories = true;
            continue;
        }
        target.kind = row.kind;
    }
    return targets;
}

TargetReading read_against_target(const NutrientTarget& target, const NutrientSum& day, int nutrient) {
    TargetReading reading{};
    // The test for an amount above 0 also guards the division below.
    bool has_amount = target.kind != target_shown && target.amount > 0;
    // When every line lacks the value, the sum of 0 says nothing about the day, so there is no
    // share and no mark. A day without any lines is different: it counts as a known 0, reads 0 %
    // and is marked below a need.
    bool none_known = day.lines > 0 && day.lacking[nutrient] >= day.lines;
    if (!has_amount || none_known) return reading;
    int64_t tenths = nutrient_sum_tenths(day, nutrient);
    reading.has_share = true;
    // Half the target is added to round to the nearest percent: 238 tenths against 280 is (23,800
    // + 140) / 280 = 85.
    int64_t share = (tenths * 100 + target.amount / 2) / target.amount;
    reading.share_percent = share > INT32_MAX ? INT32_MAX : static_cast<int32_t>(share);
    // Marks compare the tenths and not the rounded share, so 23,040 against a limit of 23,000
    // reads 100 % and is still marked over.
    if (target.kind == target_at_most && tenths > target.amount) reading.mark = mark_over;
    // Foods that lack the value might lift the day to the need, hence the weaker mark when there
    // are any. A target_reference passes both tests by and keeps only its share.
    if (target.kind == target_at_least && tenths < target.amount)
        reading.mark = day.lacking[nutrient] > 0 ? mark_below_known : mark_below;
    return reading;
}

void target_text(const NutrientTarget& target, int nutrient, char* out, size_t size) {
    // Tested before the kind, because such a target also has the kind target_shown and would
    // otherwise read as a plain "no target".
    if (target.needs_calories) {
        std::snprintf(out, size, "no target: no calories for the day");
        return;
    }
    if (target.kind == target_shown) {
        std::snprintf(out, size, "no target");
        return;
    }
    // Only three kinds are left at this point, so what is neither a need nor a limit is a
    // reference.
    const char* words = target.kind == target_at_least ? "at least" : target.kind == target_at_most ? "at most"
                                                                                                    : "reference";
    char figure[nutrient_text_size];
    // Adds the unit as well: 23000 for sodium with the label CDRR ends as "at most 2,300 mg
    // (CDRR)".
    nutrient_tenths_text(target.amount, nutrient, figure, sizeof figure);
    if (target.label[0])
        std::snprintf(out, size, "%s %s (%s)", words, figure, target.label);
    else
        std::snprintf(out, size, "%s %s", words, figure);
}

void target_mark_text(const NutrientTarget& target, const TargetReading& reading, int nutrient, char* out,
                      size_t size) {
    // Stands in for an empty label, so that a mark reads "below target" and does not break off
    // after "below". An over mark names the figure and does not use it.
    const char* label = target.label[0] ? target.label : "target";
    if (reading.mark == mark_over) {
        char figure[nutrient_text_size];
        nutrient_tenths_text(target.amount, nutrient, figure, sizeof figure);
        std::snprintf(out, size, "over %s", figure);
    } else if (reading.mark == mark_below) {
        std::snprintf(out, size, "below %s", label);
    } else if (reading.mark == mark_below_known) {
        std::snprintf(out, size, "below %s on what is known", label);
    } else if (size > 0) {
        // Written directly, without the bounds snprintf keeps, so the size is tested first; a
        // buffer of size 0 is not touched.
        out[0] = '\0';
    }
}

void target_share_text(const TargetReading& reading, char* out, size_t size) {
    // A missing share gives empty text, since "0 %" is a real reading of a day with nothing in it.
    if (reading.has_share)
        std::snprintf(out, size, "%ld %%", static_cast<long>(reading.share_percent));
    else if (size > 0)
        out[0] = '\0';
}

const char* target_note(int nutrient) {
    // Depends on the nutrient alone, whether or not the diet has a target for it. The texts are
    // literals, so the caller must not free them.
    switch (nutrient) {
    case nutrient_folate:
        return "Folate: foods give total folate; the RDA is in DFE (folic acid counts 1.7x).";
    case nutrient_potassium:
        return "Potassium: the AI does not hold where kidneys or drugs impair its excretion.";
    case nutrient_sugars:
        return "Sugars: the foods give total sugars; the guideline is for added sugars.";
    default:
        return nullptr;
    }
}
