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
#include "reports/handout_lines.h"
#include "reports/handout_nutrients.h"
#include "reports/handout_words.h"
#include "reports/portion_list.h"
#include "reports/handout_page.h"
#include "reports/handouts.h"
#include "reports/item_lines.h"

namespace {

// Builds a handout as one HTML page in a string, then hands the finished string to
// write_file_whole. write_handout_page picks the writer by document kind; each writer gathers its
// figures, writes the heading, appends its sections in reading order and closes the page. The
// string is the shared state, and some helpers leave a table or row open in it for their caller to
// close, so the order of calls is the order of the page. Tables and charts of a menu read the same
// gathered figures. Food names and heading lines go through page_text, which escapes them; fixed
// markup goes in as it stands.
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
    "svg{flex:none}.plan{fill:#b8c8d8}.actual{fill:#20486e}svg text{font-size:8px;fill:#000}"
    ".scale{stroke:#999;stroke-width:0.5}.practice{margin:0;font-size:9pt}.note{font-size:9pt;margin:0}"
    "@media print{body{font-size:8.5pt}p{margin:0.5mm 0}section{padding:1mm 0}"
    "section.nutrients{break-inside:auto;page-break-inside:auto}}";

// The chart of a meal: two bars a group, planned and in the menu, their heights in proportion to the
// exchange units on one scale marked at every whole exchange (every second one past 6), the tallest bar (at
// least one exchange) 100 pixels high, the figure of each bar above it.
constexpr int chart_bar_area = 100;
// The y of the bars' feet. A full bar rises 100 pixels to y 12, which leaves room above it for its
// figure; the group labels and the legend go below.
constexpr int chart_base = 112;
// Room for the scale's figures, which start at x 0. Six groups of 37 pixels from x 20 put the last
// bar at 219 to 232, inside the width of 244.
constexpr int chart_left = 16;

// Short forms that fit under a pair of bars, in the same order as the exchange units, Milk to Fat.
// Six bytes hold five letters and the closing zero.
const char chart_group_labels[6][6] = {"Milk", "Veg", "Fruit", "Bread", "Meat", "Fat"};

// Heights are worked out in tenths of a pixel, in whole numbers. With a value of 150 on a scale of
// 300 the height is 150 * 100 * 10 / 300 = 500, a bar of 50.0 pixels whose top is at 1120 - 500 =
// 620, y 62.0. The scale must not be 0 and not below the value, or the bar would leave the chart.
void write_bar(std::string& file, const char* kind, int x, uint32_t value, uint32_t scale, const char* group,
               const char* whose) {
    const int64_t height = static_cast<int64_t>(value) * chart_bar_area * 10 / scale;
    page_format(file, "<rect class=\"%s\" x=\"%d\" y=\"", kind, x);
    page_tenths(file, chart_base * 10 - height);
    page_format(file, "\" width=\"13\" height=\"");
    page_tenths(file, height);
    char shown[16];
    exchange_text(value, shown, sizeof shown);
    page_format(file, "\" data-value=\"%u\"><title>%s %s: %s</title></rect>", value, group, whose, shown);
    // A value too small for a half unit keeps its bar and tooltip but gets no figure, so no lone
    // dash stands over the axis.
    if (exchange_halves(value) == 0) return;
    page_format(file, "<text class=\"figure\" x=\"%d\" y=\"", x + 1);
    // The figure's baseline is 1.5 pixels above the top of the bar.
    page_tenths(file, chart_base * 10 - height - 15);
    page_format(file, "\">%s</text>", shown);
}

// The scale: a line and its figure at each whole exchange up to the top of the chart.
void write_chart_scale(std::string& file, uint32_t scale) {
    // Past six exchanges the lines stand two apart, so a scale of 700 is marked 0, 2, 4 and 6.
    const uint32_t step = scale > 600 ? 200 : 100;
    for (uint32_t units = 0; units <= scale; units += step) {
        // The same proportion as in write_bar, so a bar of whole exchanges ends exactly on its
        // line. On a scale of 250 the line for 2 is at 1120 - 800 = 320, y 32.0.
        const int64_t y = chart_base * 10 - static_cast<int64_t>(units) * chart_bar_area * 10 / scale;
        page_format(file, "<line class=\"scale\" x1=\"%d\" x2=\"244\" y1=\"", chart_left - 2);
        page_tenths(file, y);
        page_markup(file, "\" y2=\"");
        page_tenths(file, y);
        page_format(file, "\"/><text class=\"tick\" x=\"0\" y=\"");
        // SVG places text by its baseline; 2.5 pixels lower sets the figure about level with its
        // line.
        page_tenths(file, y + 25);
        page_format(file, "\">%u</text>", units / 100);
    }
}

// Planned and actual units share one scale, the largest of the twelve values, so bars can be
// compared across groups within a meal. Each meal has its own scale, so bar heights can't be
// compared between two meals.
void write_meal_chart(std::string& file, const HandoutMeal& meal) {
    // Starting at one whole exchange keeps the scale above 0 for the divisions that follow, and
    // keeps a meal of half units from filling the chart.
    uint32_t scale = 100;
    for (int group = 0; group < exchange_groups; ++group) {
        if (meal.planned_units[group] > scale) scale = meal.planned_units[group];
        if (meal.actual.units[group] > scale) scale = meal.actual.units[group];
    }
    page_markup(file,
                "<svg class=\"chart meal\" width=\"244\" height=\"136\" viewBox=\"0 0 244 136\" role=\"img\" "
                "aria-label=\"Exchanges planned and in this menu\">"
                "<rect class=\"plan\" x=\"20\" y=\"128\" width=\"8\" height=\"6\"/><text x=\"30\" y=\"134\">Planned</text>"
                "<rect class=\"actual\" x=\"76\" y=\"128\" width=\"8\" height=\"6\"/><text x=\"86\" y=\"134\">In this menu</text>");
    // SVG paints in the order written: the scale lines come first so that the bars cover them, and
    // the base line comes last, over the feet of the bars.
    write_chart_scale(file, scale);
    for (int group = 0; group < exchange_groups; ++group) {
        // Group 5 starts at 16 + 4 + 185 = 205. The second bar begins 14 pixels on, one pixel
        // clear of the first, which is 13 wide.
        const int x = chart_left + 4 + group * 37;
        write_bar(file, "plan", x, meal.planned_units[group], scale, handout_group_names[group], "planned");
        write_bar(file, "actual", x + 14, meal.actual.units[group], scale, handout_group_names[group], "in this menu");
        page_format(file, "<text x=\"%d\" y=\"123\">%s</text>", x, chart_group_labels[group]);
    }
    page_format(file, "<line x1=\"%d\" y1=\"%d\" x2=\"244\" y2=\"%d\" stroke=\"#000\"/></svg>", chart_left, chart_base,
                chart_base);
}

// The day's calories, planned and in the menu, as two bars across, the longer 200 pixels wide, each with
// its figure at its end.
void write_day_chart(std::string& file, const HandoutMeal& day) {
    // A negative figure counts as 0; cast as it is, it would wrap to a huge unsigned value and
    // flatten the other bar.
    const uint32_t planned = static_cast<uint32_t>(day.planned_calories > 0 ? day.planned_calories : 0);
    const int64_t eaten = day.actual.calories;
    // The sum is 64 bits wide, so it is held between 0 and INT32_MAX before it is narrowed.
    const uint32_t actual = static_cast<uint32_t>(eaten < 0 ? 0 : eaten > INT32_MAX ? INT32_MAX : eaten);
    uint32_t scale = planned > actual ? planned : actual;
    // With nothing planned and nothing eaten both bars get width 0 instead of a division by zero.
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
        // Tenths of a pixel again: 2000 planned against 1500 eaten gives 2000 and 1500, bars of
        // 200.0 and 150.0 pixels.
        const int64_t width = static_cast<int64_t>(bar.value) * 2000 / scale;
        page_format(file, "<text x=\"0\" y=\"%d\">%s</text><rect class=\"%s\" x=\"56\" y=\"%d\" width=\"", bar.y + 11,
                    bar.label, bar.kind, bar.y);
        page_tenths(file, width);
        page_format(file, "\" height=\"14\" data-value=\"%u\"><title>Calories %s: %u</title></rect>", bar.value,
                    bar.whose, bar.value);
        page_markup(file, "<text class=\"figure\" x=\"");
        // Bars start at x 56, hence 560 in tenths. A figure normally starts 2 pixels past its bar,
        // at 208.0 for a bar of 150. Past 170 pixels it starts 26 pixels before the bar's end
        // instead, at 230.0 for a full bar, to stay within the 300 of the image.
        page_tenths(file, 560 + (width > 1700 ? width - 260 : width + 20));
        page_format(file, "\" y=\"%d\">%u</text>", bar.y + 11, bar.value);
    }
    page_markup(file, "</svg>");
}

