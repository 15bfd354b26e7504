// The Diet function screen: the basis for the diet above the diet plan grid, and the basis loop.
#include "diet/diet_screen.h"

#include <iterator>

#include "choices/main_choice.h"
#include "diet/basis_form.h"
#include "diet/energy_box.h"
#include "diet/plan_grid.h"
#include "diet/plan_view.h"
#include "documents/document_names.h"
#include "documents/documents.h"
#include "documents/switching.h"
#include "nutrition/pfc_display.h"
#include "plan/day_work.h"
#include "plan/diet_basis.h"
#include "screen/bios_call.h"
#include "screen/field_editor.h"
#include "screen/frame.h"
#include "screen/help_box.h"
#include "screen/keys.h"
#include "screen/video.h"

namespace {

constexpr int16_t basis_top_row = 3;
constexpr int16_t diet_name_row = 4;
constexpr int16_t diet_name_column = 56;

// The bytes a line of the tables below takes in UTF-8, its end mark included: held as characters, the
// tables are read-only data.
constexpr size_t help_room = 56;
constexpr size_t frame_room = 226;

constexpr char basis_frame[][frame_room] = {
    "┌─────────────────────────────────────────────────────────────────────────┐",
    "│                         BASIS FOR DIET (Diet Name:         )            │",
    "├─────┬────────────┬────────┬────────┬───────────────┬────────────────────┤",
    "│Age  │ Sex (M/F)  │ Weight │ Height │Activity(L/M/A)│   Daily Calories   │",
    "│Yrs  ├───┬────────┤ Pounds │ Inches ├───────────────┼────────────────────┤",
    "├─────┤   │Preg:   ├────────┼────────┤         Light │ Suggested:         │",
    "│     │   │Lact:   │        │        │Moderate Active│ Your Input:        │",
    "└─────┴───┴────────┴────────┴────────┴───────────────┴────────────────────┘",
};

constexpr char diet_help_lines[][help_room] = {
    "   Use TAB/Cursor Keys to Enter/Modify BASIS FOR DIET. ",
    "   Press F7 to compute a Diet Plan based on the BASIS. ",
    "   You may also directly enter/modify the Diet Plan.   ",
    "   Press F5 to display PRO,FAT,CARB units Diet Plan.   ",
    "   Press F6 to convert EU entries to PFC equivalent.   ",
    "   Press F8 for the energy needs of the BASIS.         ",
    "               Press any key to continue               ",
};
constexpr HelpEdges diet_help = {14, 13, 69};
// The help box is shown once a run, across the screen's openings: the run is one.

void show_basis(const BasisForm& form) {
    for (int16_t field = 0; field < basis_fields; ++field) show_basis_field(form, field);
}

void show_diet_name() {
    char name[document_name_max + 1];
    pad_right(document_name_max, documents[kind_diet].name, name);
    put_text(name, diet_name_row, diet_name_column, 0, attribute_body, diet_name_column + document_name_max - 1);
}

void draw_diet_screen(BasisForm& form, Diet& diet, DisplayForm display_form) {
    show_title_bar();
    show_key_bar(key_bar_labels, key_bar_last, choice_diet);
    clear_screen_body();
    for (int16_t line = 0; line < static_cast<int16_t>(std::size(basis_frame)); ++line)
        show_diet_frame_line(basis_frame[line], screen_place(basis_top_row + line));
    show_diet_name();
    basis_to_text(form, diet.basis);
    show_basis(form);
    show_plan_frame(display_form);
}

// The basis field being typed and the diet as it stood before, for applying the field however it ends.
struct TypedBasisField {
    BasisForm& form;
    DietBasis& basis;
    int16_t field;
    DietBasis before;
};

// The check stores the field in the diet at once, so the diet never waits for the texts of the screen; a
// value changed is a change of the diet, however the cursor leaves the field (or the program ends in it).
void apply_typed_field(void* owner) {
    const TypedBasisField& typed = *static_cast<const TypedBasisField*>(owner);
    check_basis_field(typed.form, typed.basis, typed.field);
    compute_suggested_calories(typed.form, typed.basis);
    if (basis_entries_differ(typed.before, typed.basis)) mark_diet_changed();
}

// Edits one basis field; returns the key that ended it, the field applied.
int edit_basis_field(BasisForm& form, DietBasis& basis, int16_t field) {
    const BasisFieldPlace& place = basis_field_places[field];
    TypedBasisField typed{form, basis, field, basis};
    int key = edit_field({place.row, place.column, place.width}, form.text[field], place.type,
                         {apply_typed_field, &typed});
    apply_typed_field(&typed);
    return key;
}

// Acts on the key that ended basis field `field`: moves `field`, sets `result` when the key leaves the
// screen, and returns where the plan grid is entered (1: at its first cell, 0: at its last), else -1.
int16_t act_on_basis_key(BasisForm& form, DayWork& work, int key, int16_t& field, ScreenEnd& result) {
    int16_t grid_start = -1;
    switch (key) {
        case key_tab:
            if (field == basis_calories)
                grid_start = 1;
            else
                ++field;
            break;
        case key_shift_tab:
        case key_up:
            if (field == basis_age)
                grid_start = 0;
            else
                --field;
            break;
        case key_down: grid_start = 1; break;
        case key_ctrl_home: field = basis_age; break;
        case key_ctrl_end: grid_start = 0; break;
        case key_enter: mark_diet_changed(); break;
        case key_f7: diet_compute_plan(work, work.display_form); break;
        case key_f8: energy_needs_box(form, work); break;
        case key_f5:
        case key_f6: work.display_form = diet_toggle_display(work, work.display_form, key == key_f6); break;
        case key_escape: result = screen_back; break;
        default: {
            // A key of no use here marks the diet changed, as ENTER does.
            if (function_key_choice(key) == choice_none) mark_diet_changed();
            ScreenEnd next = switch_on_key(key);
            if (next.ending != Ending::stay) result = next;
            show_diet_name();  // a save in the document menu may have named the diet anew
            break;
        }
    }
    return grid_start;
}

}  // namespace

ScreenEnd diet_screen(DayWork& work) {
    // A refused exchval.txt may have been mended since: it is read again.
    if (values_refusal(work) != nullptr) read_values_in_force(work);
    BasisForm form;
    draw_diet_screen(form, work.diet, work.display_form);
    show_help_once(diet_help, diet_help_lines, work.help_shown.diet);
    show_plan_frame(work.display_form);
    show_plan(work.diet.plan, work.display_form);

    int16_t field = basis_age;
    int last_key = 0;
    ScreenEnd result = screen_go_on;
    while (result.ending == Ending::go_on) {
        show_basis(form);
        if (field == basis_suggested) {
            field = (last_key == key_up || last_key == key_shift_tab) ? basis_activity : basis_calories;
        }
        last_key = edit_basis_field(form, work.diet.basis, field);
        const int16_t grid_start = act_on_basis_key(form, work, last_key, field, result);
        if (grid_start >= 0) {
            PlanGridEnd end = plan_grid_editor(form, grid_start == 1, work);
            if (end.basis_field < 0)
                result = end.end;
            else
                field = end.basis_field;
        }
    }
    // Every field was stored as it was left; the texts are not taken back here, since a document menu may
    // have loaded or begun another diet in the meantime, whose basis they do not show.
    hide_cursor();
    return result;
}
