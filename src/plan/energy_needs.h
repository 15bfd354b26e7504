// A second opinion on a day's energy needs for a diet basis: the program's own suggestion beside the
// published equations, each figure with the equation it comes from, and the notes that go with them.
#pragma once

#include <cstdint>

#include "plan/diet_basis.h"

constexpr int energy_text_size = 64;
constexpr int energy_figures_most = 12;
constexpr int energy_notes_most = 6;

enum class EnergySource : int8_t { program_rule, mifflin_st_jeor, dri_eer, loss };

struct EnergyFigure {
    int32_t kcal;  // rounded to the nearest kcal, held within 0 to 32767 as Your Input is
    EnergySource source;
    bool for_normal_weight;  // a DRI line for a body mass index of 25 or more: its label ends in " *"
    char label[energy_text_size];
};

// What the box shows, in its order. The loss figure, when there is one, is the last figure: 500 kcal a day
// below the figure it is based on (at first the Mifflin-St Jeor figure of the basis's activity), never
// under 1200 for a woman or 1500 for a man, and its label says so when it is held there.
struct EnergyNeeds {
    int32_t figure_count;
    EnergyFigure figures[energy_figures_most];
    int32_t note_count;
    char notes[energy_notes_most][energy_text_size];
    bool male;
    bool pregnant_and_lactating;  // both Y: no increment is added, and the screen asks about it
    bool bmi_known;
    int32_t bmi_tenths;
    int32_t loss_figure;  // index of the loss figure, or -1 when none is offered
    int32_t loss_base;    // index of the figure it is based on, or -1
};

// The message line's question when a basis is both pregnant and lactating.
extern const char energy_pregnant_and_lactating_question[];

// The figures and notes for `basis`. With age, sex, weight or height missing (0, or no M or F) only the
// program's figure, and a note naming what is missing; under 3 years only the program's figure and a note.
EnergyNeeds energy_needs_of(const DietBasis& basis);

// Bases the loss figure on figure `index` (the one chosen in the box); nothing when there is no loss
// figure or `index` is the loss figure itself or no figure.
void energy_loss_below(EnergyNeeds& needs, int32_t index);
