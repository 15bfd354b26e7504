// The plan part of the Diet screen: the frame of each form, the cells, and computing or converting the plan.
#include "diet/plan_view.h"

#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "nutrition/pfc_display.h"
#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "plan/calorie_range.h"
#include "plan/diet.h"
#include "plan/diet_plan_values.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/cp437_text.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "screen/yes_no.h"

// Draws the diet plan in one of two forms, exchange units in six columns or PFC grams in three,
// and carries out the actions that compute or convert it. Cells are written over a frame already
// on the screen, so the column tables must agree with the frame drawings. The form is passed in by
// the caller, and a switch returns the new one for the caller to keep. Actions that change the
// plan redraw its cells from the tables afterwards.
const int16_t plan_eu_columns[6] = {15, 24, 33, 42, 51, 60};
const int16_t plan_pfc_columns[3] = {24, 33, 42};

namespace {

// Ties the drawings to the column tables: the first cell border of the units frame is its
// character 11, on column 3 + 11 = 14, so cells begin at 15; in the PFC frame it is character 20,
// on column 23, so cells begin at 24.
constexpr int16_t frame_column = 3;
// Three heading lines follow from here, which puts Breakfast on row 14, the value of
// plan_first_row.
constexpr int16_t plan_top_row = 11;

// The bytes a line of the tables below takes in UTF-8, its end mark included: held as characters, the
// tables are read-only data.
constexpr size_t frame_room = 209;

// The key column right of each form's frame: F5 to F7 on rows 11-16, F8 (the energy-needs box) on rows
// 17-18.
constexpr char plan_eu_frame[][frame_room] = {
    "           ┌────────┬────────┬────────┬────────┬────────┬────────┐F5-Display",
    " Diet Plan │ Milk   │ Vegtbl │ Fruit  │ Bread  │ Meat   │ Fat    │   PFC val ",
    "┌──────────┼────────┼────────┼────────┼────────┼────────┼────────┤F6-Convert",
    "│Breakfast │        │        │        │        │        │        │   Units",
    "│AM Snack  │        │        │        │        │        │        │F7-Compute ",
    "│Lunch     │        │        │        │        │        │        │   Diet",
    "│PM Snack  │        │        │        │        │        │        │F8-Energy ",
    "│Supper    │        │        │        │        │        │        │   Needs",
    "│Bedtime   │        │        │        │        │        │        │ ",
    "│          │        │        │        │        │        │        │ ",
    "│Total     │        │        │        │        │        │        │ ",
    "└──────────┴────────┴────────┴────────┴────────┴────────┴────────┘ ",
};

constexpr char plan_pfc_frame[][frame_room] = {
    "                    ┌────────┬────────┬────────┐   F5-Display               ",
    " Diet Plan          │ Protein│  Fat   │Carbohyd│      EU val                ",
    "┌───────────────────┼────────┼────────┼────────┤   F6-Convert               ",
    "│     Breakfast     │        │        │        │      Units                 ",
    "│     AM Snack      │        │        │        │   F7-Compute               ",
    "│     Lunch         │        │        │        │      Diet                  ",
    "│     PM Snack      │        │        │        │   F8-Energy       ",
    "│     Supper        │        │        │        │      Needs        ",
    "│     Bedtime       │        │        │        │                   ",
    "│                   │        │        │        │                   ",
    "│     Total         │        │        │        │                   ",
    // Blanks, not a rule, right of the frame: the other form's bottom line is taken away.
    "└───────────────────┴────────┴────────┴────────┘                   ",
};

}  // namespace

int16_t plan_cell_row(int16_t row) {
    return row == plan_total_row ? plan_total_screen_row : screen_place(plan_first_row + row);
}

int16_t plan_cell_column(DisplayForm form, int16_t column) {
    // The column must be 0 to 2 for PFC grams and 0 to 5 for exchange units, as nothing checks it
    // here; a caller that changes the form has to bring its column back into range too.
    return form == DisplayForm::pfc_grams ? plan_pfc_columns[column] : plan_eu_columns[column];
}

void show_diet_frame_line(const char* utf8, int16_t row) {
    const char* text = cp437(utf8);
    int16_t end = static_cast<int16_t>(frame_column + static_cast<int16_t>(std::strlen(text)));
    put_text(text, row, frame_column, attribute_body);
    if (end <= screen_last_column) fill_rect(row, end, row, screen_last_column, attribute_body);
}

void show_plan_frame(DisplayForm form) {
    const auto* frame = form == DisplayForm::pfc_grams ? plan_pfc_frame : plan_eu_frame;
    for (int16_t line = 0; line < 12; ++line) show_diet_frame_line(frame[line], screen_place(plan_top_row + line));
}

void show_plan_cell(const DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column) {
    char text[plan_cell_width + 1];
    plan_cell_text(diet_plan, form, row, column, text);
    put_text(text, plan_cell_row(row), plan_cell_column(form, column), attribute_body);
}

void show_plan(const DietPlan& diet_plan, DisplayForm form) {
    int16_t columns = form == DisplayForm::pfc_grams ? 3 : 6;
    for (int16_t row = 0; row < plan_rows; ++row)
        for (int16_t column = 0; column < columns; ++column) show_plan_cell(diet_plan, form, row, column);
}

void mark_diet_changed() { documents[kind_diet].changed = 1; }

namespace {

// Whether the values in force may be used; when not, says why.
bool values_usable(const DayWork& work) {
    const char* refusal = values_refusal(work);
    if (refusal == nullptr) return true;
    alarm();
    show_message(refusal);
    return false;
}

// A figure no one means (a slip in a plan cell made it) is planned from only when the user says so.
bool figure_meant(int16_t kcal) {
    if (!calories_out_of_range(kcal)) return true;
    alarm();
    char question[80];
    std::snprintf(question, sizeof question, "Calories seem out of range: compute a plan for %d kcal (Y/N)?", kcal);
    return yes_on_prompt_line(question);
}

}  // namespace

void diet_compute_plan(DayWork& work, DisplayForm form) {
    const DietBasis& diet_basis = work.diet.basis;
    int16_t kcal = diet_basis.input_calories > 0 ? diet_basis.input_calories : diet_basis.suggested_calories;
    // A basis that gives no calories (an absurd height) would fill the plan with wrapped figures.
    if (kcal <= 0) {
        alarm();
        show_message(calories_out_of_range_message);
        return;
    }
    if (!values_usable(work) || !figure_meant(kcal)) return;
    if (const char* missing = load_allocation_tables(work.allocation)) show_message("Can't find ", missing);
    compute_plan_under(work.diet.plan, kcal, work.allocation.tables, work.exchange_values.values);
    work.diet.plan_edited = PlanEdited::none;
    show_plan(work.diet.plan, form);
    mark_diet_changed();
}

DisplayForm diet_toggle_display(DayWork& work, DisplayForm form, bool convert) {
    if (convert) {
        if (!values_usable(work)) return form;
        mark_diet_changed();  // the other form is made anew from this one
        if (form == DisplayForm::pfc_grams)
            plan_grams_to_units(work.diet.plan, work.allocation.tables, work.exchange_values.values);
        else
            plan_units_to_grams(work.diet.plan, work.exchange_values.values);
    }
    DisplayForm shown = other_form(form);
    show_plan_frame(shown);
    show_plan(work.diet.plan, shown);
    return shown;
}
