// The three working documents, their state, and beginning a document anew.
#include "shell/documents.h"

#include "diet/diet_basis.h"
#include "diet/diet_plan.h"
#include "menu/entry_blocks.h"

Document documents[document_kinds] = {
    {"Diet", "*.dt", ".dt", "", 0, 0},
    {"Menu", "*.mn", ".mn", "", 0, 0},
    {"Recipe", "*.rc", ".rc", "", 0, 0},
};

void reset_document(int16_t kind) {
    if (kind < 0 || kind >= document_kinds) return;
    documents[kind].loaded = 0;
    documents[kind].changed = 0;
    switch (kind) {
        case kind_diet:
            reset_diet_basis();
            clear_diet_plan();
            break;
        case kind_menu:
            // The menu's actual totals are cleared here too once they exist.
            clear_entry_blocks();
            break;
        case kind_recipe:
            // The recipe lines, servings and totals are cleared here once the recipe data exists.
            break;
    }
}
