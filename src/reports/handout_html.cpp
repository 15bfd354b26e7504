// The client handout as one self-contained page (inline style and charts, no script, nothing fetched),
// drawn from the same figures as the printed handout.
#include <cstdio>

#include "documents/documents.h"
#include "nutrition/exchange_groups.h"
#include "plan/diet.h"
#include "plan/line_list.h"
#include "plan/menu_totals.h"
#include "plan/recipe_data.h"
#include "plan/recipe_totals.h"
#include "reports/handout_figures.h"
#include "reports/handout_page.h"
#include "reports/handouts.h"
#include "reports/item_lines.h"

namespace {

const char* const page_style =
    "@page{size:auto;margin:12mm}"
    "body{font-family:sans-serif;font-size:10pt;color:#000;max-width:190mm;margin:0 auto}"
    "h1{font-size:15pt;margin:0}h2{font-size:11pt;margin:0 0 1mm}"
    "header{border-bottom:1px solid #000;margin-bottom:2mm}header p{margin:1mm 0}.date{float:right}"
    "section{display:flex;gap:6mm;align-items:flex-start;border-bottom:1px solid #bbb;padding:1.5mm 0;"
    "break-inside:avoid;page-break-inside:avoid}"
    "section>div{flex:1}p{margin:1mm 0}"
    "table{border-collapse:collapse}th,td{padding:0 2mm 0 0;text-align:left;font-weight:normal}"
    "th{font-style:italic}td.n,th.n{text-align:right;min-width:10mm}"
    "svg{flex:none}.plan{fill:#b8c8d8}.actual{fill:#20486e}svg text{font-size:8px;fill:#000}";

// The chart of a meal: two bars a group, planned and in the menu, their heights in proportion to the
// exchange units on one scale, the tallest bar (at least one exchange) 100 pixels high.
constexpr int chart_bar_area = 100;
constexpr int chart_base = 112;

const char chart_group_labels[6][6] = {"Milk", "Veg", "Fruit", "Bread", "Meat", "Fat"};

void write_bar(DosSafeFile& file, const char* kind, int x, uint32_t value, uint32_t scale, const char* group,
               const char* whose) {
    const int64_t height = static_cast<int64_t>(value) * chart_bar_area * 10 / scale;
    page_format(file, "<rect class=\"%s\" x=\"%d\" y=\"", kind, x);
    page_tenths(file, chart_base * 10 - height);
    page_format(file, "\" width=\"13\" height=\"");
    page_tenths(file, height);
    char shown[16];
    exchange_text(static_cast<uint16_t>(value), shown, sizeof shown);
    page_format(file, "\" data-value=\"%u\"><title>%s %s: %s</title></rect>", value, group, whose, shown);
}

void write_meal_chart(DosSafeFile& file, const HandoutMeal& meal) {
    uint32_t scale = 100;
    for (int group = 0; group < exchange_groups; ++group) {
        if (meal.planned_units[group] > scale) scale = meal.planned_units[group];
        if (meal.actual_units[group] > scale) scale = meal.actual_units[group];
    }
    page_markup(file,
                "<svg class=\"chart meal\" width=\"228\" height=\"126\" viewBox=\"0 0 228 126\" role=\"img\" "
                "aria-label=\"Exchanges planned and in this menu\">"
                "<rect class=\"plan\" x=\"4\" y=\"2\" width=\"8\" height=\"6\"/><text x=\"14\" y=\"8\">Planned</text>"
                "<rect class=\"actual\" x=\"60\" y=\"2\" width=\"8\" height=\"6\"/><text x=\"70\" y=\"8\">In this menu</text>");
    for (int group = 0; group < exchange_groups; ++group) {
        const int x = 4 + group * 37;
        write_bar(file, "plan", x, meal.planned_units[group], scale, handout_group_names[group], "planned");
        write_bar(file, "actual", x + 14, meal.actual_units[group], scale, handout_group_names[group], "in this menu");
        page_format(file, "<text x=\"%d\" y=\"123\">%s</text>", x, chart_group_labels[group]);
    }
    page_format(file, "<line x1=\"0\" y1=\"%d\" x2=\"228\" y2=\"%d\" stroke=\"#000\"/></svg>", chart_base, chart_base);
}

// The day's calories, planned and in the menu, as two bars across, the longer 200 pixels wide.
void write_day_chart(DosSafeFile& file, const HandoutMeal& day) {
    const uint32_t planned = static_cast<uint32_t>(day.planned_calories > 0 ? day.planned_calories : 0);
    const uint32_t actual = static_cast<uint32_t>(day.actual_calories > 0 ? day.actual_calories : 0);
    uint32_t scale = planned > actual ? planned : actual;
    if (scale == 0) scale = 1;
    page_markup(file, "<svg class=\"chart day\" width=\"300\" height=\"44\" viewBox=\"0 0 300 44\" role=\"img\" "
                      "aria-label=\"Calories planned and in this menu\">");
    const struct {
        const char* kind;
        const char* label;
        const char* whose;
        uint32_t value;
        int y;
    } bars[2] = {{"plan", "Planned", "planned", planned, 4}, {"actual", "In this menu", "in this menu", actual, 24}};
    for (const auto& bar : bars) {
        page_format(file, "<text x=\"0\" y=\"%d\">%s</text><rect class=\"%s\" x=\"56\" y=\"%d\" width=\"", bar.y + 11,
                    bar.label, bar.kind, bar.y);
        page_tenths(file, static_cast<int64_t>(bar.value) * 2000 / scale);
        page_format(file, "\" height=\"14\" data-value=\"%u\"><title>Calories %s: %u</title></rect>", bar.value,
                    bar.whose, bar.value);
    }
    page_markup(file, "</svg>");
}

void write_head(DosSafeFile& file, DocumentKind kind) {
    HandoutHeading heading;
    handout_heading(kind, heading);
    char date[32];
    handout_date_text(date, sizeof date);
    page_markup(file, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    page_text(file, heading.title);
    page_markup(file, "</title>\n<style>");
    page_markup(file, page_style);
    page_markup(file, "</style>\n</head>\n<body>\n<header><p class=\"date\">");
    page_text(file, date);
    page_markup(file, "</p><h1>");
    page_text(file, heading.title);
    page_markup(file, "</h1>");
    if (heading.second[0]) {
        page_markup(file, "<p>");
        page_text(file, heading.second);
        page_markup(file, "</p>");
    }
    page_markup(file, "</header>\n");
}

void write_foot(DosSafeFile& file) { page_markup(file, "</body>\n</html>\n"); }

void write_food_row(DosSafeFile& file, const MealEntry& entry) {
    char name[24];
    char amount[32];
    handout_line_name(entry, name, sizeof name);
    handout_line_amount(entry, amount, sizeof amount);
    page_markup(file, "<tr><td>");
    page_text(file, name);
    page_markup(file, "</td><td>");
    page_text(file, amount);
    page_format(file, "</td><td class=\"n\">%d</td></tr>", handout_line_calories(entry));
}

// The lines of the list that name a food, as the rows of a table.
void write_food_rows(DosSafeFile& file, const LineList& list) {
    for (int16_t line = 0; line <= list_last_line(list); ++line) {
        const MealEntry* entry = list.lines[line];
        if (!entry_is_empty(*entry)) write_food_row(file, *entry);
    }
}

const char* const food_table_head = "<table><tr><th>Food</th><th>Amount</th><th class=\"n\">Calories</th></tr>";

void write_group_cells(DosSafeFile& file, const uint16_t units[6]) {
    for (int group = 0; group < exchange_groups; ++group) {
        char shown[16];
        exchange_text(units[group], shown, sizeof shown);
        page_format(file, "<td class=\"n\">%s</td>", shown);
    }
}

void write_group_head(DosSafeFile& file, const char* first) {
    page_format(file, "<tr><th>%s</th>", first);
    for (const char* name : handout_group_names) page_format(file, "<th class=\"n\">%s</th>", name);
}

void write_exchanges(DosSafeFile& file, const HandoutMeal& meal) {
    page_markup(file, "<table>");
    write_group_head(file, "Exchanges");
    page_markup(file, "</tr><tr><td>Planned</td>");
    write_group_cells(file, meal.planned_units);
    page_markup(file, "</tr><tr><td>In this menu</td>");
    write_group_cells(file, meal.actual_units);
    page_markup(file, "</tr></table>");
}

void write_calories_and_carbohydrate(DosSafeFile& file, const HandoutMeal& meal) {
    char actual[16];
    char planned[16];
    grams_text(static_cast<uint32_t>(meal.actual_carbohydrate > 0 ? meal.actual_carbohydrate : 0), actual, sizeof actual);
    grams_text(static_cast<uint32_t>(meal.planned_carbohydrate > 0 ? meal.planned_carbohydrate : 0), planned, sizeof planned);
    page_format(file, "<p>Calories: %d (plan %d) &#183; Carbohydrate: %s g (plan %s g)</p>", meal.actual_calories,
                meal.planned_calories, actual, planned);
}

void write_menu_page(Menu& menu, const Diet& diet, DosSafeFile& file) {
    MenuHandout handout;
    gather_menu_handout(menu, diet, handout);
    write_head(file, kind_menu);
    for (int16_t meal = 0; meal < meals; ++meal) {
        const HandoutMeal& figures = handout.rows[meal];
        if (!handout_meal_shown(figures)) continue;
        page_format(file, "<section class=\"meal\"><div><h2>%s</h2>", handout_meal_names[meal]);
        if (figures.foods == 0) {
            page_markup(file, "<p>No foods in this meal.</p>");
        } else {
            page_markup(file, food_table_head);
            write_food_rows(file, meal_line_list(menu.meals, meal));
            page_markup(file, "</table>");
        }
        write_calories_and_carbohydrate(file, figures);
        write_exchanges(file, figures);
        page_markup(file, "</div>");
        write_meal_chart(file, figures);
        page_markup(file, "</section>\n");
    }
    const HandoutMeal& day = handout.rows[total_day_row];
    page_format(file, "<section class=\"day\"><div><h2>%s</h2>", handout_meal_names[total_day_row]);
    write_calories_and_carbohydrate(file, day);
    write_exchanges(file, day);
    page_markup(file, "</div>");
    write_day_chart(file, day);
    page_markup(file, "</section>\n");
    write_foot(file);
}

void write_diet_page(const Diet& diet, DosSafeFile& file) {
    write_head(file, kind_diet);
    page_format(file, "<p>Calories for the day: %d</p>\n<section><div><h2>Exchanges per meal</h2><table>",
                handout_day_plan_calories(diet.basis));
    write_group_head(file, "Meal");
    page_markup(file, "</tr>");
    for (int row = 0; row < plan_rows; ++row) {
        page_format(file, "<tr><td>%s</td>", handout_meal_names[row]);
        write_group_cells(file, diet.plan.exchange_units[row]);
        page_markup(file, "</tr>");
    }
    page_markup(file, "</table></div></section>\n<section><div><h2>Grams per meal</h2><table><tr><th>Meal</th>"
                      "<th class=\"n\">Protein</th><th class=\"n\">Fat</th><th class=\"n\">Carbohydrate</th>"
                      "<th class=\"n\">Calories</th></tr>");
    for (int row = 0; row < plan_rows; ++row) {
        page_format(file, "<tr><td>%s</td>", handout_meal_names[row]);
        for (int part = 0; part < 3; ++part) {
            char grams[16];
            int32_t value = diet.plan.pfc_grams[row][part];
            grams_text(static_cast<uint32_t>(value > 0 ? value : 0), grams, sizeof grams);
            page_format(file, "<td class=\"n\">%s</td>", grams);
        }
        page_format(file, "<td class=\"n\">%d</td></tr>",
                    row == plan_total_row ? handout_day_plan_calories(diet.basis) : handout_meal_plan_calories(diet.plan, row));
    }
    page_markup(file, "</table></div></section>\n");
    write_foot(file);
}

void write_recipe_page(Recipe& recipe, DosSafeFile& file) {
    ServingFigures serving;
    gather_serving(recipe, serving);
    write_head(file, kind_recipe);
    page_format(file, recipe.servings == 1 ? "<p>Makes %d serving.</p>\n" : "<p>Makes %d servings.</p>\n", recipe.servings);
    page_markup(file, "<section><div>");
    page_markup(file, food_table_head);
    write_food_rows(file, recipe_line_list(recipe));
    page_format(file, "</table><p>Calories in all: %u</p></div></section>\n", recipe.totals.calories);
    char grams[3][16];
    for (int part = 0; part < 3; ++part) grams_text(serving.grams[part], grams[part], sizeof grams[part]);
    page_format(file,
                "<section><div><h2>One serving</h2><p>Calories: %u</p>"
                "<p>Protein: %s g &#183; Fat: %s g &#183; Carbohydrate: %s g</p><table>",
                serving.calories, grams[0], grams[1], grams[2]);
    write_group_head(file, "Exchanges");
    page_markup(file, "</tr><tr><td>One serving</td>");
    write_group_cells(file, serving.units);
    page_markup(file, "</tr></table></div></section>\n");
    write_foot(file);
}

}  // namespace

int16_t write_handout_page(DayWork& work, DocumentKind kind, char* file_name, size_t size) {
    std::snprintf(file_name, size, "%s.html", documents[kind].name[0] ? documents[kind].name : "KORVALE");
    DosSafeFile file;
    if (dos_safe_create(file_name, &file) != 0) return -1;
    switch (kind) {
    case kind_diet: write_diet_page(work.diet, file); break;
    case kind_menu: write_menu_page(work.menu, work.diet, file); break;
    default: write_recipe_page(work.recipe, file); break;
    }
    return dos_safe_commit(&file) == 0 ? 0 : -1;
}
