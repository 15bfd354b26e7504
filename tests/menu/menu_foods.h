// The small food table of the Menu screen tests, written into the working directory with its index.
#pragma once

#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "support/workdir.h"

// Apples by the medium (95 calories, 1.9 Fruit), white bread by the slice (80 calories, 1.0 Bread),
// cheddar by the oz and whole milk by the cup; false when the files could not be written.
inline bool write_menu_foods() {
    std::vector<std::string> records = item_records({"APPLES,RAW,W/SKIN", "BREAD,WHITE", "CHEESE,CHEDDAR", "MILK,WHOLE"}, 0);
    item_place(records[0], item_column_measure, "medium");
    item_place(records[0], item_column_calories, "  95");
    item_place(records[0], item_column_eu, "    ");
    item_place(records[0], item_column_eu + 10, " 1.9");  // Fruit
    item_place(records[1], item_column_measure, "slice");
    item_place(records[1], item_column_calories, "  80");
    item_place(records[1], item_column_eu, "    ");
    item_place(records[1], item_column_eu + 15, " 1.0");  // Bread
    item_place(records[2], item_column_measure, "oz     ");
    return write_file("items.asc", item_table(records)) && write_file("itemsptr.dat", index_in_record_order(records));
}
