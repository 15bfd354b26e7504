// The Diet screen's plan grid: the loop that edits the cells one by one.
#include "diet/plan_grid.h"

#include <cstdio>
#include <cstring>

#include "diet/basis_form.h"
#include "diet/energy_box.h"
#include "diet/plan_view.h"
#include "documents/switching.h"
#include "nutrition/pfc_display.h"
#include "plan/calorie_range.h"
#include "plan/diet.h"
#include "plan/diet_plan_values.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/grid_step.h"
#include "screen/keys.h"
#include "screen/sound.h"

void recompute_plan_column(BasisForm& basis, DayWork& work, DisplayForm form, int16_t column) {
    Diet& diet = work.diet;
    DietBasis& diet_basis = diet.basis;
    total_plan_column(diet.plan, form, column);
    show_plan_cell(diet.plan, form, plan_total_row, column);

    const int16_t before = diet_basis.input_calories;
    // Your Input is a 16-bit figure: a plan beyond it is held at its end instead of turning negative.
    int32_t calories = plan_calories_under(diet.plan, form, work.exchange_values.values);
    if (calories > 32767) calories = 32767;
    if (calories < -32768) calories = -32768;
    diet_basis.input_calories = static_cast<int16_t>(calories);
    std::snprintf(basis.text[basis_calories], basis_text_size, "%d", diet_basis.input_calories);
    show_basis_field(basis, basis_calories);
    // A slip in a cell makes a figure no one means, reported as one typed in Your Input is; a plan built
    // up cell by cell from nothing stays below the range for a while, and is not.
    const bool building_up = diet_basis.input_calories < calories_least_meant && before < calories_least_meant;
    if (calories_out_of_range(diet_basis.input_calories) && !building_up) {
        alarm();
        show_message(calories_out_of_range_message);
    }
}

namespace {

// The cell being typed: where it is, its text, and what it showed and held before.
struct TypedCell {
    BasisForm& basis;
    DayWork& work;  // the diet the cell belongs to, and the values in force
    DisplayForm form;
    int16_t row;
    int16_t column;
    char text[plan_cell_width + 1];
    char shown[plan_cell_width + 1];
    int32_t before;
};

// A cell left as it was shown keeps its hundredths; only a changed cell remakes its column and Your Input,
// so moving through the plan keeps a typed figure. Run however the cell ends (or the program ends in it).
void apply_typed_cell(void* owner) {
    const TypedCell& cell = *static_cast<const TypedCell*>(owner);
    if (std::strcmp(cell.text, cell.shown) == 0) return;
    DietPlan& plan = cell.work.diet.plan;
    if (store_plan_cell(plan, cell.form, cell.row, cell.column, cell.text)) alarm();
    if (plan_cell_value(plan, cell.form, cell.row, cell.column) != cell.before) {
        recompute_plan_column(cell.basis, cell.work, cell.form, cell.column);
        cell.work.diet.plan_edited = cell.form == DisplayForm::pfc_grams ? PlanEdited::pfc_grams : PlanEdited::exchange_units;
        mark_diet_changed();
    }
}

// Edits one cell; returns the key that ended it, the cell applied and shown.
int edit_plan_cell(BasisForm& basis, DayWork& work, DisplayForm form, int16_t row, int16_t column) {
    const DietPlan& plan = work.diet.plan;
    TypedCell cell{basis, work, form, row, column, {}, {}, plan_cell_value(plan, form, row, column)};
    plan_cell_edit_text(plan, form, row, column, cell.text);
    drop_leading_zeros(cell.text);
    std::memcpy(cell.shown, cell.text, sizeof cell.shown);
    int key = edit_field({plan_cell_row(row), plan_cell_column(form, column), plan_cell_width}, cell.text,
                         FieldType::amount, {apply_typed_cell, &cell});
    apply_typed_cell(&cell);
    show_plan_cell(plan, form, row, column);
    return key;
}

}  // namespace

PlanGridEnd plan_grid_editor(BasisForm& basis, bool first, DayWork& work) {
    DisplayForm& display_form = work.display_form;
    constexpr int16_t last_row = plan_total_row - 1;
    int16_t last_column = display_form == DisplayForm::pfc_grams ? 2 : 5;
    int16_t row = first ? 0 : last_row;
    int16_t column = first ? 0 : last_column;

    for (;;) {
        const DisplayForm form = display_form;
        int key = edit_plan_cell(basis, work, form, row, column);

        switch (key) {
            // Past the last cell the basis goes on at Age, before the first at Calories.
            case key_tab:
                if (!grid_step(row, column, last_row, last_column, true, true)) return {basis_age, screen_go_on};
                break;
            case key_shift_tab:
                if (!grid_step(row, column, last_row, last_column, true, false)) return {basis_calories, screen_go_on};
                break;
            case key_down:
                if (!grid_step(row, column, last_row, last_column, false, true)) return {basis_age, screen_go_on};
                break;
            case key_up:
                if (!grid_step(row, column, last_row, last_column, false, false)) return {basis_calories, screen_go_on};
                break;
            case key_ctrl_home: return {basis_age, screen_go_on};
            case key_ctrl_end:
                row = last_row;
                column = last_column;
                break;
            case key_enter: mark_diet_changed(); break;
            case key_f7: diet_compute_plan(work, form); break;
            case key_f8: energy_needs_box(basis, work); break;
            case key_f5:
            case key_f6:
                display_form = diet_toggle_display(work, form, key == key_f6);
                last_column = display_form == DisplayForm::pfc_grams ? 2 : 5;
                row = 0;
                column = 0;
                break;
            case key_escape: return {-1, screen_back};
            default: {
                ScreenEnd next = switch_on_key(key);
                if (next.ending != Ending::stay) return {-1, next};
                break;
            }
        }
    }
}
