// The menu file: a block for each column in use, with the column, its last line and each line's name and quantity.
#include "plan/menu_file.h"

#include <cstring>

#include "documents/document_bytes.h"
#include "plan/entry_blocks.h"
#include "plan/file_quantities.h"
#include "plan/line_list.h"
#include "plan/menu.h"

// Saves only names and quantities, so loading takes two steps: menu_file_read fills these in, and
// menu_file_rebuild must follow to look up each food's values. Reading goes through MenuFileLines
// first, where a damaged or short file ends the parse but keeps what was already taken. Memory is
// indexed by line then column, MenuFileLines by column then line.
static constexpr int name_bytes = sizeof(MealEntry::name);

// Whether a column whose last line is 0 holds a food on that line: a meal of one line is kept like any other.
static bool first_line_named(const MenuMeals& menu_meals, int column) {
    const MealEntry& entry = menu_meals.entries[0][column];
    return entry.name[0] != '\0' && entry.name[0] != ' ';
}

void menu_file_write(DosSafeFile* file, const void* document) {
    const MenuMeals& menu_meals = static_cast<const Menu*>(document)->meals;
    uint8_t bytes[name_bytes + 2];
    for (int column = 0; column < entry_columns; ++column) {
        int16_t last = menu_meals.last_line[column];
        // A last line of 0 may mean an empty column or a single food, so the name decides; a
        // skipped column has no block.
        if (last < 0 || (last == 0 && !first_line_named(menu_meals, column))) continue;
        if (last >= line_limit) last = line_limit - 1;
        // Each block starts with 4 bytes, column and last line, followed by name_bytes + 2 for
        // every line: a last line of 2 means three lines.
        put_document_word(bytes, static_cast<int16_t>(column));
        put_document_word(bytes + 2, last);
        dos_safe_write(file, bytes, 4);
        for (int line = 0; line <= last; ++line) {
            const MealEntry& entry = menu_meals.entries[line][column];
            std::memcpy(bytes, entry.name, name_bytes);
            put_document_word(bytes + name_bytes, entry.quantity);
            dos_safe_write(file, bytes, sizeof bytes);
        }
    }
}

void menu_file_lines(const uint8_t* bytes, int count, MenuFileLines& lines) {
    std::memset(&lines, 0, sizeof lines);
    // Marks a column as absent; 0 would not do, being a valid last line.
    for (int16_t& last : lines.last_line) last = -1;
    DocumentReader reader{bytes, count, 0};
    int expected = 0;
    while (expected < entry_columns) {
        int16_t column = 0;
        // Columns without a block are simply skipped over, so the number read here, not a running
        // count, says where the lines go.
        if (!read_document_word(reader, &column) || column < 0 || column >= entry_columns) return;
        int16_t last = 0;
        bool whole = read_document_word(reader, &last);
        if (last < 0 || last >= line_limit) return;
        lines.last_line[column] = last;
        if (!whole) return;
        for (int line = 0; line <= last; ++line) {
            char* name = lines.names[column][line];
            bool name_whole = read_document_bytes(reader, name, name_bytes);
            // A name from the file always ends within its field, whatever the file holds.
            name[name_bytes - 1] = '\0';
            if (!name_whole || !read_document_word(reader, &lines.quantities[column][line])) return;
            // Counted so that the load notice can tell how many quantities were changed.
            if (hold_file_quantity(lines.quantities[column][line])) ++lines.quantities_held;
        }
        // The block of the last column ends the loop, and any bytes after it are ignored.
        expected = column + 1;
    }
}

void menu_file_read(const uint8_t* bytes, int count, void* document) {
    MenuMeals& menu_meals = static_cast<Menu*>(document)->meals;
    MenuFileLines lines;
    menu_file_lines(bytes, count, lines);
    static_cast<Menu*>(document)->quantities_held = lines.quantities_held;
    for (int column = 0; column < entry_columns; ++column) {
        // A column absent from the file keeps what the document already holds.
        if (lines.last_line[column] < 0) continue;
        menu_meals.last_line[column] = lines.last_line[column];
        // Lines past the last are copied too: they are zero in MenuFileLines, so names and
        // quantities from an earlier menu are wiped.
        for (int line = 0; line < line_limit; ++line) {
            MealEntry& entry = menu_meals.entries[line][column];
            std::memcpy(entry.name, lines.names[column][line], name_bytes);
            entry.quantity = lines.quantities[column][line];
        }
    }
}

std::string menu_file_rebuild(void* document) {
    MenuMeals& menu_meals = static_cast<Menu*>(document)->meals;
    LineList columns[entry_columns];
    for (int16_t column = 0; column < entry_columns; ++column) columns[column] = meal_line_list(menu_meals, column);
    // All columns go into one call, so the count of foods not found covers the whole menu.
    const std::string not_found = foods_not_found_text(look_up_list_lines(columns, entry_columns));
    return file_load_notice(not_found, static_cast<Menu*>(document)->quantities_held);
}
