// Drawing the day's nutrients against the targets in force.
#include "menu/day_nutrients_screen.h"

#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "fooditems/food_extras.h"
#include "fooditems/food_table.h"
#include "lines/meal_frames.h"
#include "plan/line_nutrients.h"
#include "plan/nutrient_targets.h"
#include "plan/nutrients.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/video.h"

namespace {

// Draws a full screen that sets the menu's nutrient sums for the day beside the targets for the
// diet's basis, then waits for a key. `show_day_nutrients` works out the sum and the targets once
// and hands them to the title, the rows and the notes. Without a basis for targets, the rows stop
// after the day's figure and its lacking count, and the title says why. Nothing in `work` is
// changed here, and the caller must redraw its own screen afterwards.
constexpr int16_t title_row = 3;
constexpr int16_t heading_row = 5;
constexpr int16_t first_row = 6;
constexpr int16_t first_note_row = 17;
constexpr int16_t name_column = 1;
constexpr int16_t day_column = 15, day_width = 9;
constexpr int16_t lacking_column = 25, lacking_width = 4;
constexpr int16_t target_column = 30;
constexpr int16_t share_column = 60, share_width = 5;
constexpr int16_t mark_column = 66;
constexpr int16_t last_column = 78;

void text_at(const char* text, int16_t row, int16_t column, int16_t last) { body_text(text, row, column, last); }

// `text` right-aligned in `width` columns (at most 40), cut to them.
void right_at(const char* text, int16_t width, int16_t row, int16_t column) {
    char cell[48];
    // The precision of 40 keeps the text within `cell`, while the width only pads on the left. A
    // text longer than `width` is cut by the last column passed on: width 9 at column 15 ends at
    // column 23.
    std::snprintf(cell, sizeof cell, "%*.*s", width, 40, text);
    text_at(cell, row, column, static_cast<int16_t>(column + width - 1));
}

// Whom the targets are for: "a man of 58", "a woman of 30, pregnant", or why there are none.
void show_title(const DayWork& work, const DayTargets& targets) {
    const DietBasis& basis = work.diet.basis;
    char whom[64];
    if (!targets.has_basis) {
        std::snprintf(whom, sizeof whom, "%s", basis.age > 0 && basis.age < target_age_first && basis.sex
                                                   ? "no targets under age 1"
                                                   : "no targets: the diet has no age and sex");
    } else {
        const bool male = basis.sex == 'M' || basis.sex == 'm';
        // The wording changes at 14: a male of 13 is "a boy", one of 14 "a man".
        const bool child = basis.age < 14;
        const char* who = male ? (child ? "a boy" : "a man") : (child ? "a girl" : "a woman");
        // Pregnancy is tested first, so a basis with both answers set reads ", pregnant".
        const char* state = basis.pregnant == 'Y' || basis.pregnant == 'y'     ? ", pregnant"
                            : basis.lactating == 'Y' || basis.lactating == 'y' ? ", lactating"
                                                                                 : "";
        std::snprintf(whom, sizeof whom, "targets for %s of %d%s", who, basis.age, state);
    }
    char title[128];
    const char* origin = work.targets.load.origin == targets_from_file ? " (targets.txt)" : "";
    // The file's mention is added only when targets are shown, so a title that says there are none
    // names no source for them.
    std::snprintf(title, sizeof title, "The day's nutrients, Menu: %s; %s%s", documents[kind_menu].name, whom,
                  targets.has_basis ? origin : "");
    text_at(title, title_row, name_column, last_column);
    text_at("Nutrient", heading_row, name_column, day_column - 1);
    right_at("Day", day_width, heading_row, day_column);
    right_at("Lack", lacking_width, heading_row, lacking_column);
    text_at("Target", heading_row, target_column, share_column - 1);
    right_at("Share", share_width, heading_row, share_column);
    text_at("Mark", heading_row, mark_column, last_column);
}

// The day's known figure, "unknown" where no food has the value.
void day_figure_text(const NutrientSum& day, int nutrient, char* out, size_t size) {
    // A partial sum is still shown: with 3 lines of which 2 lack the value, the figure comes from
    // the third, and with all 3 lacking it is "unknown". An empty day needs its own test, because
    // 0 lacking is not less than 0 lines, and it shows its sum instead of "unknown".
    if (day.lines == 0 || day.lacking[nutrient] < day.lines)
        nutrient_tenths_text(nutrient_sum_tenths(day, nutrient), nutrient, out, size);
    else
        std::snprintf(out, size, "unknown");
}

void show_nutrient_row(const NutrientSum& day, const DayTargets& targets, int nutrient, int16_t row) {
    char text[target_text_size];
    text_at(nutrient_info(nutrient).name, row, name_column, day_column - 2);
    day_figure_text(day, nutrient, text, sizeof text);
    right_at(text, day_width, row, day_column);
    const int32_t lacking = day.lacking[nutrient];
    if (lacking > 0) {
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(lacking));
        right_at(text, lacking_width, row, lacking_column);
    }
    // The target, share and mark columns stay blank without a basis; `targets.target` is read only
    // past this point.
    if (!targets.has_basis) return;
    const NutrientTarget& target = targets.target[nutrient];
    target_text(target, nutrient, text, sizeof text);
    text_at(text, row, target_column, share_column - 2);
    const TargetReading reading = read_against_target(target, day, nutrient);
    target_share_text(reading, text, sizeof text);
    right_at(text, share_width, row, share_column);
    // This mark is worded here to carry the asterisk that the line under the notes explains. A
    // target without a label of its own is called "target".
    if (reading.mark == mark_below_known)
        std::snprintf(text, sizeof text, "below %s*", target.label[0] ? target.label : "target");
    else
        target_mark_text(target, reading, nutrient, text, sizeof text);
    text_at(text, row, mark_column, last_column);
}

void show_notes(const DayTargets& targets) {
    // The row moves down with each note written, so the closing lines follow directly. With two
    // notes they take rows 17 and 18, the explanation of "Lack" row 19 and the prompt row 21; with
    // none, the last two stand on 17 and 19.
    int16_t row = first_note_row;
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        const char* note = target_note(nutrient);
        if (note && targets.has_basis) text_at(note, row++, name_column, last_column);
    }
    text_at("Lack: the day's foods without a value for it; * below on those with a value.", row++,
            name_column, last_column);
    text_at("Press any key to return to the meals...", static_cast<int16_t>(row + 1), name_column, last_column);
}

}  // namespace

void show_day_nutrients(DayWork& work) {
    hide_cursor();
    clear_screen_body();
    // Column 0 of row 2 is not covered by the body's clearing, so the first letter of the caller's
    // F5 label would stay.
    fill_rect(2, 0, 2, 0, attribute_body);
    const NutrientSum day = day_nutrient_sum(food_table, work.menu);
    const DietBasis& basis = work.diet.basis;
    const DayTargets targets = targets_for_basis(work.targets.load.table, basis, calories_in_use(basis));
    show_title(work, targets);
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient)
        show_nutrient_row(day, targets, nutrient, static_cast<int16_t>(first_row + nutrient));
    show_notes(targets);
    const std::string refusal = food_extras_refusal(food_table);
    if (!refusal.empty()) show_message(refusal.c_str());
    read_key();
    // A refusal shown above would otherwise remain on the message line after the return, as the
    // caller's redraw clears just the body.
    clear_message_line();
}
