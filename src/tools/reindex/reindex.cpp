// The index rebuild: read the keys of items.asc, sort the foods' keys, write one entry per record.
#include "tools/reindex/reindex.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/index_entry.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "fooditems/table_lock.h"
#include "platform/dos_files.h"
#include "tools/console_dialog.h"

namespace {

ReindexEntry key_table[reindex_capacity];

void say(const char* text) { dialog_say(text); }

const ItemMessages reindex_messages = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     "\n\nWaiting for another program to finish with the FOOD ITEM TABLE...\n",
     "\n\nThe FOOD ITEM TABLE is still in use by another program.\n"},
    dialog_say,
};

// The four key characters, letters a-z taken as A-Z, as one number: the first character highest.
uint32_t key_folded(const char* key) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | item_case_fold(key[i]);
    return value;
}

enum ReadResult { read_done, read_no_file, read_too_many };

bool line_end(char c) { return c == '\r' || c == '\n'; }

// Reads the four key characters of every line of the table's bytes; CR and LF met before the fourth
// are skipped. A last line cut short, without a line end and fewer than 100 characters, is no record.
ReadResult read_keys(const std::vector<char>& bytes, int& count) {
    count = 0;
    const size_t size = bytes.size();
    size_t at = 0;
    for (int record = 0;; ++record) {
        dialog_counter(record);
        char key[item_key_length];
        int have = 0;
        size_t line_start = size;
        while (have < item_key_length && at < size) {
            char c = bytes[at++];
            if (line_end(c)) continue;
            if (have == 0) line_start = at - 1;
            key[have++] = c;
        }
        if (have < item_key_length) break;
        while (at < size && !line_end(bytes[at])) ++at;
        bool last = at >= size;
        if (last && at - line_start < static_cast<size_t>(item_record_length)) break;
        ++at;  // the CR or LF that ends the line
        if (count == reindex_capacity) return read_too_many;
        std::memcpy(key_table[count].key, key, item_key_length);
        key_table[count].record = static_cast<uint16_t>(record);
        ++count;
        if (last) break;
    }
    return read_done;
}

// Reads the whole of items.asc; false (after the message) when it cannot be opened.
bool read_table(std::vector<char>& bytes) {
    FILE* file = dos_open_data(item_file_name, "r+");
    if (!file) {
        say("Can't open item file\n");
        return false;
    }
    bytes.clear();
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    return true;
}

}  // namespace

int reindex_sorted_count(const ReindexEntry* entries, int count) {
    say("\nAnalyzing...\n");
    for (int position = count - 1; position >= 1; --position) {
        dialog_counter(position, "  ");
        if (std::memcmp(entries[position].key, item_free_key, 4) != 0) return position + 1;
    }
    return 0;
}

void reindex_sort(ReindexEntry* entries, int count) {
    say("\nSorting...\n");
    for (int i = 0; i + 1 < count; ++i) dialog_counter(i);
    // Each key folded into a number that orders as index_key_compare orders keys, with the entry's
    // position below it: sorted, entries of equal keys keep their file order.
    static uint64_t keys[reindex_capacity];
    static ReindexEntry sorted[reindex_capacity];
    for (int i = 0; i < count; ++i)
        keys[i] = static_cast<uint64_t>(key_folded(entries[i].key)) << 16 | static_cast<uint64_t>(i);
    std::sort(keys, keys + count);
    for (int i = 0; i < count; ++i) sorted[i] = entries[keys[i] & 0xFFFF];
    std::copy(sorted, sorted + count, entries);
}

namespace {

void reindex_write(ReadResult read, int count) {
    if (read == read_too_many) {
        std::printf("\n\nThe FOOD ITEM TABLE has more than %d records; the INDEX was not changed.\n",
                    reindex_capacity);
        count = 0;
    }
    if (count <= 0) {
        dialog_not_run();
        return;
    }

    // The new index replaces the old one only when it is written whole.
    DosSafeFile index;
    if (dos_safe_create(index_file_name, &index) != 0) {
        say("Can't open new index (itemsptr.dat) ...");
        dialog_all_done();
        return;
    }
    int sorted = reindex_sorted_count(key_table, count);
    reindex_sort(key_table, sorted);

    say("\n\nWriting index record:\n");
    static uint8_t bytes[reindex_capacity * index_entry_bytes];
    for (int i = 0; i < count; ++i) {
        encode_index_entry(key_table[i].key, key_table[i].record, bytes + i * index_entry_bytes);
        dialog_counter(i + 1);
    }
    dos_safe_write(&index, bytes, static_cast<size_t>(count) * index_entry_bytes);
    if (dos_safe_commit(&index) != 0) say("\n\nCan't write new index (itemsptr.dat) ...");
    dialog_all_done();
}

}  // namespace

void reindex_run() {
    say("\n\n\nThis program will re-make the INDEX to the \n");
    say("FOOD ITEM TABLE.  It won't hurt to run it but it can\n");
    say("take from 3 to 30 minutes depending on the drive type\n");
    say("and number of items you've added.  It is not necessary\n");
    say("to run it unless the INDEX is corrupted.\n\n");
    say(dialog_continue_prompt);
    if (dialog_quit_on_escape()) return;
    say("\n\n\nPress Any Key when FOOD ITEM TABLE is in default drive\n");
    dialog_key();
    say("\nReading FIT record:\n");

    // The lock is held from the reading of the table to the new index in place.
    item_messages = &reindex_messages;
    TableLock lock = table_lock();
    if (lock == table_lock_busy) {
        dialog_not_run();
        return;
    }
    int count = 0;
    std::vector<char> table;
    ReadResult read = read_table(table) ? read_keys(table, count) : read_no_file;
    reindex_write(read, count);
    if (lock == table_lock_held) table_unlock();
}
