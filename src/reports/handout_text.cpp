// The printed client handouts: plain text of at most 79 columns, CR LF line ends, a form feed between pages.
#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "nutrition/exchange_groups.h"
#include "plan/diet.h"
#include "plan/line_list.h"
#include "plan/menu_totals.h"
#include "plan/recipe_data.h"
#include "reports/handout_figures.h"
#include "reports/handouts.h"
#include "reports/item_lines.h"
#include "reports/print_text.h"
#include "reports/report_line.h"

namespace {

// A page of the handout holds 60 lines; a meal that would run past them starts a new page.
constexpr int page_lines = 60;
int lines_on_page = 0;
// The labels of the rows of exchanges and grams, indent and all.
constexpr int16_t label_width = 18;

int16_t handout_line(const char* text) {
    ++lines_on_page;
    return print_text(text, 1);
}

int16_t page_break_before(int lines) {
    if (lines_on_page == 0 || lines_on_page + lines <= page_lines) return 0;
    lines_on_page = 0;
    return print_text("\f", 1);
}

// The title on the left and the date on the right of the first line, the second line when there is one, a rule.
int16_t print_heading(DocumentKind kind) {
    HandoutHeading heading;
    handout_heading(kind, heading);
    lines_on_page = 0;
    char date[32];
    handout_date_text(date, sizeof date);
    ReportLine line;
    line_start(line);
    line_add_left(line, heading.title, static_cast<int16_t>(78 - std::strlen(date)));
    line_add(line, date);
    if (handout_line(line.text)) return print_given_up;
    if (heading.second[0] && handout_line(heading.second)) return print_given_up;
    if (handout_line("------------------------------------------------------------------------------")) return print_given_up;
    return handout_line("");
}

void add_exchanges(ReportLine& line, uint16_t hundredths, int16_t width) {
    char text[16];
    exchange_text(hundredths, text, sizeof text);
    line_add_right(line, text, width);
}

int16_t print_group_heading(const char* label) {
    ReportLine line;
    line_start(line);
    line_add_left(line, label, label_width);
    for (const char* name : handout_group_names) line_add_right(line, name, 10);
    return handout_line(line.text);
}

int16_t print_group_row(const char* label, const uint16_t units[6]) {
    ReportLine line;
    line_start(line);
    line_add_left(line, label, label_width);
    for (int group = 0; group < exchange_groups; ++group) add_exchanges(line, units[group], 10);
    return handout_line(line.text);
}

int16_t print_food_heading() {
    return handout_line("  Food                       Amount                   Calories");
}

int16_t print_food(const MealEntry& entry) {
    char name[24];
    char amount[32];
    handout_line_name(entry, name, sizeof name);
    handout_line_amount(entry, amount, sizeof amount);
    ReportLine line;
    line_start(line);
    line_add(line, "  ");
    line_add_left(line, name, 27);
    line_add_left(line, amount, 25);
    char calories[16];
    std::snprintf(calories, sizeof calories, "%d", handout_line_calories(entry));
    line_add_right(line, calories, 8);
    return handout_line(line.text);
}

// The lines of the list that name a food.
int16_t print_foods(const LineList& list) {
    for (int16_t line = 0; line <= list_last_line(list); ++line) {
        const MealEntry* entry = list.lines[line];
        if (!entry_is_empty(*entry) && print_food(*entry)) return print_given_up;
    }
    return 0;
}

// "  Calories: 138 (plan 400)   Carbohydrate: 40.5 g (plan 45 g)"
int16_t print_calories_and_carbohydrate(const HandoutMeal& meal) {
    char actual[16];
    char planned[16];
    grams_text(static_cast<uint32_t>(meal.actual_carbohydrate > 0 ? meal.actual_carbohydrate : 0), actual, sizeof actual);
    grams_text(static_cast<uint32_t>(meal.planned_carbohydrate > 0 ? meal.planned_carbohydrate : 0), planned, sizeof planned);
    char text[128];
    std::snprintf(text, sizeof text, "  Calories: %d (plan %d)   Carbohydrate: %s g (plan %s g)", meal.actual_calories,
                  meal.planned_calories, actual, planned);
    return handout_line(text);
}

int16_t print_exchanges(const HandoutMeal& meal) {
    if (print_group_heading("  Exchanges") || print_group_row("    Planned", meal.planned_units) ||
        print_group_row("    In this menu", meal.actual_units))
        return print_given_up;
    return handout_line("");
}

int16_t print_handout_meal(Menu& menu, int16_t meal, const HandoutMeal& figures) {
    if (page_break_before(figures.foods + 8)) return print_given_up;
    if (handout_line(handout_meal_names[meal])) return print_given_up;
    if (figures.foods == 0) {
        if (handout_line("  No foods in this meal.")) return print_given_up;
    } else {
        if (print_food_heading() || print_foods(meal_line_list(menu.meals, meal))) return print_given_up;
    }
    if (print_calories_and_carbohydrate(figures)) return print_given_up;
    return print_exchanges(figures);
}

}  // namespace

