// The energy-needs box: its lines drawn from energy_needs_of, the choice of a figure, and its taking.
#include "diet/energy_box.h"

#include <cstdio>

#include "diet/plan_view.h"
#include "plan/calorie_range.h"
#include "plan/energy_needs.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

namespace {

// The box's columns: labels from label_column, each figure right-justified ending at figure_end.
constexpr int16_t box_left = 4;
constexpr int16_t box_right = 75;
constexpr int16_t box_top = 2;
constexpr int16_t label_column = box_left + 2;
constexpr int16_t label_width = 58;
constexpr int16_t figure_column = label_column + label_width + 1;
// The rows round the figures and notes: the frame's two, the heading, the blank lines after the figures
// and before the keys, and the keys' line.
constexpr int16_t rows_round = 6;

// The box ends above the prompt line at the latest; the notes it has no room for (more than a basis
// ever has) are left out.
constexpr ScreenRect largest_box = {box_top, box_left, prompt_row - 1, box_right};
constexpr int32_t rows_most = largest_box.bottom - box_top + 1;
static_assert(rows_round + energy_figures_most < rows_most, "every figure has its row");
constexpr ScreenRect message_cells = {message_row, 0, message_row, screen_last_column};

int32_t notes_shown(const EnergyNeeds& needs) {
    int32_t room = rows_most - rows_round - needs.figure_count;
    return needs.note_count < room ? needs.note_count : room;
}

int16_t figure_row(int32_t index) { return static_cast<int16_t>(box_top + 2 + index); }

void show_figure(const EnergyNeeds& needs, int32_t index, bool chosen) {
    const EnergyFigure& figure = needs.figures[index];
    char line[label_width + 12];
    std::snprintf(line, sizeof line, "%-*.*s %5d kcal", label_width, label_width, figure.label,
                  static_cast<int>(figure.kcal));
    int16_t row = figure_row(index);
    put_text(" ", row, label_column - 1, chosen ? attribute_highlight : attribute_box);
    put_text(line, row, label_column, 0, chosen ? attribute_highlight : attribute_box, box_right - 1);
}

ScreenRect box_of(const EnergyNeeds& needs) {
    int16_t rows = static_cast<int16_t>(rows_round + needs.figure_count + notes_shown(needs));
    return {box_top, box_left, static_cast<int16_t>(box_top + rows - 1), box_right};
}

void show_box(const EnergyNeeds& needs, const ScreenRect& box, int32_t chosen) {
    put_text(" ENERGY NEEDS FOR A DAY ", box.top, box_left + 24, attribute_box);
    put_text("Figure, and the equation it comes from", box.top + 1, label_column, attribute_box);
    for (int32_t index = 0; index < needs.figure_count; ++index) show_figure(needs, index, index == chosen);
    int16_t row = figure_row(needs.figure_count + 1);
    for (int32_t note = 0; note < notes_shown(needs); ++note)
        put_text(needs.notes[note], static_cast<int16_t>(row + note), label_column, 0, attribute_box, box_right - 1);
    put_text("Up/Down choose a figure, ENTER puts it in Your Input, ESC leaves", box.bottom - 1, label_column,
             attribute_box);
}

// Your Input from the figure taken; a figure no one means is reported as a typed one is.
void take_figure(BasisForm& form, DayWork& work, int32_t kcal) {
    DietBasis& basis = work.diet.basis;
    basis.input_calories = static_cast<int16_t>(kcal);
    std::snprintf(form.text[basis_calories], basis_text_size, "%d", basis.input_calories);
    show_basis_field(form, basis_calories);
    mark_diet_changed();
    if (calories_out_of_range(basis.input_calories)) {
        alarm();
        show_message(calories_out_of_range_message);
    }
}

// Moves the choice among the figures; the loss figure follows the figure chosen below it.
void move_choice(EnergyNeeds& needs, int32_t& chosen, int32_t step) {
    int32_t next = chosen + step;
    if (next < 0 || next >= needs.figure_count) {
        alarm();
        return;
    }
    show_figure(needs, chosen, false);
    chosen = next;
    if (chosen != needs.loss_figure && needs.loss_figure >= 0) {
        energy_loss_below(needs, chosen);
        show_figure(needs, needs.loss_figure, false);
    }
    show_figure(needs, chosen, true);
}

}  // namespace

void energy_needs_box(BasisForm& form, DayWork& work) {
    EnergyNeeds needs = energy_needs_of(work.diet.basis);
    const PopUp pop_up_box = pop_up(box_of(needs), 1);
    uint8_t under[rect_bytes(largest_box)];
    uint8_t message[rect_bytes(message_cells)];
    save_rect(message_cells, message);
    open_pop_up(pop_up_box, under);
    hide_cursor();
    int32_t chosen = 0;
    show_box(needs, pop_up_box.box, chosen);
    if (needs.pregnant_and_lactating) {
        alarm();
        show_message(energy_pregnant_and_lactating_question);
    }
    int32_t taken = -1;
    for (;;) {
        int key = read_key();
        if (key == key_up) move_choice(needs, chosen, -1);
        else if (key == key_down) move_choice(needs, chosen, 1);
        else if (key == key_enter) {
            taken = needs.figures[chosen].kcal;
            break;
        } else if (key == key_escape) break;
        else alarm();
    }
    close_pop_up(pop_up_box, under);
    restore_rect(message_cells, message);
    if (taken >= 0) take_figure(form, work, taken);
}
