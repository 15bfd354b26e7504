// Writing and reading the recipe file, and filling the lines of a loaded recipe from the food table.
#include "plan/recipe_file.h"

#include <cstring>

#include "documents/document_bytes.h"
#include "plan/file_quantities.h"
#include "plan/line_list.h"
#include "plan/recipe_data.h"
#include "plan/recipe_totals.h"

static constexpr int name_bytes = sizeof(MealEntry::name);

void recipe_file_write(DosSafeFile* file, const void* document) {
    // The lines are only read here.
    Recipe& recipe = *static_cast<Recipe*>(const_cast<void*>(document));
    int16_t last = list_last_line(recipe_line_list(recipe));
    uint8_t head[recipe_file_head_bytes];
    std::memcpy(head, recipe.servings_text, 3);
    put_document_word(head + 3, last);
    dos_safe_write(file, head, sizeof head);
    uint8_t bytes[recipe_file_line_bytes];
    for (int16_t line = 0; line <= last; ++line) {
        std::memcpy(bytes, recipe.lines[line].name, name_bytes);
        put_document_word(bytes + name_bytes, recipe.lines[line].quantity);
        dos_safe_write(file, bytes, sizeof bytes);
    }
}

void recipe_file_read(const uint8_t* bytes, int count, void* document) {
    Recipe& recipe = *static_cast<Recipe*>(document);
    recipe.quantities_held = 0;
    DocumentReader reader{bytes, count, 0};
    read_document_bytes(reader, recipe.servings_text, 3);
    servings_from_text(recipe);
    int16_t last = 0;
    if (!read_document_word(reader, &last) || last < 0 || last >= line_limit) return;
    recipe.last_line = last;
    for (int16_t line = 0; line <= last; ++line) {
        MealEntry& entry = recipe.lines[line];
        bool name_whole = read_document_bytes(reader, entry.name, name_bytes);
        // A name from the file always ends within its field, whatever the file holds.
        entry.name[name_bytes - 1] = '\0';
        // A quantity the file ends inside is not taken.
        int16_t quantity = 0;
        if (!name_whole || !read_document_word(reader, &quantity)) return;
        if (hold_file_quantity(quantity)) ++recipe.quantities_held;
        entry.quantity = quantity;
    }
}

std::string recipe_file_rebuild(void* document) {
    Recipe& recipe = *static_cast<Recipe*>(document);
    // A load from within the recipe screen finds the food table open, and leaves it open.
    LineList lines = recipe_line_list(recipe);
    int16_t not_found = look_up_list_lines(&lines, 1);
    compute_recipe_totals(recipe);
    return file_load_notice(foods_not_found_text(not_found), recipe.quantities_held);
}
