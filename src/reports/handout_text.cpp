// The printed client handouts: plain text of at most 79 columns, CR LF line ends, a form feed between pages.
#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "nutrition/exchange_groups.h"
#include "plan/diet.h"
#include "plan/energy_needs.h"
#include "plan/line_list.h"
#include "plan/menu_totals.h"
#include "plan/recipe_data.h"
#include "reports/handout_figures.h"
#include "reports/handout_nutrients.h"
#include "reports/handout_text_parts.h"
#include "reports/handout_words.h"
#include "reports/handouts.h"
#include "reports/portion_list.h"
#include "reports/print_text.h"
#include "reports/report_line.h"

namespace {

// The labels of the rows of exchanges and grams, indent and all.
constexpr int16_t label_width = 18;

// Uses the same widths as print_group_row, 18 for the label and 10 for each group, so that numbers
// stand under their names; change the two together. With six groups the row ends at column 18 + 6
// x 10 = 78, inside the 79 allowed.
int16_t print_group_heading(const char* label) {
    ReportLine line;
    line_start(line);
    line_add_left(line, label, label_width);
    for (const char* name : handout_group_names) line_add_right(line, name, 10);
    return handout_line(line.text);
}

// A template so that rows held in different integer types share one layout; exchange_text takes
// the value as uint32_t. `units` holds the groups in the order of handout_group_names, since the
// columns are matched by position alone.
template <typename Unit>
int16_t print_group_row(const char* label, const Unit units[6]) {
    ReportLine line;
    line_start(line);
    line_add_left(line, label, label_width);
    for (int group = 0; group < exchange_groups; ++group) {
        char text[16];
        exchange_text(static_cast<uint32_t>(units[group]), text, sizeof text);
        line_add_right(line, text, 10);
    }
    return handout_line(line.text);
}

// "  Calories: 138 (plan 400)   Carbohydrate: 40.5 g (plan 45 g)", then the meal's sodium and fibre.
int16_t print_calories_and_carbohydrate(const HandoutMeal& meal) {
    char actual[16];
    char planned[16];
    // Index 2 of the grams is carbohydrate: the order is protein, fat, carbohydrate, as in the
    // recipe handout.
    grams_text(meal.actual.grams[2], actual, sizeof actual);
    grams_text(meal.planned_carbohydrate, planned, sizeof planned);
    char text[256];
    std::snprintf(text, sizeof text, "  Calories: %lld (plan %d)   Carbohydrate: %s g (plan %s g)",
                  static_cast<long long>(meal.actual.calories), meal.planned_calories, actual, planned);
    if (handout_line(text)) return print_given_up;
    // Without foods there are no nutrients to speak of, so the block ends after one line; the
    // plan's figures have still been shown. print_menu_handout uses this for the day's row as
    // well.
    if (meal.actual.foods == 0) return 0;
    char sodium[96];
    char fibre[96];
    meal_nutrient_text(meal.actual.nutrients, nutrient_sodium, sodium, sizeof sodium);
    meal_nutrient_text(meal.actual.nutrients, nutrient_fibre, fibre, sizeof fibre);
    std::snprintf(text, sizeof text, "  %s   %s", sodium, fibre);
    return handout_line(text);
}

// The || chain stops at the first line that is refused, so nothing more is sent after the user
// gives up. The blank line at the end closes the block, and the callers' page counts include it.
template <typename Unit>
int16_t print_exchanges(const uint16_t planned[6], const Unit actual[6]) {
    if (print_group_heading("  Exchanges") || print_group_row("    Planned", planned) ||
        print_group_row("    In this menu", actual))
        return print_given_up;
    return handout_line("");
}

// Prints one meal as a block kept on one page where it fits. The order of the pieces is what the
// line count in the first statement is based on.
int16_t print_handout_meal(Menu& menu, int16_t meal, const HandoutMeal& figures) {
    // Besides its foods a meal with foods takes eight lines: the name, the food heading, two of
    // calories and nutrients, three of exchanges and a blank. Asking for nine leaves one spare: a
    // meal of 5 foods asks for 14, so it stays on a page with 46 lines used and moves on at 47. A
    // line added to the block must be added here too.
    if (handout_page_break_before(figures.actual.foods + 9)) return print_given_up;
    if (handout_line(handout_meal_names[meal])) return print_given_up;
    if (figures.actual.foods == 0) {
        if (handout_line("  No foods in this meal.")) return print_given_up;
    } else {
        if (print_food_heading() || print_foods(meal_line_list(menu.meals, meal))) return print_given_up;
    }
    if (print_calories_and_carbohydrate(figures)) return print_given_up;
    return print_exchanges(figures.planned_units, figures.actual.units);
}

// One nutrient of the day: its name, the day's value and the share, then its target where the line has
// room for it, the mark under the target; else the target and the mark on a second line under the value.
int16_t print_nutrient_row(const NutrientRowText& row) {
    // The sum of the pieces before the target: 2 + 14 + 30 + 5 + 2 = 53. A change to one of those
    // widths must be made here as well, or no target will count as fitting.
    constexpr int16_t target_column = 53;
    ReportLine line;
    line_start(line);
    line_add(line, "  ");
    line_add_left(line, row.name, 14);
    line_add_left(line, row.value, 30);
    line_add_right(line, row.share, 5);
    line_add(line, "  ");
    // The length differs from 53 when a value has outgrown its column, and the target would then
    // stand out of line. From column 53 there is room for 26 characters, as 53 + 26 = 79; a target
    // of 27 goes to the second line.
    const bool fits = line.length == target_column && line.length + static_cast<int>(std::strlen(row.target)) <= 79;
    if (fits) line_add(line, row.target);
    while (line.length > 0 && line.text[line.length - 1] == ' ') line.text[--line.length] = 0;
    if (handout_line(line.text)) return print_given_up;
    char text[256];
    // The row itself is already printed. What is left is the mark, indented by 53 blanks to stand
    // under the target, or nothing when there is no mark.
    if (fits) {
        if (!row.mark[0]) return 0;
        std::snprintf(text, sizeof text, "%*s%s", target_column, "", row.mark);
        return handout_line(text);
    }
    // The target did not fit, so it shares the second line with the mark, parted by a semicolon if
    // there is one. The indent of 16 blanks is the 2 + 14 columns before the value. When both
    // texts are empty print_wrapped prints no line.
    std::snprintf(text, sizeof text, "%s%s%s", row.target, row.mark[0] ? "; " : "", row.mark);
    return print_wrapped(text, "                ", "                ");
}

// The day's ten values against the targets, and the notes that go with them.
int16_t print_day_nutrients(const MenuHandout& handout) {
    // Ten nutrients ask for 18 lines. The heading, the ten rows and the closing blank take 12,
    // which leaves six for second lines and notes; how many of those come is not known before the
    // rows are made.
    if (handout_page_break_before(nutrient_count + 8)) return print_given_up;
    if (handout_line("  Nutrient      In this menu                  Share  Target")) return print_given_up;
    const NutrientSum& day = handout.rows[total_day_row].actual.nutrients;
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        NutrientRowText row;
        nutrient_row_text(day, handout.targets, nutrient, row);
        if (print_nutrient_row(row)) return print_given_up;
    }
    // A second pass, so that the notes stand together below the finished table instead of between
    // its rows. A null note means that the nutrient has none.
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient)
        if (const char* note = target_note(nutrient))
            if (print_wrapped_note(note)) return print_given_up;
    return handout_line("");
}

}  // namespace

