// Writing and reading the recipe file, and filling the lines of a loaded recipe from the food table.
#include "plan/recipe_file.h"

#include <cstring>

#include "documents/document_bytes.h"
#include "fooditems/item_file.h"
#include "plan/menu_lines_lookup.h"
#include "plan/recipe_data.h"
#include "plan/recipe_lines.h"
#include "plan/recipe_totals.h"

namespace {

constexpr int name_bytes = sizeof(MealEntry::name);

// A word the file ends inside is not taken.
bool read_word(DocumentReader& reader, int16_t* value) {
    uint8_t pair[2];
    if (!read_document_bytes(reader, pair, 2)) return false;
    *value = static_cast<int16_t>(static_cast<uint16_t>(pair[0] | (pair[1] << 8)));
    return true;
}

}  // namespace

void recipe_file_write(DosSafeFile* file) {
    int16_t last = recipe_last_line_held();
    uint8_t head[recipe_file_head_bytes];
    std::memcpy(head, servings_text, 3);
    put_document_word(head + 3, last);
    dos_safe_write(file, head, sizeof head);
    uint8_t bytes[recipe_file_line_bytes];
    for (int16_t line = 0; line <= last; ++line) {
        std::memcpy(bytes, recipe_lines[line].name, name_bytes);
        put_document_word(bytes + name_bytes, recipe_lines[line].quantity);
        dos_safe_write(file, bytes, sizeof bytes);
    }
}

void recipe_file_read(const uint8_t* bytes, int count) {
    DocumentReader reader{bytes, count, 0};
    read_document_bytes(reader, servings_text, 3);
    servings_from_text();
    int16_t last = 0;
    if (!read_word(reader, &last) || last < 0 || last >= recipe_line_count) return;
    recipe_last_line = last;
    for (int16_t line = 0; line <= last; ++line) {
        MealEntry& entry = recipe_lines[line];
        bool name_whole = read_document_bytes(reader, entry.name, name_bytes);
        // A name from the file always ends within its field, whatever the file holds.
        entry.name[name_bytes - 1] = '\0';
        if (!name_whole || !read_word(reader, &entry.quantity)) return;
    }
}

void recipe_file_rebuild() {
    bool names_a_food = false;
    for (int16_t line = 0; line <= recipe_last_line && line < recipe_line_count; ++line)
        names_a_food = names_a_food || (recipe_lines[line].name[0] != '\0' && recipe_lines[line].name[0] != ' ');
    // A load from within the recipe screen finds the food table open, and leaves it open.
    bool was_open = item_file != nullptr;
    bool open = was_open || (names_a_food && open_item_file() == 0);
    for (int16_t line = 0; line <= recipe_last_line && line < recipe_line_count; ++line) {
        MealEntry& entry = recipe_lines[line];
        int16_t saved_quantity = entry.quantity;
        if (open && look_up_item(entry.name) == 0) {
            current_item.quantity = saved_quantity;
            set_recipe_line_item(line);
        } else {
            // The line counts nothing, but keeps what was saved: saving it again loses no quantity.
            clear_recipe_line(line);
            entry.quantity = saved_quantity;
        }
    }
    if (open && !was_open) close_item_file();
    compute_recipe_totals();
}
