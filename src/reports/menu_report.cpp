// The menu report: the menu's total calories, its actual exchange units and PFC grams per meal and for the
// day, then each meal's lines, with a form feed before a meal that would run past the page.
#include "reports/menu_report.h"

#include "documents/documents.h"
#include "nutrition/exchange_groups.h"
#include "plan/entry_blocks.h"
#include "plan/line_list.h"
#include "plan/meal_labels.h"
#include "plan/menu_totals.h"
#include "reports/item_lines.h"
#include "reports/meal_tables.h"
#include "reports/print_text.h"
#include "reports/report_line.h"

namespace {

// The line counter of a page: the lines the totals take, and the most a page holds before a meal is put
// on the next one.
constexpr int16_t lines_after_totals = 22;
constexpr int16_t page_lines = 62;
constexpr int16_t lines_after_form_feed = 3;

int16_t print_totals(Menu& menu) {
    if (print_text("\n", 1)) return print_given_up;
    return print_meal_tables(menu.totals.exchange_units, menu.totals.pfc_grams, "");
}

// A meal whose only line is empty is reported as nothing; any other shows its lines and its calories.
int16_t print_meal(Menu& menu, int16_t meal) {
    const LineList lines = meal_line_list(menu.meals, meal);
    const int16_t last = list_last_line(lines);
    ReportLine title;
    line_start(title);
    line_add(title, "MEAL: ");
    line_add(title, meal_labels[meal]);
    if (last == 0 && entry_is_empty(*lines.lines[0])) {
        line_add(title, " Nothing");
        if (print_text(title.text, 1)) return print_given_up;
        return print_text("\n", 1);
    }
    if (print_text(title.text, 0) || print_item_heading()) return print_given_up;
    for (int16_t line = 0; line <= last; ++line)
        if (print_item_line(*lines.lines[line])) return print_given_up;
    compute_meal_totals(menu, meal);
    ReportLine total;
    line_start(total);
    line_add(total, "\n                  Total Cals: ");
    line_add_number(total, menu.totals.calories);
    if (print_text(total.text, 1)) return print_given_up;
    return print_text("\n", 1);
}

}  // namespace

int16_t menu_page_counter(int16_t counter, int16_t last_line, bool& form_feed) {
    form_feed = last_line + counter > page_lines;
    if (form_feed) return lines_after_form_feed;
    return static_cast<int16_t>(counter + last_line + 4);
}

int16_t print_menu_report(Menu& menu) {
    // The totals are made from the lines as they stand, whether or not the Menu screen has shown them; the
    // day's calories are the sum of the meals' as printed below them and as the meal choice screen shows.
    const int32_t day_calories = day_actual_calories(menu);
    ReportLine title;
    line_start(title);
    line_add(title, "Menu ");
    line_add(title, documents[kind_menu].name);
    line_add(title, "  Total Calories: ");
    line_add_number(title, day_calories);
    if (print_text(title.text, 1) || print_totals(menu)) return print_given_up;
    int16_t counter = lines_after_totals;
    if (print_text("\n", 1)) return print_given_up;
    for (int16_t meal = 0; meal < meals; ++meal) {
        bool form_feed = false;
        counter = menu_page_counter(counter, list_last_line(meal_line_list(menu.meals, meal)), form_feed);
        if (form_feed && print_text("\f", 1)) return print_given_up;
        if (print_meal(menu, meal)) return print_given_up;
    }
    return 0;
}