// Gathers the figures first and then prints from them, so that the meals, the day and the
// nutrients all rest on one MenuHandout. handout_page_start has to come before the first line,
// because the page breaks further down depend on the count it resets.
int16_t print_menu_handout(DayWork& work, const ExchangeValues& values) {
    MenuHandout handout;
    const DietPlan plan = handout_plan(work.diet, work.allocation.tables, values);
    gather_menu_handout(work.menu, work.diet, plan, values, handout);
    handout_page_start();
    if (print_handout_heading(kind_menu, work)) return print_given_up;
    for (int16_t meal = 0; meal < meals; ++meal)
        if (handout_meal_shown(handout.rows[meal]) && print_handout_meal(work.menu, meal, handout.rows[meal]))
            return print_given_up;
    // The day's block takes seven lines at most: its name, two of calories and nutrients, three of
    // exchanges and a blank; eight leaves one spare. The nutrient table asks for its own room, so
    // it may go to the next page without the block above it.
    if (handout_page_break_before(8)) return print_given_up;
    const HandoutMeal& day = handout.rows[total_day_row];
    if (handout_line(handout_meal_names[total_day_row]) || print_calories_and_carbohydrate(day) ||
        print_exchanges(day.planned_units, day.actual.units))
        return print_given_up;
    return print_day_nutrients(handout);
}

