// The week screen's rows: each figure in its cell with a mark for what is over or under the plan.
#include "menu/week_view.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "lines/meal_frames.h"
#include "screen/bios_call.h"
#include "screen/cp437_text.h"
#include "screen/frame.h"
#include "screen/video.h"

namespace {

constexpr int16_t label_row = 2;
constexpr int16_t title_row = 3;
constexpr int16_t heading_row = 4;
constexpr int16_t first_day_row = 6;
constexpr int16_t plan_row = first_day_row + week_page_days + 1;
constexpr int16_t average_row = plan_row + 1;
constexpr int16_t legend_row = average_row + 2;
constexpr int16_t mark_column = 1;
constexpr int16_t name_column = 2;
// The cells of the figures in WeekFigure order, then sodium and fibre: where each begins and its width
// (the last cell of each is its mark).
constexpr int16_t figure_columns[week_figure_count + 2] = {11, 17, 22, 27, 32, 37, 42, 47, 52, 57, 62, 69};
constexpr int16_t figure_widths[week_figure_count + 2] = {6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7, 6};
constexpr int sodium_cell = week_figure_count;
constexpr int fibre_cell = week_figure_count + 1;
constexpr char headings[week_figure_count + 2][7] = {"kcal", "Carb", "Prot", "Fat",  "Milk",   "Vegt",
                                                     "Frt",  "Brd",  "Meat", "FatU", "Sodium", "Fibre"};

// A figure as its cell shows it: whole calories, grams and milligrams, exchanges to a tenth.
void figure_text(int cell, int64_t value, char* text, size_t size) {
    if (cell == week_calories || cell == sodium_cell) {
        std::snprintf(text, size, "%lld", static_cast<long long>(value));
    } else if (cell < week_milk) {
        std::snprintf(text, size, "%lld", static_cast<long long>((value + 50) / 100));
    } else {
        // Exchanges to the tenth as every screen shows them: a remainder of 5 rounds down.
        int64_t tenths = cell == fibre_cell ? value : (value + 4) / 10;
        std::snprintf(text, size, "%lld.%lld", static_cast<long long>(tenths / 10), static_cast<long long>(tenths % 10));
    }
}

void show_cell(int16_t row, int cell, int64_t value, char mark) {
    char number[24];
    figure_text(cell, value, number, sizeof number);
    // The number right-aligned before the mark; a number wider than the cell shows as #s.
    char text[16];
    const size_t digits = static_cast<size_t>(figure_widths[cell] - 1);
    size_t length = std::strlen(number);
    std::memset(text, length > digits ? '#' : ' ', digits);
    if (length <= digits) std::memcpy(text + digits - length, number, length);
    text[digits] = mark;
    text[digits + 1] = '\0';
    body_text(text, row, figure_columns[cell], static_cast<int16_t>(figure_columns[cell] + figure_widths[cell] - 1));
}

char mark_char(FigureMark mark) { return mark == figure_over ? '+' : mark == figure_under ? '-' : ' '; }

// Sodium in whole mg and fibre in tenths of a g, from a sum's known part; '?' when a line lacks it.
void show_nutrients(int16_t row, const NutrientSum& sum) {
    const int nutrients[2] = {nutrient_sodium, nutrient_fibre};
    for (int i = 0; i < 2; ++i) {
        int64_t tenths = nutrient_sum_tenths(sum, nutrients[i]);
        int64_t value = i == 0 ? (tenths + 5) / 10 : tenths;
        show_cell(row, week_figure_count + i, value, sum.lacking[nutrients[i]] > 0 ? '?' : ' ');
    }
}

// A day against `plan` (nullptr, or a plan of no calories, which the diet has not computed: no marks).
void show_figures(int16_t row, const DayFigures& figures, const DayFigures* plan) {
    if (plan && plan->figures[week_calories] == 0) plan = nullptr;
    DayMarks marks{};
    if (plan) marks = day_marks(figures, *plan);
    for (int figure = 0; figure < week_figure_count; ++figure)
        show_cell(row, figure, figures.figures[figure], plan ? mark_char(marks.marks[figure]) : ' ');
}

void show_day(const WeekView& view, int day, int16_t row) {
    const WeekDay& shown = view.days[static_cast<size_t>(day)];
    const char mark[2] = {shown.of_diet ? (view.marked[static_cast<size_t>(day)] ? '*' : ' ') : '~', '\0'};
    body_text(mark, row, mark_column, mark_column);
    put_text(shown.name, row, name_column, 0, day == view.cursor ? attribute_highlight : attribute_body, 9);
    if (!shown.readable) {
        body_text("can't be read", row, figure_columns[0], screen_last_column - 1);
        return;
    }
    show_figures(row, shown.figures, &view.plan);
    show_nutrients(row, shown.nutrients);
}

// The average of the marked days, its sodium and fibre over the days whose values are known.
void show_average(const WeekView& view) {
    std::vector<DayFigures> figures;
    std::unique_ptr<bool[]> chosen(new bool[view.days.size() + 1]);
    int count = 0;
    NutrientSum nutrients = nutrient_sum_empty();
    for (size_t day = 0; day < view.days.size(); ++day) {
        figures.push_back(view.days[day].figures);
        chosen[count] = view.marked[day] && view.days[day].readable;
        if (chosen[count]) nutrient_sum_add(nutrients, view.days[day].nutrients);
        ++count;
    }
    int chosen_count = 0;
    DayFigures average = week_average(figures.data(), chosen.get(), count, &chosen_count);
    char label[16];
    std::snprintf(label, sizeof label, "Avg of %d", chosen_count);
    body_text(label, average_row, name_column, 10);
    if (chosen_count == 0) {
        body_text("no day marked: SPACE marks one", average_row, figure_columns[0], screen_last_column - 1);
        return;
    }
    show_figures(average_row, average, &view.plan);
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) nutrients.amount[nutrient] /= chosen_count;
    show_nutrients(average_row, nutrients);
}

