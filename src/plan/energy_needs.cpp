// The energy-needs figures of a diet basis, each with its source, and the notes the box shows with them.
#include "plan/energy_needs.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "nutrition/energy_equations.h"

// Builds a list of labelled daily calorie figures and notes from a diet basis. The program's own
// suggestion comes first; a basis with missing data or an age under 3 stops there with a note.
// Otherwise the basis is turned into metric measures, the body mass index is worked out, and the
// equations add their figures through one shared routine that rounds and labels them. The order
// matters: the DRI lines read the index stored before them, and the loss figure finds its base by
// position. That loss figure can later be based on another figure in place.
const char energy_pregnant_and_lactating_question[] =
    "Pregnant and lactating both Y? No increment is added for either...";

namespace {

constexpr int32_t youngest_estimate = 3;
// From 19 the Mifflin-St Jeor lines appear; the index class and the loss figure wait until 20. A
// basis aged 19 therefore gets adult equations without either.
constexpr int32_t adult_age = 19;
constexpr int32_t adult_index_age = 20;
constexpr int32_t loss_kcal = 500;
constexpr int32_t least_for_women = 1200;
constexpr int32_t least_for_men = 1500;
// A body mass index of 25.0, in tenths like bmi_tenths.
constexpr int32_t overweight_tenths = 250;

// The basis in the measures the equations take.
struct EnergyBasis {
    bool male;
    int32_t age;
    double kilograms;
    double centimetres;
    ActivityLevel level;
    bool pregnant;
    bool lactating;
};

// An increment the box shows on a line of its own: its words and its kcal.
struct Increment {
    const char* words;
    int32_t kcal;
};

int32_t rounded_kcal(double kcal) {
    // Written as a negated test so that a NaN also gives 0. Both limits are checked before the
    // cast, which then stays in range; 2000.5 becomes 2001.
    if (!(kcal > 0)) return 0;
    if (kcal >= 32767) return 32767;
    return static_cast<int32_t>(std::floor(kcal + 0.5));
}

void add_note(EnergyNeeds& needs, const char* text) {
    // A note beyond the sixth is dropped; the notes already there stay.
    if (needs.note_count >= energy_notes_most) return;
    std::snprintf(needs.notes[needs.note_count++], energy_text_size, "%s", text);
}

// Returns the stored figure so that the caller can set its normal-weight mark. The fullest list
// made here has 8 figures: the program's, two Mifflin-St Jeor, one DRI and two increments for each
// equation.
EnergyFigure& add_figure(EnergyNeeds& needs, EnergySource source, double kcal, const char* label) {
    // The box never lists more than energy_figures_most figures; a last one is overwritten rather than lost.
    int32_t index = needs.figure_count < energy_figures_most ? needs.figure_count++ : energy_figures_most - 1;
    EnergyFigure& figure = needs.figures[index];
    figure = EnergyFigure{};
    figure.kcal = rounded_kcal(kcal);
    figure.source = source;
    std::snprintf(figure.label, sizeof figure.label, "%s", label);
    return figure;
}

const char* level_letter(ActivityLevel level) {
    return level == ActivityLevel::moderate ? "M" : level == ActivityLevel::active ? "A" : "L";
}

const char* level_words(ActivityLevel level) {
    return level == ActivityLevel::moderate ? "active" : level == ActivityLevel::active ? "very active" : "low active";
}

ActivityLevel activity_level(char letter) {
    // Any letter other than M or A counts as light, just as suggested_calories_of gives it the
    // lowest activity factor.
    return letter == 'M' ? ActivityLevel::moderate : letter == 'A' ? ActivityLevel::active : ActivityLevel::light;
}

// Line 0 or 1 of the increments of a pregnant or a lactating basis.
Increment increment_line(bool pregnant, int line) {
    if (pregnant) return line == 0 ? Increment{"2nd trimester (+340)", 340} : Increment{"3rd trimester (+452)", 452};
    return line == 0 ? Increment{"lactating 0-6 months (+330)", 330} : Increment{"lactating after 6 months (+400)", 400};
}

// The increments of the basis: none, or pregnancy's or lactation's two, never both.
void add_increment_lines(EnergyNeeds& needs, const EnergyBasis& basis, EnergySource source, const char* equation,
                         double kcal, bool normal_weight) {
    // Equal flags mean neither or both, and in both cases no line is added.
    if (basis.pregnant == basis.lactating) return;
    for (int line = 0; line < 2; ++line) {
        const Increment increment = increment_line(basis.pregnant, line);
        char label[energy_text_size];
        std::snprintf(label, sizeof label, "%s, %s%s", equation, increment.words, normal_weight ? " *" : "");
        // The increment goes onto the unrounded calories, so rounding happens once. The mark is
        // set together with the " *" in the label.
        add_figure(needs, source, kcal + increment.kcal, label).for_normal_weight = normal_weight;
    }
}

void add_mifflin_lines(EnergyNeeds& needs, const EnergyBasis& basis) {
    double resting = mifflin_st_jeor_resting(basis.male, basis.age, basis.kilograms, basis.centimetres);
    double factor = mifflin_activity_factor(basis.level);
    char label[energy_text_size];
    std::snprintf(label, sizeof label, "Mifflin-St Jeor x %g (%s)", factor, level_letter(basis.level));
    // This has to be the first line added after the program's figure: energy_needs_of bases the
    // loss on index 1.
    add_figure(needs, EnergySource::mifflin_st_jeor, resting * factor, label);
    add_figure(needs, EnergySource::mifflin_st_jeor, resting * mifflin_sedentary_factor,
               "Mifflin-St Jeor x 1.2, less active than L");
    // Increments are added to the figure for the basis's activity, not to the less active one
    // above.
    add_increment_lines(needs, basis, EnergySource::mifflin_st_jeor, "Mifflin-St Jeor", resting * factor, false);
}

// Needs add_body_mass_index to have run: without a known index no line is marked as meant for
// normal weight.
void add_dri_lines(EnergyNeeds& needs, const EnergyBasis& basis) {
    double coefficient = 0;
    // The height goes in as metres, and the equation hands back the activity coefficient that the
    // label prints.
    double kcal = dri_energy_requirement(basis.male, basis.age, basis.kilograms, basis.centimetres / 100,
                                         basis.level, &coefficient);
    const char* who = basis.age >= adult_age ? (basis.male ? "men" : "women")
                      : basis.age <= 8      ? (basis.male ? "boys 3-8" : "girls 3-8")
                                            : (basis.male ? "boys 9-18" : "girls 9-18");
    // Compares the rounded tenths that the note shows, so an index of 24.96 is 25.0 in both places
    // and the mark agrees with the class.
    bool normal_weight = needs.bmi_known && needs.bmi_tenths >= overweight_tenths;
    char label[energy_text_size];
    std::snprintf(label, sizeof label, "DRI EER %s, %s (PA %g)%s", who, level_words(basis.level), coefficient,
                  normal_weight ? " *" : "");
    add_figure(needs, EnergySource::dri_eer, kcal, label).for_normal_weight = normal_weight;
    add_increment_lines(needs, basis, EnergySource::dri_eer, "DRI EER", kcal, normal_weight);
    if (normal_weight) add_note(needs, "* DRI equations are for normal weight");
}

const char* adult_class(int32_t tenths) {
    // Each limit belongs to the class above it: 249 is normal weight, 250 is overweight.
    if (tenths < 185) return "underweight";
    if (tenths < 250) return "normal weight";
    if (tenths < 300) return "overweight";
    if (tenths < 350) return "obesity class I";
    if (tenths < 400) return "obesity class II";
    return "obesity class III";
}

// The body mass index to a tenth, and its note: a class for ages 20 and over, the percentiles before.
void add_body_mass_index(EnergyNeeds& needs, const EnergyBasis& basis) {
    double index = body_mass_index(basis.kilograms, basis.centimetres / 100);
    // An extreme basis, such as 200 pounds at a height of 1 inch, gets no index or note. bmi_known
    // stays false, and the limit also keeps the tenths well within 32 bits.
    if (!(index > 0) || index > 9999) return;
    needs.bmi_known = true;
    needs.bmi_tenths = static_cast<int32_t>(std::floor(index * 10 + 0.5));
    char note[energy_text_size];
    std::snprintf(note, sizeof note, "BMI %d.%d: %s", static_cast<int>(needs.bmi_tenths / 10),
                  static_cast<int>(needs.bmi_tenths % 10),
                  basis.age >= adult_index_age ? adult_class(needs.bmi_tenths) : "class read from BMI-for-age percentiles");
    add_note(needs, note);
}

// The label's conditions follow suggested_calories_of and must change with it: sex counts after
// age 10, and any sex but M is treated as female. Here +300 and +500 can both apply, unlike the
// equations' increments.
void add_program_figure(EnergyNeeds& needs, const DietBasis& basis) {
    char label[energy_text_size];
    if (basis.age < adult_age) {
        std::snprintf(label, sizeof label, "Korvale's rule: a figure for the age%s", basis.age > 10 ? " and sex" : "");
    } else {
        bool female = basis.sex != 'M';
        std::snprintf(label, sizeof label, "Korvale's rule: ideal weight x 13/15/20%s%s",
                      female && basis.pregnant == 'Y' ? " +300" : "", female && basis.lactating == 'Y' ? " +500" : "");
    }
    add_figure(needs, EnergySource::program_rule, suggested_calories_of(basis), label);
}

// Names what is missing for an estimate in a note; false when nothing is.
bool note_missing(EnergyNeeds& needs, const DietBasis& basis) {
    const char* names[4];
    int count = 0;
    if (basis.age <= 0) names[count++] = "age";
    if (basis.sex != 'M' && basis.sex != 'F') names[count++] = "sex";
    if (basis.weight <= 0) names[count++] = "weight";
    if (basis.height <= 0) names[count++] = "height";
    if (count == 0) return false;
    char note[energy_text_size] = "Missing for an estimate:";
    for (int at = 0; at < count; ++at) {
        // Appends at the current end of the text. With all four names missing the note is 49
        // characters, within its 64 bytes.
        size_t used = std::strlen(note);
        std::snprintf(note + used, sizeof note - used, "%s %s", at == 0 ? "" : ",", names[at]);
    }
    add_note(needs, note);
    return true;
}

// Call it after note_missing has returned false; any sex but M becomes female here. Y for pregnant
// or lactating is ignored for a man.
EnergyBasis energy_basis(const DietBasis& basis) {
    EnergyBasis measures{};
    measures.male = basis.sex == 'M';
    measures.age = basis.age;
    measures.kilograms = basis.weight * kilograms_per_pound;
    measures.centimetres = basis.height * centimetres_per_inch;
    measures.level = activity_level(basis.activity);
    measures.pregnant = !measures.male && basis.pregnant == 'Y';
    measures.lactating = !measures.male && basis.lactating == 'Y';
    return measures;
}

const char* source_name(EnergySource source) {
    switch (source) {
        case EnergySource::program_rule: return "Korvale's rule";
        case EnergySource::mifflin_st_jeor: return "Mifflin-St Jeor";
        case EnergySource::dri_eer: return "DRI EER";
        default: return "the figure";
    }
}

}  // namespace

