// The line editor of the Menu and Recipe screens: a list of up to 50 lines in a grid of seven rows,
// edited name by name and quantity by quantity, with the keys that move, convert, delete and look up.
#pragma once

#include <cstdint>

#include "choices/screen_end.h"
#include "lines/nutrient_box.h"
#include "nutrition/pfc_display.h"
#include "plan/line_list.h"

// What differs between the screens that edit lines. The functions act on the screen's own list.
struct LineEditorSettings {
    LineList lines;
    DisplayForm* display_form;  // the form the lines are shown in; F5 switches it
    const char* limit_message;  // for Down past the 50th line
    bool* help_shown;           // the grid's help box is shown once a run
    void* context;              // the screen's own record, handed to each of the functions below
    void (*draw_frame)(void* context, DisplayForm form);   // rows 2-11: at the start, after F5 and after a document menu
    void (*show_totals)(void* context, DisplayForm form);  // the totals of the lines, shown every turn
    void (*compute_totals)(void* context);  // at the start and after every change of a line
    void (*mark_changed)();     // the document changed
    void (*before_switch)();    // before a function key opens the document menus; may be nullptr
    NutrientScope (*nutrient_scope)(void* context);  // whose values SHIFT F6 shows
};

// Edits the lines from the first, the grid drawn under the frame in the form settings.display_form holds (F5
// switches it), until ESC (back) or a function key that leaves (switch_to its MainChoice). SHIFT F5 switches
// the grid's right-hand columns between the measure and each line's own values for its quantity; SHIFT F6
// shows the nutrients box.
ScreenEnd line_editor(const LineEditorSettings& settings);

// Shown when a name typed in the name column names no food of the table.
inline constexpr char item_not_found_message[] =
    "Item not found... (F8 similar names, SHIFT F8 search by words, F4 add to table)";