void write_head(std::string& file, DocumentKind kind, const DayWork& work) {
    HandoutHeading heading;
    handout_heading(kind, work, heading);
    page_head(file, heading);
}

// Serves both meals and recipes through their line lists. The calories shown are those of the
// amount as said, already rounded for the line, so the column adds up to the printed total.
void write_food_rows(std::string& file, const LineList& list) {
    // The last line's index is included in the loop, hence the <=.
    for (int16_t at = 0; at <= list_last_line(list); ++at) {
        const MealEntry* entry = list.lines[at];
        // Empty lines between foods give no row.
        if (entry_is_empty(*entry)) continue;
        HandoutLine said;
        handout_line_of(*entry, said);
        page_markup(file, "<tr><td>");
        page_text(file, said.name);
        page_markup(file, "</td><td>");
        page_text(file, said.said.text);
        page_format(file, "</td><td class=\"n\">%lld</td></tr>", static_cast<long long>(said.calories));
    }
}

// Opens the table and leaves it open; the caller closes it after write_food_rows.
const char* const food_table_head = "<table><tr><th>Food</th><th>Amount</th><th class=\"n\">Calories</th></tr>";

// A template because planned units are 16 bits wide and summed units 32. The array must hold six
// values in the order of the headings.
template <typename Unit>
void write_group_cells(std::string& file, const Unit units[6]) {
    for (int group = 0; group < exchange_groups; ++group) {
        char shown[16];
        exchange_text(static_cast<uint32_t>(units[group]), shown, sizeof shown);
        page_format(file, "<td class=\"n\">%s</td>", shown);
    }
}

