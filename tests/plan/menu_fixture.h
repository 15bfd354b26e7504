// The menu's lines as at program load for the menu tests, and lines filled with a food's values.
#pragma once

#include <cstdio>
#include <cstring>

#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "fooditems/item_reset.h"
#include "fooditems/screen/item_messages_screen.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_document.h"
#include "plan/entry_blocks.h"
#include "plan/menu_document.h"
#include "platform/headless/headless.h"
#include "support/day_work_fixture.h"

// A fresh machine; the documents, the whole model (the lines and totals, the diet), the food table and
// the display form as at program load.
inline void fresh_menu() {
    headless_reset();
    documents_reset();
    install_document_kind(kind_diet, diet_document_row(), &test_work().diet);
    install_document_kind(kind_menu, menu_document_row(), &test_work().menu);
    fresh_test_work();
    item_tables_reset();
    item_messages_use_screen();
    fresh_test_work();
}

// Line `line` of `column` as a food of the given values per measure, and a quantity.
inline MealEntry& menu_line(int line, int column, const char* name, int16_t quantity) {
    MealEntry& entry = test_work().menu.meals.entries[line][column];
    std::memset(&entry, 0, sizeof entry);
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    entry.quantity = quantity;
    if (test_work().menu.meals.last_line[column] < line) test_work().menu.meals.last_line[column] = static_cast<int16_t>(line);
    return entry;
}
