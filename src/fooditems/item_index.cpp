// The item index: loading itemsptr.dat, the key lookup, keeping entries sorted, and writing it back.
#include "fooditems/item_index.h"

#include <algorithm>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/food_table.h"
#include "fooditems/index_check.h"
#include "fooditems/item_messages.h"
#include "fooditems/item_record.h"
#include "fooditems/item_table.h"
#include "fooditems/table_journal.h"
#include "platform/dos_files.h"


namespace {

int text_key_length(const char* text) {
    size_t length = std::strlen(text);
    if (length > 4) return 4;
    return length < 1 ? 1 : static_cast<int>(length);
}

// The first position whose key is not below the first `length` characters of `name`, or
// index_count + 1; in an index in order, found by halving.
int first_not_below(const ItemIndex& index, const char* name, int length) {
    if (index.in_order) {
        int low = 0;
        int high = index.count + 1;
        while (low < high) {
            int middle = low + (high - low) / 2;
            if (index_key_compare(index.keys[middle], name, length) < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }
    for (int i = 0; i <= index.count; ++i)
        if (index_key_compare(index.keys[i], name, length) >= 0) return i;
    return index.count + 1;
}

// Whether the keys at `a` and `b` stand in order.
bool keys_in_order(const ItemIndex& index, int a, int b) {
    return index_key_compare(index.keys[a], index.keys[b], 4) <= 0;
}

// The position before the first key not below `name`, as the lookup finds it in the index as it is.
int16_t index_scan(const ItemIndex& index, const char* name) {
    int length = text_key_length(name);
    int i = first_not_below(index, name, length);
    if (i <= index.count) {
        int order = index_key_compare(index.keys[i], name, length);
        if (i == 0) return order == 0 ? 0 : -1;
        return static_cast<int16_t>(i - 1);
    }
    return -1;
}

}  // namespace

int index_key_compare(const char* key, const char* text, int length) {
    for (int i = 0; i < length; ++i) {
        uint8_t a = item_case_fold(key[i]);
        uint8_t b = item_case_fold(text[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

bool item_text_equal(const char* a, const char* b, int length) { return index_key_compare(a, b, length) == 0; }

bool item_names_equal(const char* a, const char* b) {
    size_t length = std::strlen(a);
    return length == std::strlen(b) && item_text_equal(a, b, static_cast<int>(length));
}

int index_read_file(ItemIndex& index, const std::vector<char>* table, DiskStamp* stamp) {
    FILE* file = dos_open_data(index_file_name, "rb");
    if (!file) {
        item_report(item_message_cant_open_index_lookup);
        return -1;
    }
    // One read of the whole file; a last entry cut short by the end of the file is left out.
    std::vector<uint8_t> bytes(static_cast<size_t>(index_capacity) * index_entry_bytes);
    size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    if (stamp) *stamp = file_stamp(fileno(file));
    std::fclose(file);
    int entries = static_cast<int>(got / index_entry_bytes);
    for (int i = 0; i < entries; ++i)
        decode_index_entry(bytes.data() + i * index_entry_bytes, index.keys[i], index.records[i]);
    index.file_entries = entries;
    index.file_behind = false;
    if (table) {
        // A file of more entries than the table has records carries the rest as six 0 bytes each: no entries.
        static const uint8_t padding[index_entry_bytes] = {};
        int records = static_cast<int>(std::min<size_t>(table->size() / item_line_length, index_capacity));
        while (entries > records &&
               std::memcmp(bytes.data() + (entries - 1) * index_entry_bytes, padding, index_entry_bytes) == 0)
            --entries;
    }
    // A table of more records than the index holds is indexed, and found, in its first 5000.
    size_t indexed = table ? std::min(table->size(), static_cast<size_t>(index_capacity) * item_line_length) : 0;
    if (table && indexed < table->size())
        item_report_count(item_message_table_over_index, static_cast<long>(table->size() / item_line_length));
    if (table && !index_in_step(index.keys, index.records, entries, table->data(), indexed)) {
        entries = index_from_table(table->data(), indexed, index.keys, index.records, index_capacity);
        // The file is behind until the next change of the table writes the index made here.
        index.file_behind = true;
        item_report(item_message_index_rebuilt);
    }
    index.count = static_cast<int16_t>(entries - 1);
    index.loaded = true;
    index.in_order = true;
    for (int i = 1; i < entries && index.in_order; ++i) index.in_order = keys_in_order(index, i - 1, i);
    return 0;
}

int load_index(FoodTable& food) {
    table_journal_recover_if_idle();
    std::vector<char> table;
    DiskStamp table_stamp;
    ItemTableOpen read = item_table_read(item_file_name, table, &table_stamp);
    if (read == item_table_not_found) return index_read_file(food.index, nullptr);  // nothing to check it against
    if (read != item_table_opened) {
        item_report(item_message_cant_open_item_file);
        return -1;
    }
    if (!item_table_reported_whole(table)) return -1;
    if (index_read_file(food.index, &table, &food.index_stamp) != 0) return -1;
    // Kept, with its stamp, for the next change: it reads the table again only when the file differs.
    food.bytes = std::move(table);
    food.table_stamp = table_stamp;
    return 0;
}

int16_t index_lookup(const ItemIndex& index, const char* name) { return index_scan(index, name); }

int load_index() { return load_index(food_table); }

int16_t index_lookup(FoodTable& food, const char* name) {
    if (food.index.count == 0 && load_index(food) != 0) return -1;
    return index_scan(food.index, name);
}

int16_t index_lookup(const char* name) { return index_lookup(food_table, name); }

void reposition_index_entry(ItemIndex& index, int16_t position, const char* key) {
    if (position < 0 || position > index.count) return;
    char moved_key[5] = {};
    for (int i = 0; i < 4 && key[i] != '\0'; ++i) moved_key[i] = key[i];
    uint16_t moved_record = index.records[position];

    // The place comes from the lookup of the new key over the index as it stands.
    int16_t place;
    int16_t before = index_scan(index, moved_key);
    if (before >= 0)
        place = position > before ? static_cast<int16_t>(before + 1) : before;
    else if (index.count >= 0 && index_key_compare(index.keys[0], moved_key, 4) > 0)
        place = 0;
    else
        place = index.count;

    if (place > position) {
        std::memmove(index.keys[position], index.keys[position + 1], static_cast<size_t>(place - position) * 4);
        std::memmove(&index.records[position], &index.records[position + 1],
                     static_cast<size_t>(place - position) * sizeof index.records[0]);
    } else if (place < position) {
        std::memmove(index.keys[place + 1], index.keys[place], static_cast<size_t>(position - place) * 4);
        std::memmove(&index.records[place + 1], &index.records[place],
                     static_cast<size_t>(position - place) * sizeof index.records[0]);
    }
    std::memcpy(index.keys[place], moved_key, 4);
    index.records[place] = moved_record;
    // Placed as the lookup places it, an entry keeps an index in order; a key of fewer than four
    // characters might not, and is checked.
    if (index.in_order && ((place > 0 && !keys_in_order(index, place - 1, place)) ||
                           (place < index.count && !keys_in_order(index, place, place + 1))))
        index.in_order = false;
}

void reposition_index_entry(int16_t position, const char* key) {
    reposition_index_entry(food_table.index, position, key);
}

int16_t index_first_free(const ItemIndex& index) {
    if (index.loaded && index.in_order) {
        // Free entries stand together: the first of them is the first key not below the free key.
        int i = first_not_below(index, item_free_key, 4);
        return i <= index.count && std::memcmp(index.keys[i], item_free_key, 4) == 0 ? static_cast<int16_t>(i) : -1;
    }
    return index_next_free(index, 0);
}

int16_t index_first_free() { return index_first_free(food_table.index); }

int16_t index_next_free(const ItemIndex& index, int16_t position) {
    if (!index.loaded || position < 0) return -1;
    for (int i = position; i <= index.count; ++i)
        if (std::memcmp(index.keys[i], item_free_key, 4) == 0) return static_cast<int16_t>(i);
    return -1;
}

int16_t index_next_free(int16_t position) { return index_next_free(food_table.index, position); }

int16_t index_position_of_record(const ItemIndex& index, uint16_t record) {
    for (int i = 0; i <= index.count; ++i)
        if (index.records[i] == record) return static_cast<int16_t>(i);
    return -1;
}

int16_t index_position_of_record(uint16_t record) { return index_position_of_record(food_table.index, record); }

int16_t index_first_not_below(const ItemIndex& index, const char* text) {
    return static_cast<int16_t>(first_not_below(index, text, text_key_length(text)));
}

int16_t index_first_not_below(const char* text) { return index_first_not_below(food_table.index, text); }

std::vector<uint8_t> index_file_bytes(const ItemIndex& index) {
    int entries = index.count + 1;
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(entries, index.file_entries)) * index_entry_bytes, 0);
    for (int i = 0; i < entries; ++i)
        encode_index_entry(index.keys[i], index.records[i], bytes.data() + i * index_entry_bytes);
    return bytes;
}

namespace {

int read_from_file(const void* source, uint16_t record, char* text) {
    return read_item_record(static_cast<FILE*>(const_cast<void*>(source)), record, text);
}

}  // namespace

int16_t index_search(FILE* file, const char* text, int length, int16_t position, char* record_text) {
    return index_search_with(food_table.index, read_from_file, file, text, length, position, record_text);
}

int16_t index_search_with(ItemRecordReader read, const void* source, const char* text, int length, int16_t position,
                          char* record_text) {
    return index_search_with(food_table.index, read, source, text, length, position, record_text);
}

int16_t index_search_with(const ItemIndex& index, ItemRecordReader read, const void* source, const char* text,
                          int length, int16_t position, char* record_text) {
    if (position < 0) return -1;
    int key_length = length < 4 ? (length < 1 ? 1 : length) : 4;
    while (position <= index.count) {
        if (read(source, index.records[position], record_text) == 0 && item_text_equal(record_text, text, length))
            return position;
        if (position >= index.count) return -1;
        if (index_key_compare(index.keys[position + 1], text, key_length) > 0) return -1;
        ++position;
    }
    record_text[0] = '\0';
    return -1;
}
