// Installing the subsystems' rows at start-up, and the whole program state put back as at program load.
#include "shell/program_state.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "diet/diet_screen.h"
#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "documents/kept_documents.h"
#include "fooditems/item_reset.h"
#include "fooditems/screen/item_messages_screen.h"
#include "fooditems/unsettled_change.h"
#include "help/help_text.h"
#include "menu/menu_pairing.h"
#include "menu/menu_screen.h"
#include "nutrition/pfc_display.h"
#include "plan/allocation_files.h"
#include "plan/diet_document.h"
#include "plan/menu_document.h"
#include "platform/ending_signals.h"
#include "platform/frontend.h"
#include "platform/pc.h"
#include "recipe/recipe_food_save.h"
#include "reports/reports_state.h"
#include "screen/field_editor.h"
#include "tables/item_editor.h"
#include "tables/tables_screen.h"

namespace {

// The day's work of the run. Process-wide because the hang-up and fault handlers, which the front end
// calls with nothing in hand, keep it; everything else receives it from the main menu.
DayWork day_work;

// Every changed document and unsaved allocation tables kept beside their files, which are not touched.
void keep_copies() {
    keep_changed_documents();
    keep_allocation_tables(day_work.allocation);
}

// When the terminal goes away: the copies kept, and a change of the food table in progress finished, so
// that the table and its index agree.
void keep_work() {
    keep_copies();
    item_editor_keep_work();
    table_change_settle();
}

// The key wait's work: the item editor's change answered first gets its syncs; one that did not reach the
// disk is taken back from the editor's page, which shows the table as it is.
bool settle_table_changes() {
    const TableSettle settled = table_change_settle();
    if (settled == table_settle_failed) item_editor_show_table_again();
    return settled != table_settle_none;
}

// A hang-up: the field being typed applied first, as leaving it would, so that it is kept with the rest.
void keep_work_at_hangup() {
    apply_field_in_edit();
    keep_work();
}

// Memory given back when an allocation fails, so that keeping the work has some to do it with. One a
// process, as the heap it is taken from and the new handler that gives it back.
char* memory_reserve = nullptr;
constexpr size_t memory_reserve_bytes = 256 * 1024;

// An allocation that cannot be had: the program cannot go on. Its work is kept as at a hang-up, the
// terminal given back, and it ends saying why.
void out_of_memory() {
    delete[] memory_reserve;
    memory_reserve = nullptr;
    // A further failure while keeping ends the program at once.
    std::set_new_handler(nullptr);
    keep_work();
    frontend_close();
    std::fputs("korvale ran out of memory; changed work is kept beside its files as NAME.save.\n", stderr);
    // Without the exit handlers and destructors, which may want memory themselves.
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

void korvale_install() {
    item_messages_use_screen();
    // The item editor's changes are answered before their syncs, which are made while the next key is awaited.
    table_change_answer_first(true);
    pc_on_idle(settle_table_changes);
    install_document_kind(kind_diet, diet_document_row(), &day_work.diet);
    install_document_kind(kind_menu, menu_kind_row(), &day_work.menu, &day_work);
    install_document_kind(kind_recipe, recipe_kind_row(), &day_work.recipe);
    frontend_on_hangup(keep_work_at_hangup);
    frontend_on_fault(keep_copies);
    ignore_write_signals();
    if (!memory_reserve) memory_reserve = new (std::nothrow) char[memory_reserve_bytes];
    std::set_new_handler(out_of_memory);
}

DayWork& run_day_work() { return day_work; }

void korvale_reset() {
    korvale_install();
    begin_day_work(day_work);
    documents_reset();
    item_tables_reset();
    tables_reset();
    reports_reset();
    help_reset();
}
