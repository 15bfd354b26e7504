// The day's work: everything the user works on, as one value. The shell holds the one of a run; a test
// makes its own.
#pragma once

#include <cstdint>

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "nutrition/pfc_display.h"
#include "plan/allocation_files.h"
#include "plan/diet.h"
#include "plan/menu.h"
#include "plan/recipe_data.h"

// The help boxes shown in this run: each is shown once a run.
struct HelpShown {
    bool diet = false;
    bool allocation_editor = false;
    bool item_editor_main = false;
    bool item_editor_ex_units = false;
    bool meal_choice = false;
    bool meal_screen = false;
    bool recipe_meal = false;
    bool recipe_items = false;
};

struct DayWork {
    // The three documents.
    Diet diet;
    Menu menu;
    Recipe recipe;
    // The allocation tables the plans are computed with.
    Allocation allocation;
    // The form the user last chose with F5 on the Diet, Menu and Recipe screens, which pass it on to what
    // they draw and compute with. The table editors keep forms of their own.
    DisplayForm display_form = DisplayForm::exchange_units;
    // The function last entered of Diet to Tables, and the document last entered; none until the first.
    MainChoice active_function = MainChoice::none;
    DocumentKind active_document = DocumentKind::none;
    HelpShown help_shown;
};
