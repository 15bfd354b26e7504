// The day's work: everything the user works on, as one value. The shell holds the one of a run; a test
// makes its own.
#pragma once

#include <cstdint>

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "nutrition/pfc_display.h"
#include "plan/allocation_files.h"
#include "plan/day_targets.h"
#include "plan/diet.h"
#include "plan/exchange_values_file.h"
#include "plan/menu.h"
#include "plan/menu_diets.h"
#include "plan/practice_file.h"
#include "plan/recipe_data.h"
#include "plan/week_marks.h"

// The help boxes shown in this run: each is shown once a run.
struct HelpShown {
    bool diet = false;
    bool allocation_editor = false;
    bool item_editor_main = false;
    bool item_editor_ex_units = false;
    bool item_editor_nutrients = false;
    bool meal_choice = false;
    bool meal_screen = false;
    bool recipe_meal = false;
    bool recipe_items = false;
};

// The values of a directory without exchval.txt: the original edition, built in.
constexpr ExchangeValuesRead values_built_in() { return {ExchangeValuesSource::built_in, exchange_values_original, 0, {}}; }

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
    // The meal of the diet the recipe is compared with on the Recipe screen (or compare_none), chosen
    // each time the screen is entered.
    int16_t compare_meal = compare_none;
    // The exchange values in force and where they came from: exchval.txt, the built-in original edition
    // when there is none, or refused (F6 and F7 then refuse to run, giving its message). Read by
    // read_values_in_force() at start-up and for every new day's work; a DayWork made otherwise holds the
    // original edition.
    ExchangeValuesRead exchange_values = values_built_in();
    // The menus' diets as menudiet.txt records them, read at the first menu saved, loaded, listed or
    // deleted in the run.
    MenuPairings pairings;
    // The days marked on the week screen (Menu, F7), for the diet in use: their average is shown there,
    // and their shopping list printed.
    WeekMarks week_marks;
    // The nutrient targets the day is read against (F8 on the meal choice screen): targets.txt or the
    // built-in table; read when the program starts and whenever the meal choice screen is entered.
    TargetsInForce targets;
    // The client's name the handouts are printed for: asked at the first handout of the run and kept for
    // the run, offered again (F8 in the print box) for the next; empty when none was given.
    char client_name[41] = {};
    bool client_name_asked = false;
    // The practice's name and contact lines as practice.txt of the working directory gave them at the
    // last handout (read again for each); no lines when there is no file or it was refused.
    PracticeDetails practice;
};

// Puts `work` back as at program load, with the values in force taken from exchval.txt.
void begin_day_work(DayWork& work);
// Takes the values in force from exchval.txt of the current directory.
void read_values_in_force(DayWork& work);
// The message of a refused exchval.txt, or nullptr when the values in force may be used.
const char* values_refusal(const DayWork& work);
