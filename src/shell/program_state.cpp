// Installing the subsystems' rows at start-up, and the whole program state put back as at program load.
#include "shell/program_state.h"

#include "diet/diet_screen.h"
#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "documents/kept_documents.h"
#include "fooditems/item_reset.h"
#include "fooditems/screen/item_messages_screen.h"
#include "help/help_text.h"
#include "menu/menu_screen.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_document.h"
#include "plan/menu_document.h"
#include "plan/plan_reset.h"
#include "plan/recipe_document.h"
#include "platform/frontend.h"
#include "recipe/recipe_screen.h"
#include "reports/reports_state.h"
#include "tables/item_editor.h"
#include "tables/tables_screen.h"

namespace {

// When the terminal goes away: every changed document kept beside its file, and a change of the food
// table in progress finished, so that the table and its index agree.
void keep_work() {
    keep_changed_documents();
    item_editor_keep_work();
}

}  // namespace

void korvale_install() {
    item_messages_use_screen();
    install_document_kind(kind_diet, diet_document_row);
    install_document_kind(kind_menu, menu_document_row);
    install_document_kind(kind_recipe, recipe_document_row);
    frontend_on_hangup(keep_work);
}

void korvale_reset() {
    korvale_install();
    documents_reset();
    plan_reset();
    display_form_reset();
    item_tables_reset();
    diet_screen_reset();
    menu_screen_reset();
    tables_reset();
    recipe_screen_reset();
    reports_reset();
    help_reset();
}
