// The recipe report: its total calories and servings, its exchange units and PFC grams, and its lines.
#include "reports/recipe_report.h"

#include "documents/documents.h"
#include "nutrition/exchange_groups.h"
#include "plan/line_list.h"
#include "plan/recipe_data.h"
#include "plan/recipe_totals.h"
#include "reports/item_lines.h"
#include "reports/print_text.h"
#include "reports/report_line.h"

namespace {

int16_t print_recipe_totals(Recipe& recipe) {
    if (print_text("\n", 1) || print_text("   Milk    Vegtbl   Fruit    Bread     Meat     Fat", 1) ||
        print_text(" -------- -------- -------- -------- -------- --------", 1))
        return print_given_up;
    ReportLine line;
    line_start(line);
    for (int group = 0; group < exchange_groups; ++group) line_add_short_hundredths(line, recipe.totals.eu[group], 9);
    if (print_text(line.text, 1)) return print_given_up;
    if (print_text("\n", 1) || print_text(" Protein    Fat    Carbohyd", 1) || print_text(" -------- -------- --------", 1))
        return print_given_up;
    line_start(line);
    line_add_hundredths(line, recipe.totals.protein, 9);
    line_add_hundredths(line, recipe.totals.fat, 9);
    line_add_hundredths(line, recipe.totals.carbohydrate, 9);
    if (print_text(line.text, 1)) return print_given_up;
    return print_text("\n", 1);
}

// A recipe whose only line is empty is reported as nothing; any other shows its lines.
int16_t print_recipe_lines(Recipe& recipe) {
    int16_t last = list_last_line(recipe_line_list(recipe));
    if (last == 0 && entry_is_empty(recipe.lines[0])) return print_text(" Nothing", 1);
    if (print_item_heading()) return print_given_up;
    for (int16_t line = 0; line <= last; ++line)
        if (print_item_line(recipe.lines[line])) return print_given_up;
    return 0;
}

}  // namespace

int16_t print_recipe_report(Recipe& recipe) {
    // The totals are made from the lines as they stand, whether or not the Recipe screen has shown them.
    compute_recipe_totals(recipe);
    servings_check(recipe);
    ReportLine title;
    line_start(title);
    line_add(title, "Recipe ");
    line_add(title, documents[kind_recipe].name);
    line_add(title, "  Total Calories: ");
    line_add_number(title, recipe.totals.calories);
    line_add(title, "  Num Servings: ");
    line_add_number(title, recipe.servings);
    line_add(title, "  Cal/Serving: ");
    line_add_number(title, calories_per_serving(recipe));
    if (print_text(title.text, 1) || print_recipe_totals(recipe) || print_recipe_lines(recipe)) return print_given_up;
    return print_text("\n", 1);
}
