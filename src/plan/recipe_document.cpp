// The Recipe document's row: the recipe file and a new recipe.
#include "plan/recipe_document.h"

#include "documents/documents.h"
#include "plan/recipe_data.h"
#include "plan/recipe_file.h"

static void recipe_reset_document(void* document) { *static_cast<Recipe*>(document) = Recipe{}; }

DocumentKindRow recipe_document_row() {
    return {recipe_file_write, recipe_file_read, recipe_file_rebuild, recipe_reset_document, nullptr};
}

const char* recipe_name() { return documents[kind_recipe].name; }

void recipe_changed() { documents[kind_recipe].changed = 1; }
