// Reading the side file with the table it belongs to, and finding a food's line by its record or name.
#include "fooditems/food_extras.h"

#include <cstring>
#include <string>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/food_table.h"
#include "fooditems/item_table.h"
#include "fooditems/spelt_name.h"

namespace {

// The extras of a food the side file does not have: one constant, made at its first use (its string
// cannot be constant data).
const SideFood& unknown_food() {
    static const SideFood unknown{};
    return unknown;
}

// The extras read again when items.asc or itemsext.asc is not what they were read from.
void bring_up_to_date(FoodTable& table) {
    FoodExtras& extras = table.extras;
    if (extras.held) return;
    DiskStamp table_now = file_stamp_of("items.asc");
    DiskStamp side_now = file_stamp_of(side_file_name);
    bool side_same = side_now.seen ? file_stamps_equal(side_now, extras.side_stamp) : !extras.side_stamp.seen;
    if (extras.read && file_stamps_equal(table_now, extras.table_stamp) && side_same) return;
    std::vector<char> records;
    DiskStamp read_stamp{};
    if (item_table_read("items.asc", records, &read_stamp) != item_table_opened ||
        item_table_check(records.data(), records.size()).check != item_table_whole)
        records.clear();
    extras.load = side_file_load(records);
    record_names_build(records.data(), records.size() / item_line_length, extras.records_by_name);
    extras.table_stamp = read_stamp;
    extras.side_stamp = side_now;
    extras.read = true;
    extras.refusal_reported = false;
}

}  // namespace

void food_extras_hold(FoodTable& table) {
    bring_up_to_date(table);
    table.extras.held = true;
}

void food_extras_let_go(FoodTable& table) { table.extras.held = false; }

const SideFood& food_extras_of_record(FoodTable& table, uint16_t record) {
    bring_up_to_date(table);
    const std::vector<SideFood>& foods = table.extras.load.foods;
    if (table.extras.load.state != side_file_loaded || record >= foods.size()) return unknown_food();
    return foods[record];
}

const SideFood& food_extras_named(FoodTable& table, const char* name) {
    bring_up_to_date(table);
    const SideFileLoad& load = table.extras.load;
    if (load.state != side_file_loaded || !name || name[0] == '\0') return unknown_food();
    // A name longer than a record's names no record.
    const int64_t record = record_names_find(table.extras.records_by_name, name, std::strlen(name));
    if (record < 0 || static_cast<uint64_t>(record) >= load.foods.size()) return unknown_food();
    return load.foods[static_cast<size_t>(record)];
}

std::string food_plain_name(FoodTable& table, const char* name) {
    const SideFood& food = food_extras_named(table, name);
    if (!food.plain_name.empty()) return food.plain_name;
    return spelt_out_name(words_file, name ? name : "");
}

std::string food_extras_refusal(FoodTable& table) {
    bring_up_to_date(table);
    FoodExtras& extras = table.extras;
    if (extras.load.state != side_file_refused || extras.refusal_reported) return {};
    extras.refusal_reported = true;
    return side_file_fault_text(extras.load);
}