namespace {

// "Calories for the day: 1800", and for an adult the Mifflin-St Jeor figure of the basis beside it.
int16_t print_day_calories(const Diet& diet) {
    char text[128];
    char adult[64] = {};
    diet_handout_second_opinion(diet.basis, adult, sizeof adult);
    // `adult` is either empty or begins with its own blanks, so it is joined on without a
    // separator.
    std::snprintf(text, sizeof text, "Calories for the day: %d%s", handout_day_plan_calories(diet.basis), adult);
    return handout_line(text);
}

// The heading is spaced by hand to match the widths 18, 10, 10, 14 and 10 used below: Protein ends
// at column 28, Fat at 38, Carbohydrate at 52 and Calories at 62. Change both or neither.
int16_t print_grams_per_meal(const DietPlan& plan, const DietBasis& basis, const ExchangeValues& values) {
    if (handout_line("Grams per meal") || handout_line("  Meal               Protein       Fat  Carbohydrate  Calories"))
        return print_given_up;
    for (int row = 0; row < total_rows; ++row) {
        ReportLine line;
        line_start(line);
        char label[32];
        // Two blanks and at most 15 characters make 17, so a long meal name still leaves a blank
        // before the numbers in a label of 18.
        std::snprintf(label, sizeof label, "  %.15s", handout_meal_names[row]);
        line_add_left(line, label, label_width);
        const int16_t widths[3] = {10, 10, 14};
        for (int part = 0; part < 3; ++part) {
            char grams[16];
            grams_text(plan.pfc_grams[row][part], grams, sizeof grams);
            line_add_right(line, grams, widths[part]);
        }
        char calories[16];
        // The day's calories come from the diet's basis, the same figure print_day_calories prints
        // at the top, and not from adding up the meals, whose calories are worked out from their
        // exchanges. The last row therefore need not equal the sum of the rows above it.
        std::snprintf(calories, sizeof calories, "%d",
                      row == total_day_row ? handout_day_plan_calories(basis) : handout_meal_plan_calories(plan, row, values));
        line_add_right(line, calories, 10);
        if (handout_line(line.text)) return print_given_up;
    }
    return handout_line("");
}

// For each group, the choices of the meals that have any and one choice of a few everyday foods.
int16_t print_portion_list(const PortionList& list) {
    // Room is asked for once, before the title; the groups that follow are printed without a
    // further check.
    if (handout_page_break_before(14) || handout_line("Your choices") || handout_line("")) return print_given_up;
    for (int group = 0; group < exchange_groups; ++group) {
        const PortionGroup& shown = list.groups[group];
        // The same test gather_portion_list uses, so a group passed over here is one for which no
        // foods were looked up.
        if (!portion_group_listed(shown)) continue;
        char text[256];
        portion_choices_text(shown, handout_group_names[group], text, sizeof text);
        if (print_wrapped(text, "  ", "    ")) return print_given_up;
        // The foods stand below the sentence of their group, the names starting at column 6 + 16 =
        // 22. With no foods this prints nothing, and portion_choices_text has then left out its
        // closing "One choice is:".
        for (int at = 0; at < shown.food_count; ++at) {
            ReportLine line;
            line_start(line);
            line_add(line, "      ");
            line_add_left(line, shown.foods[at].amount, 16);
            line_add(line, shown.foods[at].name);
            if (handout_line(line.text)) return print_given_up;
        }
    }
    return handout_line("");
}

}  // namespace