void show_heading(const WeekView& view) {
    body_text("SPACE-Mark  ENTER-Open  A-Add to diet  PgUp/PgDn-More  ESC-Back", label_row, 1);
    int of_diet = 0;
    int marked = 0;
    for (size_t day = 0; day < view.days.size(); ++day) {
        of_diet += view.days[day].of_diet ? 1 : 0;
        marked += view.marked[day] ? 1 : 0;
    }
    char title[80];
    std::snprintf(title, sizeof title, "Week of diet %s: %d menu%s, %d marked", view.diet, of_diet, of_diet == 1 ? "" : "s",
                  marked);
    body_text(title, title_row, 1);
    body_text("Day", heading_row, name_column);
    for (int cell = 0; cell < week_figure_count + 2; ++cell) {
        int16_t width = static_cast<int16_t>(std::strlen(headings[cell]));
        body_text(headings[cell], heading_row, static_cast<int16_t>(figure_columns[cell] + figure_widths[cell] - 1 - width));
    }
    char rule[80 * 3 + 1] = "";
    for (int i = 0; i < 76; ++i) std::strcat(rule, cp437("─"));
    body_text(rule, heading_row + 1, 1);
    body_text(rule, plan_row - 1, 1);
}

}  // namespace

void show_week(const WeekView& view) {
    clear_screen_body();
    // Column 0 of row 2, outside the body, holds the meal choice screen's F5 label.
    fill_rect(label_row, 0, label_row, 0, attribute_body);
    show_heading(view);
    if (view.days.empty())
        body_text("No saved menu is recorded for this diet or for none.", first_day_row, name_column);
    for (int row = 0; row < week_page_days; ++row) {
        int day = view.first + row;
        if (day >= static_cast<int>(view.days.size())) break;
        show_day(view, day, static_cast<int16_t>(first_day_row + row));
    }
    body_text("Plan", plan_row, name_column);
    show_figures(plan_row, view.plan, nullptr);
    show_average(view);
    body_text("* marked  ~ no diet (A adds it)  + over the plan by more than a tenth", legend_row, 1);
    body_text("- under it  ? foods without a value", legend_row + 1, 1);
    char more[48];
    std::snprintf(more, sizeof more, "Days %d-%d of %d", view.days.empty() ? 0 : view.first + 1,
                  view.first + week_page_days < static_cast<int>(view.days.size()) ? view.first + week_page_days
                                                                                    : static_cast<int>(view.days.size()),
                  static_cast<int>(view.days.size()));
    body_text(more, title_row, 60);
}
