// The index rebuild: read the keys of items.asc, sort the foods' keys, write one entry per record.
#include "tools/reindex/reindex.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_index.h"
#include "platform/console.h"
#include "platform/dos_files.h"

namespace {

constexpr int key_escape = 27;

ReindexEntry key_table[reindex_capacity];

void say(const char* text) { std::fputs(text, stdout); }

int read_key() {
    std::fflush(stdout);
    return console_read_key();
}

// The four key characters, letters a-z taken as A-Z, as one number: the first character highest.
uint32_t key_folded(const char* key) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        unsigned char c = static_cast<unsigned char>(key[i]);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        value = (value << 8) | c;
    }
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
        char key[4];
        int have = 0;
        int c = 0;
        while (have < 4 && (c = getc_unlocked(file)) != EOF)
            if (c != '\r' && c != '\n') key[have++] = static_cast<char>(c);
        if (have < 4) break;
        if (count == reindex_capacity) {
            result = read_too_many;
            break;
        }
        std::memcpy(key_table[count].key, key, 4);
        key_table[count].record = static_cast<uint16_t>(record);
        ++count;
        while ((c = getc_unlocked(file)) != EOF && c != '\r' && c != '\n') {
        }
        if (c == EOF) break;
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
    say("Press the  ESC  key to quit, any other key to continue...\n");
    if (read_key() == key_escape) {
        say("\n\n NOT Run \n");
        say("\n\nAlldone...");
        return;
    }
    say("\n\n\nPress Any Key when FOOD ITEM TABLE is in default drive\n");
    read_key();
    say("\nReading FIT record:\n");

    int count = 0;
    ReadResult read = read_keys(count);
    if (read == read_too_many) {
        std::printf("\n\nThe FOOD ITEM TABLE has more than %d records; the INDEX was not changed.\n",
                    reindex_capacity);
        count = 0;
    }
    if (count <= 0) {
        say("\n\n NOT Run \n");
        say("\n\nAlldone...");
        return;
    }

    // The new index replaces the old one only when it is written whole.
    DosSafeFile index;
    if (dos_safe_create(index_file_name, &index) != 0) {
        say("Can't open new index (itemsptr.dat) ...");
        say("\n\nAlldone...");
        return;
    }
    int sorted = reindex_sorted_count(key_table, count);
    reindex_sort(key_table, sorted);

    say("\n\nWriting index record:\n");
    for (int i = 0; i < count; ++i) {
        unsigned char entry[index_entry_bytes];
        std::memcpy(entry, key_table[i].key, 4);
        entry[4] = static_cast<unsigned char>(key_table[i].record & 0xFF);
        entry[5] = static_cast<unsigned char>(key_table[i].record >> 8);
        dos_safe_write(&index, entry, sizeof entry);
        std::printf("\r%d", i + 1);
    }
    if (dos_safe_commit(&index) != 0) say("\n\nCan't write new index (itemsptr.dat) ...");
    say("\n\nAlldone...");
}