// Builds the plan from the same inputs as print_diet_handout, so a list made here agrees with the
// printed tables as long as `work` and `values` are unchanged in between.
void diet_portion_list(const DayWork& work, const ExchangeValues& values, PortionList& list) {
    gather_portion_list(handout_plan(work.diet, work.allocation.tables, values), values, list);
}

// Prints the heading and the day's calories, then exchanges and grams for each meal, then the
// portion list. Both tables are read from the one `plan`, so they cannot disagree.
int16_t print_diet_handout(DayWork& work, const ExchangeValues& values, const PortionList* portions) {
    const DietPlan plan = handout_plan(work.diet, work.allocation.tables, values);
    handout_page_start();
    if (print_handout_heading(kind_diet, work) || print_day_calories(work.diet) || handout_line("") ||
        handout_line("Exchanges per meal") || print_group_heading("  Meal"))
        return print_given_up;
    // The rows run through the day's total, which the plan holds as a row like the meals.
    for (int row = 0; row < total_rows; ++row) {
        char label[128];
        std::snprintf(label, sizeof label, "  %s", handout_meal_names[row]);
        if (print_group_row(label, plan.exchange_units[row])) return print_given_up;
    }
    if (handout_line("") || print_grams_per_meal(plan, work.diet.basis, values)) return print_given_up;
    PortionList list;
    // Looked up only when the caller brought no list, and after the tables, so that giving up
    // earlier saves the search of the food table.
    if (!portions) gather_portion_list(plan, values, list);
    return print_portion_list(portions ? *portions : list);
}

// Prints the whole recipe's foods and calories first, then the figures of one serving. `text` is
// reused from line to line, so each sentence must be printed before the next one is made.
int16_t print_recipe_handout(DayWork& work) {
    Recipe& recipe = work.recipe;
    ServingFigures serving;
    gather_serving(recipe, serving);
    handout_page_start();
    if (print_handout_heading(kind_recipe, work)) return print_given_up;
    char text[160];
    std::snprintf(text, sizeof text, recipe.servings == 1 ? "Makes %d serving." : "Makes %d servings.", recipe.servings);
    if (handout_line(text) || handout_line("") || print_food_heading() || print_foods(recipe_line_list(recipe)))
        return print_given_up;
    // serving.all holds the sums of the whole recipe; the plain serving.calories, grams and units
    // further down are those of one serving.
    std::snprintf(text, sizeof text, "  Calories in all: %lld", static_cast<long long>(serving.all.calories));
    if (handout_line(text) || handout_line("") || handout_line("One serving")) return print_given_up;
    serving_size_text(recipe, serving, text, sizeof text);
    if (handout_line(text)) return print_given_up;
    std::snprintf(text, sizeof text, "  Calories: %lld", static_cast<long long>(serving.calories));
    if (handout_line(text)) return print_given_up;
    // Three separate buffers, because one snprintf reads all three texts at once.
    char grams[3][16];
    for (int part = 0; part < 3; ++part) grams_text(serving.grams[part], grams[part], sizeof grams[part]);
    std::snprintf(text, sizeof text, "  Protein: %s g   Fat: %s g   Carbohydrate: %s g", grams[0], grams[1], grams[2]);
    if (handout_line(text) || print_group_heading("  Exchanges") || print_group_row("    One serving", serving.units))
        return print_given_up;
    return handout_line("");
}
