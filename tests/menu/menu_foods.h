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

// The side file of the foods of write_menu_foods: apples, bread and milk with their ten values, cheddar with
// its sodium unknown. Values in the side file's order: fibre, sugars, saturated fat, cholesterol, sodium,
// potassium, phosphorus, calcium, iron, folate.
inline std::string menu_food_side_line(const std::string& name, const std::vector<std::string>& values) {
    std::string line = name + std::string(20 - name.size(), ' ') + "|" + std::string(40, ' ');
    for (const std::string& value : values) line += std::string(8 - value.size(), ' ') + value;
    return line + "\r\n";
}
inline bool write_menu_food_values() {
    return write_file("itemsext.asc",
                      menu_food_side_line("APPLES,RAW,W/SKIN", {"4.4", "18.9", "0.1", "0", "2", "195", "20", "11", "0.2", "5"}) +
                          menu_food_side_line("BREAD,WHITE", {"0.8", "1.4", "0.2", "0", "170", "35", "28", "40", "1.0", "28"}) +
                          menu_food_side_line("CHEESE,CHEDDAR", {"0.0", "0.1", "5.3", "28", "unknown", "28", "145", "204", "0.2", "5"}) +
                          menu_food_side_line("MILK,WHOLE", {"0.0", "12.3", "4.6", "24", "105", "322", "205", "276", "0.1", "12"}));
}