void energy_loss_below(EnergyNeeds& needs, int32_t index) {
    // The loss figure may not be its own base, or each call would take another 500 off it.
    if (needs.loss_figure < 0 || index < 0 || index >= needs.figure_count || index == needs.loss_figure) return;
    needs.loss_base = index;
    const EnergyFigure& base = needs.figures[index];
    int32_t least = needs.male ? least_for_men : least_for_women;
    int32_t kcal = base.kcal - loss_kcal;
    EnergyFigure& loss = needs.figures[needs.loss_figure];
    // For a woman, a base of 1600 gives 1100 and is held at 1200; a base of 1700 gives exactly
    // 1200 and keeps the ordinary label.
    if (kcal < least) {
        loss.kcal = least;
        std::snprintf(loss.label, sizeof loss.label, "Loss of 1 lb a week: held at %d, the least for %s",
                      static_cast<int>(least), needs.male ? "men" : "women");
    } else {
        loss.kcal = kcal;
        std::snprintf(loss.label, sizeof loss.label, "Loss of about 1 lb a week: %s - 500", source_name(base.source));
    }
}

EnergyNeeds energy_needs_of(const DietBasis& basis) {
    EnergyNeeds needs{};
    // Index 0 is a real figure, so "none" must be -1, set before the early returns below.
    needs.loss_figure = -1;
    needs.loss_base = -1;
    add_program_figure(needs, basis);
    if (note_missing(needs, basis)) return needs;
    if (basis.age < youngest_estimate) {
        add_note(needs, "No estimate for a child under 3 years");
        return needs;
    }
    EnergyBasis measures = energy_basis(basis);
    needs.male = measures.male;
    needs.pregnant_and_lactating = measures.pregnant && measures.lactating;
    // Must come before add_dri_lines, which reads the index to decide on its mark.
    add_body_mass_index(needs, measures);
    if (measures.age >= adult_age) add_mifflin_lines(needs, measures);
    add_dri_lines(needs, measures);
    if (measures.pregnant && !measures.lactating) add_note(needs, "Increments are meant for the pre-pregnancy weight");
    if (needs.pregnant_and_lactating) add_note(needs, "Pregnant and lactating: no increment is added");
    if (measures.age >= adult_index_age && !measures.pregnant && !measures.lactating) {
        // Takes the index before add_figure fills that slot. The figure goes in empty, and
        // energy_loss_below then writes its calories and label.
        needs.loss_figure = needs.figure_count;
        add_figure(needs, EnergySource::loss, 0, "");
        // Index 1 is the Mifflin-St Jeor figure for the basis's activity; it exists here because
        // age 20 is past the adult limit of 19.
        energy_loss_below(needs, 1);
    }
    return needs;
}