int16_t print_menu_handout(Menu& menu, const Diet& diet) {
    MenuHandout handout;
    gather_menu_handout(menu, diet, handout);
    if (print_heading(kind_menu)) return print_given_up;
    for (int16_t meal = 0; meal < meals; ++meal)
        if (handout_meal_shown(handout.rows[meal]) && print_handout_meal(menu, meal, handout.rows[meal])) return print_given_up;
    if (page_break_before(7)) return print_given_up;
    if (handout_line(handout_meal_names[total_day_row])) return print_given_up;
    if (print_calories_and_carbohydrate(handout.rows[total_day_row])) return print_given_up;
    return print_exchanges(handout.rows[total_day_row]);
}

int16_t print_diet_handout(const Diet& diet) {
    if (print_heading(kind_diet)) return print_given_up;
    char day[64];
    std::snprintf(day, sizeof day, "Calories for the day: %d", handout_day_plan_calories(diet.basis));
    if (handout_line(day) || handout_line("") || handout_line("Exchanges per meal") || print_group_heading("  Meal"))
        return print_given_up;
    for (int row = 0; row < total_rows; ++row) {
        char label[32];
        std::snprintf(label, sizeof label, "  %.15s", handout_meal_names[row]);
        if (print_group_row(label, diet.plan.exchange_units[row])) return print_given_up;
    }
    if (handout_line("") || handout_line("Grams per meal") ||
        handout_line("  Meal               Protein       Fat  Carbohydrate  Calories"))
        return print_given_up;
    for (int row = 0; row < total_rows; ++row) {
        ReportLine line;
        line_start(line);
        char label[32];
        std::snprintf(label, sizeof label, "  %.15s", handout_meal_names[row]);
        line_add_left(line, label, label_width);
        const int16_t widths[3] = {10, 10, 14};
        for (int part = 0; part < 3; ++part) {
            char grams[16];
            int32_t value = diet.plan.pfc_grams[row][part];
            grams_text(static_cast<uint32_t>(value > 0 ? value : 0), grams, sizeof grams);
            line_add_right(line, grams, widths[part]);
        }
        char calories[16];
        std::snprintf(calories, sizeof calories, "%d",
                      row == total_day_row ? handout_day_plan_calories(diet.basis) : handout_meal_plan_calories(diet.plan, row));
        line_add_right(line, calories, 10);
        if (handout_line(line.text)) return print_given_up;
    }
    return handout_line("");
}

int16_t print_recipe_handout(Recipe& recipe) {
    ServingFigures serving;
    gather_serving(recipe, serving);
    if (print_heading(kind_recipe)) return print_given_up;
    char text[128];
    std::snprintf(text, sizeof text, recipe.servings == 1 ? "Makes %d serving." : "Makes %d servings.", recipe.servings);
    if (handout_line(text) || handout_line("") || print_food_heading() || print_foods(recipe_line_list(recipe)))
        return print_given_up;
    std::snprintf(text, sizeof text, "  Calories in all: %u", recipe.totals.calories);
    if (handout_line(text) || handout_line("") || handout_line("One serving")) return print_given_up;
    std::snprintf(text, sizeof text, "  Calories: %u", serving.calories);
    if (handout_line(text)) return print_given_up;
    char grams[3][16];
    for (int part = 0; part < 3; ++part) grams_text(serving.grams[part], grams[part], sizeof grams[part]);
    std::snprintf(text, sizeof text, "  Protein: %s g   Fat: %s g   Carbohydrate: %s g", grams[0], grams[1], grams[2]);
    if (handout_line(text) || print_group_heading("  Exchanges") || print_group_row("    One serving", serving.units))
        return print_given_up;
    return handout_line("");
}
