// The Recipe document's row: the recipe file, a new recipe, and the food of one serving after a save.
#include "plan/recipe_document.h"

#include "documents/documents.h"
#include "plan/recipe_data.h"
#include "plan/recipe_file.h"
#include "plan/recipe_food_choice.h"
#include "plan/recipe_to_fit.h"

namespace {

// The file is on disk by now; the food describes the recipe just saved, under its new name.
int16_t recipe_after_save() {
    const char* name = documents[kind_recipe].name;
    switch (choose_recipe_food(name)) {
        case recipe_food_none: return 0;
        case recipe_food_kept: return -1;
        case recipe_food_add: break;
    }
    return add_recipe_to_fit(name);
}

}  // namespace

const DocumentKindRow recipe_document_row = {recipe_file_write, recipe_file_read, recipe_file_rebuild, recipe_reset,
                                             recipe_after_save};

const char* recipe_name() { return documents[kind_recipe].name; }

void recipe_changed() { documents[kind_recipe].changed = 1; }