// Leaves the row open; the caller ends it before writing the next one.
void write_group_head(std::string& file, const char* first) {
    page_format(file, "<tr><th>%s</th>", first);
    for (const char* name : handout_group_names) page_format(file, "<th class=\"n\">%s</th>", name);
}

void write_exchanges(std::string& file, const HandoutMeal& meal) {
    page_markup(file, "<table>");
    write_group_head(file, "Exchanges");
    page_markup(file, "</tr><tr><td>Planned</td>");
    write_group_cells(file, meal.planned_units);
    page_markup(file, "</tr><tr><td>In this menu</td>");
    write_group_cells(file, meal.actual.units);
    page_markup(file, "</tr></table>");
}

// Used for a meal and for the day alike. Index 2 of the grams is carbohydrate, after protein and
// fat.
void write_calories_and_carbohydrate(std::string& file, const HandoutMeal& meal) {
    char actual[16];
    char planned[16];
    grams_text(meal.actual.grams[2], actual, sizeof actual);
    grams_text(meal.planned_carbohydrate, planned, sizeof planned);
    page_format(file, "<p>Calories: %lld (plan %d) &#183; Carbohydrate: %s g (plan %s g)</p>",
                static_cast<long long>(meal.actual.calories), meal.planned_calories, actual, planned);
    // Without foods there are no nutrient values to add up, so the sodium and fibre line is left
    // out, while the plan's figures above it still appear.
    if (meal.actual.foods == 0) return;
    page_markup(file, "<p class=\"nutrients\">");
    char text[96];
    meal_nutrient_text(meal.actual.nutrients, nutrient_sodium, text, sizeof text);
    page_text(file, text);
    page_markup(file, " &#183; ");
    meal_nutrient_text(meal.actual.nutrients, nutrient_fibre, text, sizeof text);
    page_text(file, text);
    page_markup(file, "</p>");
}

// The day's ten values against the targets, with the notes that go with them.
void write_day_nutrients(std::string& file, const MenuHandout& handout) {
    page_markup(file, "<section class=\"nutrients\"><div><h2>Nutrients of the day</h2><table><tr><th>Nutrient</th>"
                      "<th>In this menu</th><th>Target</th><th class=\"n\">Share</th><th>Mark</th></tr>");
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        NutrientRowText row;
        // Without a basis for targets the row still comes back with its share and mark empty, so
        // five cells are written either way and the columns stay in line.
        nutrient_row_text(handout.rows[total_day_row].actual.nutrients, handout.targets, nutrient, row);
        const char* cells[5] = {row.name, row.value, row.target, row.share, row.mark};
        page_markup(file, "<tr>");
        for (int cell = 0; cell < 5; ++cell) {
            // Cell 3 is the share, the one column set to the right, to match its heading.
            page_markup(file, cell == 3 ? "<td class=\"n\">" : "<td>");
            page_text(file, cells[cell]);
            page_markup(file, "</td>");
        }
        page_markup(file, "</tr>");
    }
    page_markup(file, "</table>");
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient)
        if (const char* note = target_note(nutrient)) {
            page_markup(file, "<p class=\"note\">");
            page_text(file, note);
            page_markup(file, "</p>");
        }
    page_markup(file, "</div></section>\n");
}

