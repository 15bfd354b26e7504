// Reading a saved menu, or taking the open one, into a MenuLines value.
#include "plan/menu_lines.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "documents/document_kinds.h"
#include "plan/line_list.h"
#include "plan/menu_file.h"
#include "platform/dos_files.h"

void menu_lines_clear(MenuLines& menu, const char* name) {
    std::memset(&menu, 0, sizeof menu);
    std::snprintf(menu.name, sizeof menu.name, "%s", name ? name : "");
}

void menu_lines_from_meals(const MenuMeals& meals, const char* name, MenuLines& menu) {
    menu_lines_clear(menu, name);
    for (int column = 0; column < entry_columns; ++column) {
        int16_t last = meals.last_line[column];
        menu.last_line[column] = last < 0 ? 0 : last >= entry_lines ? entry_lines - 1 : last;
        for (int line = 0; line < entry_lines; ++line)
            if (meals.blocks[line][column]) menu.lines[column][line] = *meals.blocks[line][column];
    }
}

int16_t menu_lines_read(const char* name, MenuLines& menu, int16_t* not_found) {
    menu_lines_clear(menu, name);
    if (not_found) *not_found = 0;
    char file_name[16];
    std::snprintf(file_name, sizeof file_name, "%s.mn", menu.name);
    FILE* stream = dos_open_data(file_name, "rb");
    if (!stream) return -1;
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[document_file_max_bytes]);
    size_t count = std::fread(bytes.get(), 1, document_file_max_bytes, stream);
    bool unreadable = std::ferror(stream) != 0;
    std::fclose(stream);
    if (unreadable) return -1;
    std::unique_ptr<MenuFileLines> file(new MenuFileLines);
    menu_file_lines(bytes.get(), static_cast<int>(count), *file);
    LineList lists[entry_columns];
    for (int column = 0; column < entry_columns; ++column) {
        menu.last_line[column] = file->last_line[column] < 0 ? 0 : file->last_line[column];
        for (int line = 0; line < entry_lines; ++line) {
            std::memcpy(menu.lines[column][line].name, file->names[column][line], sizeof(MealEntry::name));
            menu.lines[column][line].quantity = file->quantities[column][line];
            lists[column].lines[line] = &menu.lines[column][line];
        }
        lists[column].last_line = &menu.last_line[column];
    }
    int16_t missing = look_up_list_lines(lists, entry_columns);
    if (not_found) *not_found = missing;
    return 0;
}
