// The index rebuild: read the keys of items.asc, sort the foods' keys, write one entry per record.
#include "tools/reindex/reindex.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/index_entry.h"
#include "fooditems/item_index.h"
#include "platform/dos_files.h"
#include "tools/console_dialog.h"
#include "tools/record_lines.h"

namespace {

ReindexEntry key_table[reindex_capacity];

void say(const char* text) { dialog_say(text); }

// The four key characters, letters a-z taken as A-Z, as one number: the first character highest.
uint32_t key_folded(const char* key) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | item_case_fold(key[i]);
    return value;
}

enum ReadResult { read_done, read_no_file, read_too_many };

// Reads the four key characters of every line; CR and LF met before the fourth are skipped.
ReadResult read_keys(int& count) {
    count = 0;
    FILE* file = dos_open(item_file_name, "r+");
    if (!file) {
        say("Can't open item file\n");
        return read_no_file;
    }
    ReadResult result = read_done;
    for (int record = 0;; ++record) {
        std::printf("\r%d", record);
        char key[item_key_length];
        if (read_record_start(file, key, item_key_length) != 0) break;
        if (count == reindex_capacity) {
            result = read_too_many;
            break;
        }
        std::memcpy(key_table[count].key, key, item_key_length);
        key_table[count].record = static_cast<uint16_t>(record);
        ++count;
        if (std::feof(file)) break;
    }
    std::fclose(file);
    return result;
}

}  // namespace

int reindex_sorted_count(const ReindexEntry* entries, int count) {
    say("\nAnalyzing...\n");
    for (int position = count - 1; position >= 1; --position) {
        std::printf("\r%d  ", position);
        if (std::memcmp(entries[position].key, item_free_key, 4) != 0) return position + 1;
    }
    return 0;
}

void reindex_sort(ReindexEntry* entries, int count) {
    say("\nSorting...\n");
    // Each outer step brings the first of the smallest keys left to position i and moves the
    // entries it passed one place on, so entries of equal keys keep their file order. The keys
    // are folded once into numbers that order as index_key_compare orders keys.
    static uint32_t keys[reindex_capacity];
    for (int i = 0; i < count; ++i) keys[i] = key_folded(entries[i].key);
    for (int i = 0; i + 1 < count; ++i) {
        std::printf("\r%d", i);
        int smallest = i;
        for (int j = i + 1; j < count; ++j)
            if (keys[j] < keys[smallest]) smallest = j;
        if (smallest == i) continue;
        ReindexEntry entry = entries[smallest];
        uint32_t key = keys[smallest];
        std::memmove(entries + i + 1, entries + i, static_cast<size_t>(smallest - i) * sizeof *entries);
        std::memmove(keys + i + 1, keys + i, static_cast<size_t>(smallest - i) * sizeof *keys);
        entries[i] = entry;
        keys[i] = key;
    }
}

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

    int count = 0;
    ReadResult read = read_keys(count);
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
    for (int i = 0; i < count; ++i) {
        uint8_t entry[index_entry_bytes];
        encode_index_entry(key_table[i].key, key_table[i].record, entry);
        dos_safe_write(&index, entry, sizeof entry);
        std::printf("\r%d", i + 1);
    }
    if (dos_safe_commit(&index) != 0) say("\n\nCan't write new index (itemsptr.dat) ...");
    dialog_all_done();
}