// The plan is settled first because the gathered figures are measured against it; taking the
// diet's stored plan directly could show units and grams that disagree.
void write_menu_page(DayWork& work, const ExchangeValues& values, std::string& file) {
    MenuHandout handout;
    const DietPlan plan = handout_plan(work.diet, work.allocation.tables, values);
    gather_menu_handout(work.menu, work.diet, plan, values, handout);
    write_head(file, kind_menu, work);
    for (int16_t meal = 0; meal < meals; ++meal) {
        const HandoutMeal& figures = handout.rows[meal];
        // Only the section is left out; the day's row is gathered separately and is written even
        // for an empty menu.
        if (!handout_meal_shown(figures)) continue;
        page_format(file, "<section class=\"meal\"><div><h2>%s</h2>", handout_meal_names[meal]);
        // A meal reaches this point without foods when something is planned for it, and then the
        // plan and chart are still worth showing.
        if (figures.actual.foods == 0) {
            page_markup(file, "<p>No foods in this meal.</p>");
        } else {
            page_markup(file, food_table_head);
            write_food_rows(file, meal_line_list(work.menu.meals, meal));
            page_markup(file, "</table>");
        }
        write_calories_and_carbohydrate(file, figures);
        write_exchanges(file, figures);
        // The text column closes before the chart is written: the section is a flex row, so the
        // chart stands beside the text and not under it.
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
    write_day_nutrients(file, handout);
    page_foot(file);
}

void write_portion_list(std::string& file, const PortionList& list) {
    page_markup(file, "<section class=\"portions\"><div><h2>Your choices</h2>");
    for (int group = 0; group < exchange_groups; ++group) {
        const PortionGroup& shown = list.groups[group];
        // Groups the list does not count as listed get neither a sentence nor a table.
        if (!portion_group_listed(shown)) continue;
        char text[256];
        portion_choices_text(shown, handout_group_names[group], text, sizeof text);
        page_markup(file, "<p>");
        page_text(file, text);
        page_markup(file, "</p>");
        // A group may have its sentence of choices without any foods to list, and then no empty
        // table is opened.
        if (shown.food_count == 0) continue;
        page_markup(file, "<table>");
        for (int at = 0; at < shown.food_count; ++at) {
            page_markup(file, "<tr><td>");
            page_text(file, shown.foods[at].amount);
            page_markup(file, "</td><td>");
            page_text(file, shown.foods[at].name);
            page_markup(file, "</td></tr>");
        }
        page_markup(file, "</table>");
    }
    page_markup(file, "</div></section>\n");
}

// Uses the same settled plan as the table of exchanges, so the two tables agree.
void write_grams_table(std::string& file, const DietPlan& plan, const Diet& diet, const ExchangeValues& values) {
    page_markup(file, "<section><div><h2>Grams per meal</h2><table><tr><th>Meal</th>"
                      "<th class=\"n\">Protein</th><th class=\"n\">Fat</th><th class=\"n\">Carbohydrate</th>"
                      "<th class=\"n\">Calories</th></tr>");
    for (int row = 0; row < plan_rows; ++row) {
        page_format(file, "<tr><td>%s</td>", handout_meal_names[row]);
        for (int part = 0; part < 3; ++part) {
            char grams[16];
            grams_text(plan.pfc_grams[row][part], grams, sizeof grams);
            page_format(file, "<td class=\"n\">%s</td>", grams);
        }
        // The day's row takes the diet's daily figure and not the sum of the rows above, so a
        // typed figure may differ from what the meals add up to.
        page_format(file, "<td class=\"n\">%d</td></tr>",
                    row == plan_total_row ? handout_day_plan_calories(diet.basis) : handout_meal_plan_calories(plan, row, values));
    }
    page_markup(file, "</table></div></section>\n");
}

// A caller may hand in its own portion list, which is then shown as it is; with a null pointer the
// list is made from the plan.
void write_diet_page(DayWork& work, const ExchangeValues& values, const PortionList* portions, std::string& file) {
    const DietPlan plan = handout_plan(work.diet, work.allocation.tables, values);
    write_head(file, kind_diet, work);
    char adult[96];
    diet_handout_second_opinion(work.diet.basis, adult, sizeof adult);
    page_format(file, "<p>Calories for the day: %d", handout_day_plan_calories(work.diet.basis));
    // Continues the paragraph of the day's calories, so the text must follow the number directly.
    page_text(file, adult);
    page_markup(file, "</p>\n<section><div><h2>Exchanges per meal</h2><table>");
    write_group_head(file, "Meal");
    page_markup(file, "</tr>");
    for (int row = 0; row < plan_rows; ++row) {
        page_format(file, "<tr><td>%s</td>", handout_meal_names[row]);
        write_group_cells(file, plan.exchange_units[row]);
        page_markup(file, "</tr>");
    }
    page_markup(file, "</table></div></section>\n");
    write_grams_table(file, plan, work.diet, values);
    PortionList list;
    // The local list is filled only when none was handed in, so the choice on the next line has to
    // test the same condition.
    if (!portions) gather_portion_list(plan, values, list);
    write_portion_list(file, portions ? *portions : list);
    page_foot(file);
}

// Lists the foods of the whole recipe first and then the figures of one serving; both come from a
// single gather_serving call.
void write_recipe_page(DayWork& work, std::string& file) {
    Recipe& recipe = work.recipe;
    ServingFigures serving;
    gather_serving(recipe, serving);
    write_head(file, kind_recipe, work);
    page_format(file, recipe.servings == 1 ? "<p>Makes %d serving.</p>\n" : "<p>Makes %d servings.</p>\n", recipe.servings);
    page_markup(file, "<section><div>");
    page_markup(file, food_table_head);
    write_food_rows(file, recipe_line_list(recipe));
    // This is the sum of the lines as said, so it equals the calories column above it.
    page_format(file, "</table><p>Calories in all: %lld</p></div></section>\n", static_cast<long long>(serving.all.calories));
    char grams[3][16];
    for (int part = 0; part < 3; ++part) grams_text(serving.grams[part], grams[part], sizeof grams[part]);
    char size_text[160];
    serving_size_text(recipe, serving, size_text, sizeof size_text);
    page_markup(file, "<section><div><h2>One serving</h2><p>");
    // The first two characters of the text are skipped, so serving_size_text must go on writing a
    // lead of that length.
    page_text(file, size_text + 2);
    page_format(file,
                "</p><p>Calories: %lld</p>"
                "<p>Protein: %s g &#183; Fat: %s g &#183; Carbohydrate: %s g</p><table>",
                static_cast<long long>(serving.calories), grams[0], grams[1], grams[2]);
    write_group_head(file, "Exchanges");
    page_markup(file, "</tr><tr><td>One serving</td>");
    write_group_cells(file, serving.units);
    page_markup(file, "</tr></table></div></section>\n");
    page_foot(file);
}

}  // namespace

