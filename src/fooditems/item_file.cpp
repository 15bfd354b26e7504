// items.asc for the Menu and Recipe functions and document loading: open, search by name, read names.
#include "fooditems/item_file.h"

#include <cstring>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/food_table.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "fooditems/item_record.h"
#include "fooditems/item_table.h"
#include "fooditems/table_journal.h"
#include "fooditems/number_text.h"
#include "platform/dos_files.h"


namespace {

// A field copied out of the record as a text of its own.
void copy_field(const char* record_text, int column, int width, char* out) {
    std::memcpy(out, record_text + column, static_cast<size_t>(width));
    out[width] = '\0';
}

// A whole number as the grams column holds it: leading blanks, an optional sign, digits.
int16_t parse_whole(const char* text) {
    WholeNumber whole = read_whole_number(text);
    uint16_t value = static_cast<uint16_t>(whole.value);
    if (whole.negative) value = static_cast<uint16_t>(0u - value);
    return static_cast<int16_t>(value);
}

// Reads items.asc whole and checks it: 0, 1 when it could not be read, or -1 when it is not whole records
// (reported). A table found whole keeps its stamp in `table`, unless it was written while it was read.
int checked_read(FoodTable& table) {
    std::vector<char> records;
    DiskStamp stamp{};
    if (item_table_read(item_file_name, records, &stamp) != item_table_opened) return 1;
    if (!item_table_reported_whole(records)) return -1;
    if (file_stamps_equal(stamp, file_stamp_of(item_file_name))) table.checked_stamp = stamp;
    return 0;
}

// A record of the open table: from the bytes the program holds while they are what the file held when it
// was checked, else from the file.
int read_table_record(const void* source, uint16_t record, char* text) {
    const FoodTable& table = *static_cast<const FoodTable*>(source);
    if (table.records_from_image && !table.bytes.empty()) return item_table_record(&table.bytes, record, text);
    return read_item_record(table.file, record, text);
}

}  // namespace

void item_file_check_image(FoodTable& table) {
    table.records_from_image = table.file && !table.bytes.empty() &&
                               file_stamps_equal(file_stamp(fileno(table.file)), table.table_stamp);
}

int open_item_file(FoodTable& table) {
    close_item_file(table);
    table_journal_recover_if_idle();
    // Nothing is read as a food from a table that is not whole records: the line at fault is reported. A
    // table as it was when found whole, or as this program read or wrote it whole, is not read again.
    const int read = food_table_known_whole(table, file_stamp_of(item_file_name)) ? 0 : checked_read(table);
    if (read < 0) return -1;
    table.file = read == 0 ? dos_open_data(item_file_name, "r+") : nullptr;
    if (!table.file) {
        item_report(item_message_cant_open_item_file);
        return -1;
    }
    item_file_check_image(table);
    return 0;
}

int open_item_file() { return open_item_file(food_table); }

void close_item_file(FoodTable& table) {
    if (table.file) std::fclose(table.file);
    table.file = nullptr;
    table.records_from_image = false;
}

void close_item_file() { close_item_file(food_table); }

void item_record_to_entry(const char* record_text, MealEntry* entry) {
    char field[item_width_number_read + 1];
    copy_field(record_text, item_column_name, item_name_length, entry->name);
    entry->quantity = 0;
    copy_field(record_text, item_column_measure, static_cast<int>(sizeof entry->measure) - 1, entry->measure);
    copy_field(record_text, item_column_typical_serving, item_width_typical_serving, entry->typical_serving);
    copy_field(record_text, item_column_grams, item_width_number_read, field);
    entry->grams = parse_whole(field);
    copy_field(record_text, item_column_calories, item_width_number_read, field);
    // Read in 32 bits: the field holds up to 9999 calories, more than 16 bits of hundredths.
    int32_t calories = parse_number(field);
    entry->calories = calories > 0 ? static_cast<uint32_t>(calories) : 0u;
    for (int group = 0; group < 6; ++group) {
        copy_field(record_text, item_column_eu + 5 * group, item_width_number_read, field);
        entry->eu[group] = static_cast<uint16_t>(parse_short(field));
    }
    copy_field(record_text, item_column_protein, item_width_number_read, field);
    entry->protein = parse_number(field);
    copy_field(record_text, item_column_fat, item_width_number_read, field);
    entry->fat = parse_number(field);
    copy_field(record_text, item_column_carbohydrate, item_width_number_read, field);
    entry->carbohydrate = parse_number(field);
}

// The search of find_item in `table` into `food`: whether a record was found.
static bool search_food(const FoodTable& table, const char* name, int16_t position, MealEntry* food) {
    size_t length = std::strlen(name);
    // The record text holds columns 0-98: a longer name matches nothing.
    if (length >= static_cast<size_t>(item_record_length)) return false;
    char record_text[item_record_length + 1];
    if (index_search_with(table.index, read_table_record, &table, name, static_cast<int>(length), position,
                          record_text) < 0)
        return false;
    // A free record is no food, whatever was typed to reach it.
    if (std::memcmp(record_text, item_free_key, 4) == 0) return false;
    item_record_to_entry(record_text, food);
    return true;
}

std::optional<MealEntry> look_up_food(FoodTable& table, const char* name) {
    const char* at = name;
    while (*at == ' ') ++at;
    if (*at == '\0') return std::nullopt;
    int16_t position = index_lookup(table, name);
    MealEntry food;
    if (position == -1 || !search_food(table, name, position, &food)) return std::nullopt;
    return food;
}

std::optional<MealEntry> look_up_food(const char* name) { return look_up_food(food_table, name); }

std::optional<MealEntry> look_up_food_named(FoodTable& table, const char* name) {
    // The whole name field: the saved name and the blanks after it, so that no longer name matches.
    char field[item_name_length + 1];
    size_t length = std::strlen(name);
    while (length > 0 && name[length - 1] == ' ') --length;
    if (length == 0 || length > static_cast<size_t>(item_name_length)) return std::nullopt;
    std::memcpy(field, name, length);
    std::memset(field + length, ' ', static_cast<size_t>(item_name_length) - length);
    field[item_name_length] = '\0';
    int16_t position = index_lookup(table, field);
    MealEntry food;
    if (position == -1 || !search_food(table, field, position, &food)) return std::nullopt;
    return food;
}

std::optional<MealEntry> look_up_food_named(const char* name) { return look_up_food_named(food_table, name); }

int find_item(FoodTable& table, const char* name, int16_t position) {
    return search_food(table, name, position, &table.current) ? 0 : -1;
}

int find_item(const char* name, int16_t position) { return find_item(food_table, name, position); }

int read_item_name(const FoodTable& table, char* buffer, int16_t position) {
    buffer[0] = '\0';
    if (position < 0 || position >= index_capacity) return 0;
    char record_text[item_record_length + 1];
    if (read_table_record(&table, table.index.records[position], record_text) != 0) return 0;
    std::memcpy(buffer, record_text, static_cast<size_t>(item_name_length));
    buffer[item_name_length] = '\0';
    return 0;
}

int read_item_name(char* buffer, int16_t position) { return read_item_name(food_table, buffer, position); }
