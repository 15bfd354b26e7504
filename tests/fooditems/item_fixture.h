// Small food item tables for tests: records in the fixed columns of items.asc and index files.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_reset.h"
#include "support/workdir.h"

// Puts `text` into `record` from `column` on.
inline void item_place(std::string& record, int column, const std::string& text) {
    record.replace(static_cast<size_t>(column), text.size(), text);
}

// A record of 100 characters: `name` in columns 0-19 and a cup of milk's values in the other fields.
inline std::string item_record(const std::string& name) {
    std::string record(item_record_length, ' ');
    item_place(record, item_column_name, name.substr(0, item_width_name));
    item_place(record, item_column_typical_serving, "1");
    item_place(record, item_column_measure, "cup");
    item_place(record, item_column_grams, " 245");
    item_place(record, item_column_calories, " 150");
    item_place(record, item_column_protein, " 8.1");
    item_place(record, item_column_fat, " 8.1");
    item_place(record, item_column_carbohydrate, "11.4");
    item_place(record, item_column_eu, " 1.0");
    item_place(record, item_column_primary_eu, "MI");
    return record;
}

// A table's bytes: every record followed by CR LF.
inline std::string item_table(const std::vector<std::string>& records) {
    std::string table;
    for (const std::string& record : records) table += record + "\r\n";
    return table;
}

// Records named `names`, then `free_records` free records.
inline std::vector<std::string> item_records(const std::vector<std::string>& names, int free_records) {
    std::vector<std::string> records;
    for (const std::string& name : names) records.push_back(item_record(name));
    for (int i = 0; i < free_records; ++i) records.push_back(item_record("~~~~"));
    return records;
}

// The bytes of an index file of (key, record number) entries.
inline std::string index_bytes(const std::vector<std::pair<std::string, uint16_t>>& entries) {
    std::string bytes;
    for (const auto& entry : entries) {
        std::string key = entry.first.substr(0, 4);
        key.resize(4, ' ');
        bytes += key;
        bytes += static_cast<char>(entry.second & 0xFF);
        bytes += static_cast<char>(entry.second >> 8);
    }
    return bytes;
}

// The index of records that already stand in sorted order: entry n is record n.
inline std::string index_in_record_order(const std::vector<std::string>& records) {
    std::vector<std::pair<std::string, uint16_t>> entries;
    for (size_t i = 0; i < records.size(); ++i) entries.emplace_back(records[i].substr(0, 4), static_cast<uint16_t>(i));
    return index_bytes(entries);
}

// The (key, record) entries of an index file's bytes.
inline std::vector<std::pair<std::string, uint16_t>> index_entries(const std::vector<unsigned char>& bytes) {
    std::vector<std::pair<std::string, uint16_t>> entries;
    for (size_t at = 0; at + 6 <= bytes.size(); at += 6)
        entries.emplace_back(std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4),
                             static_cast<uint16_t>(bytes[at + 4] | (bytes[at + 5] << 8)));
    return entries;
}

// A three-letter code for each number below 17576 ("AAA", "AAB", ...), in sorted order.
inline std::string item_code(int number) {
    std::string code(3, 'A');
    code[0] = static_cast<char>('A' + number / 676 % 26);
    code[1] = static_cast<char>('A' + number / 26 % 26);
    code[2] = static_cast<char>('A' + number % 26);
    return code;
}

// Forgets the index and the open table, so that a test starts as a fresh program would even when the
// tests of a program run in one process.
inline void forget_index() { item_tables_reset(); }

// A fresh working directory with items.asc of `records` and an index in record order, the table opened;
// false when any of it failed.
inline bool make_open_table(const std::vector<std::string>& records) {
    forget_index();
    return !make_work_dir().empty() && write_file("items.asc", item_table(records)) &&
           write_file("itemsptr.dat", index_in_record_order(records)) && open_item_file() == 0;
}

// A MealEntry's fields as one text, for comparing entries field by field.
inline std::string entry_fields(const MealEntry& entry) {
    std::string text = std::string(entry.name) + "|" + entry.measure + "|" + entry.typical_serving;
    text += "|" + std::to_string(entry.quantity) + "|" + std::to_string(entry.grams) + "|" +
            std::to_string(entry.calories);
    for (uint16_t eu : entry.eu) text += "|" + std::to_string(eu);
    text += "|" + std::to_string(entry.protein) + "|" + std::to_string(entry.fat) + "|" +
            std::to_string(entry.carbohydrate);
    return text;
}

// The shipped items.asc, itemsptr.dat and words.txt in the working directory, and the words read.
inline bool use_shipped_table_and_words() {
    for (const char* name : {"items.asc", "itemsptr.dat", "words.txt"})
        if (!copy_into_work_dir(shipped_file(name))) return false;
    return load_words_file() == words_file_read;
}