// Writes everything up to the start of the body's sections; page_foot closes the body and page
// that are opened here.
void page_head(std::string& file, const HandoutHeading& heading) {
    char date[32];
    handout_date_text(date, sizeof date);
    page_markup(file, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    page_text(file, heading.title);
    page_markup(file, "</title>\n<style>");
    // The style is longer than the 511 characters page_format can pass on, so it has to go through
    // page_markup, which copies it whole.
    page_markup(file, page_style);
    page_markup(file, "</style>\n</head>\n<body>\n<header><p class=\"date\">");
    page_text(file, date);
    page_markup(file, "</p><h1>");
    page_text(file, heading.title);
    page_markup(file, "</h1>");
    // The second line and the client line are empty strings when there is nothing to say, and then
    // leave no blank paragraph.
    for (const char* line : {heading.second, heading.client}) {
        if (!line[0]) continue;
        page_markup(file, "<p>");
        page_text(file, line);
        page_markup(file, "</p>");
    }
    // The practice pointer may be null, which gives a heading without practice lines.
    for (int at = 0; heading.practice && at < heading.practice->count; ++at) {
        page_markup(file, "<p class=\"practice\">");
        page_text(file, heading.practice->lines[at]);
        page_markup(file, "</p>");
    }
    page_markup(file, "</header>\n");
}

void page_foot(std::string& file) { page_markup(file, "</body>\n</html>\n"); }

// Returns 0 when the page is on disk and -1 when it could not be written. The portion list matters
// only for a diet.
int16_t write_handout_page(DayWork& work, DocumentKind kind, const ExchangeValues& values, char* file_name, size_t size,
                           const PortionList* portions) {
    // The name goes back to the caller even if writing fails later. A document without a name gets
    // the fixed one.
    std::snprintf(file_name, size, "%s.html", documents[kind].name[0] ? documents[kind].name : "KORVALE");
    std::string file;
    // Saves regrowing the string as it fills; it is no limit on the page's size.
    file.reserve(16384);
    switch (kind) {
    case kind_diet: write_diet_page(work, values, portions, file); break;
    case kind_menu: write_menu_page(work, values, file); break;
    // Any kind other than diet and menu is drawn as the recipe.
    default: write_recipe_page(work, file); break;
    }
    return write_file_whole(file_name, file);
}
