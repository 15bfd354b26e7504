// The program as a whole: start-up, the main menu's key loop, Execute and the exit sequence.
#include "shell/main_menu.h"

#include <cstdio>

#include "choices/main_choice.h"
#include "documents/document_files.h"
#include "documents/documents.h"
#include "documents/kept_documents.h"
#include "documents/switching.h"
#include "fooditems/screen/word_search_box.h"
#include "fooditems/table_change.h"
#include "plan/allocation_files.h"
#include "plan/day_targets.h"
#include "plan/entry_blocks.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/frame.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "shell/dispatch.h"
#include "shell/program_state.h"
#include "shell/welcome.h"

// Runs the document menu (Diet, Menu, Recipe) and the function screens from `choice` on; returns the
// choice the main menu highlights next: the last one dispatched, or the one whose document menu was left with ESC.
static MainChoice main_menu_execute(DayWork& work, MainChoice choice) {
    ScreenEnd settled = settle_document_menus(choice, true);
    choice = settled.choice;
    if (settled.ending == Ending::back) return choice;
    for (ScreenEnd next = dispatch(work, choice); next.ending == Ending::switch_to; next = dispatch(work, choice)) {
        choice = next.choice;
    }
    show_title_bar();
    show_message("Press Fkey to proceed, ESC to EXIT...");
    return choice;
}

// Moves the highlight along the key bar; from Print or Help (no position of their own) it enters the bar at an end.
static MainChoice main_menu_next(MainChoice choice) {
    const int16_t number = choice_number(choice);
    return choice_of_number(number < 0 || number >= key_bar_last ? 0 : static_cast<int16_t>(number + 1));
}
static MainChoice main_menu_previous(MainChoice choice) {
    const int16_t number = choice_number(choice);
    return choice_of_number(number <= 0 || number > key_bar_last ? key_bar_last : static_cast<int16_t>(number - 1));
}

static bool exit_sequence(DayWork& work);

static void main_menu_loop(DayWork& work, MainChoice choice) {
    for (;;) {
        show_key_bar(key_bar_labels, key_bar_last, choice);
        int key;
        for (;;) {
            key = read_key();
            if (key >= key_extended || key == key_tab || key == key_backspace || key == key_enter || key == key_escape) {
                break;
            }
            alarm();
        }
        if (key == key_escape) {
            // The program ends only once every changed document is saved or declined.
            if (exit_sequence(work)) return;
            continue;
        }
        if (key == key_tab || key == key_right) {
            choice = main_menu_next(choice);
        } else if (key == key_backspace || key == key_left || key == key_shift_tab) {
            choice = main_menu_previous(choice);
        } else if (key == key_enter) {
            choice = main_menu_execute(work, choice);
        } else {
            MainChoice chosen = function_key_choice(key);
            if (chosen == choice_none) {
                alarm();
                continue;
            }
            choice = main_menu_execute(work, chosen);
        }
    }
}

// Offers the allocation tables whose edits are not in their files for saving; false when the save failed
// ("Can't save" and the file's name on the message line). ESC leaves them as the files have them.
static bool offer_allocation_tables(Allocation& allocation) {
    show_message("Allocation tables changed.  Press ENTER to save them, or press ESC.");
    for (;;) {
        int key = read_key();
        if (key == key_escape) {
            clear_message_line();
            return true;
        }
        if (key == key_enter) {
            const char* unsaved = save_allocation_tables(allocation);
            if (unsaved) show_message("Can't save ", unsaved);
            return !unsaved;
        }
        alarm();
    }
}

// Offers every changed document, then the allocation tables, for saving; false, back to the main menu
// with "Can't save NAME" on the message line, when a save failed.
static bool exit_sequence(DayWork& work) {
    for (DocumentKind kind : document_kind_list) {
        const Document& document = documents[kind];
        if (!document.loaded || !document.changed) continue;
        char offer[100];
        std::snprintf(offer, sizeof offer, "%.6s %.12s changed.  Press ENTER to save it, enter new name, or press ESC.",
                      document.kind_name, document.name);
        show_message(offer);
        if (save_document(kind) == save_failed) return false;
    }
    if (work.allocation.edits_unsaved && !offer_allocation_tables(work.allocation)) return false;
    fill_rect(0, 0, 24, screen_last_column, attribute_box);
    underline_cursor();
    return true;
}

int korvale_run() {
    korvale_install();
    select_display();
    documents_reset();
    welcome_screen();
    load_words_for_search();
    show_kept_documents();
    DayWork& work = run_day_work();
    read_values_in_force(work);
    // The Menu function says a refused targets file when it is entered.
    read_targets_in_force(work.targets);
    main_menu_loop(work, main_menu_execute(work, choice_diet));
    // A change of the food table that failed was reported; the run does not count as one that went well.
    return table_change_failed ? 1 : 0;
}
