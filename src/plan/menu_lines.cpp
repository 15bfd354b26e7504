// Reading a saved menu, or taking the open one, into a MenuLines value.
#include "plan/menu_lines.h"

#include <cstdio>
#include <memory>

#include "documents/document_kinds.h"
#include "plan/line_list.h"
#include "plan/menu_file.h"
#include "platform/dos_files.h"

// Fills a MenuLines value either from meals held in memory or from a saved .mn file. Both paths
// begin with menu_lines_clear, so nothing of an earlier menu stays behind. Reading keeps an order:
// the file's bytes become lines first, and then one LineList for each column goes to the food
// lookup in a single call. A read that fails returns -1 and leaves the menu empty but named.
void menu_lines_clear(MenuLines& menu, const char* name) {
    menu.document = Menu{};
    std::snprintf(menu.name, sizeof menu.name, "%s", name ? name : "");
}

void menu_lines_from_meals(const MenuMeals& open, const char* name, MenuLines& menu) {
    menu_lines_clear(menu, name);
    menu.document.meals = open;
}

int16_t menu_lines_read(const char* name, MenuLines& menu, int16_t* not_found) {
    menu_lines_clear(menu, name);
    // Set before the file is opened, so a caller that gets -1 finds 0 here.
    if (not_found) *not_found = 0;
    char file_name[16];
    std::snprintf(file_name, sizeof file_name, "%s.mn", menu.name);
    FILE* stream = dos_open_data(file_name, "rb");
    if (!stream) return -1;
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[document_file_max_bytes]);
    size_t count = std::fread(bytes.get(), 1, document_file_max_bytes, stream);
    // Asked before fclose, after which the stream may not be used; a short count alone would pass
    // for the end of the file.
    bool unreadable = std::ferror(stream) != 0;
    std::fclose(stream);
    if (unreadable) return -1;
    menu_file_read(bytes.get(), static_cast<int>(count), &menu.document);
    LineList columns[entry_columns];
    for (int16_t column = 0; column < entry_columns; ++column) columns[column] = meal_line_list(menu.document.meals, column);
    int16_t missing = look_up_list_lines(columns, entry_columns);
    if (not_found) *not_found = missing;
    return 0;
}
