// One change of a food in the table, as the item editor makes it, for counting its system calls: the
// shipped table and index are copied into a temporary working directory, the table is opened and its index
// loaded, and then each change is made between marks that a trace shows as write(-1, "mark", 4). With
// "session", the changes are made as in korvale's item editor: the lock held around them, each answered
// before its syncs, which are made (and counted) after it.
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fooditems/food_item.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_record.h"
#include "fooditems/table_change.h"
#include "fooditems/table_lock.h"
#include "fooditems/unsettled_change.h"

namespace {

bool copy_file(const std::string& from, const char* to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to, "wb");
    bool ok = in && out;
    char buffer[65536];
    size_t got;
    while (ok && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) ok = std::fwrite(buffer, 1, got, out) == got;
    if (in) std::fclose(in);
    if (out) ok = std::fclose(out) == 0 && ok;
    return ok;
}

// Made as a system call of its own: a library wrapper may answer a bad descriptor without one. "mark"
// begins a change, "answer" is where korvale would show it, "ended" is after its last sync.
void mark(const char* text) { syscall(SYS_write, -1, text, std::strlen(text)); }

// Changes the calories of the food at index position `position`, its name and key as they were.
bool change_food(int16_t position, int round) {
    uint16_t record = index_records[position];
    char text[item_record_length + 1];
    if (read_item_record(item_file, record, text) != 0) return false;
    char calories[8];
    std::snprintf(calories, sizeof calories, "%4d", 100 + round % 100);
    std::memcpy(text + item_column_calories, calories, 4);
    TableChange change;
    if (table_change_begin(&change) != 0) return false;
    bool ok = table_change_put(&change, record, text) == 0 && table_change_commit(&change) == 0;
    table_change_end(&change);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATA_DIRECTORY [CHANGES [session]]\n", argv[0]);
        return 2;
    }
    int changes = argc > 2 ? std::atoi(argv[2]) : 3;
    const bool session = argc > 3 && std::strcmp(argv[3], "session") == 0;
    char directory[] = "/tmp/korvale-change-XXXXXX";
    if (!mkdtemp(directory) || chdir(directory) != 0) return 1;
    std::string data = argv[1];
    if (!copy_file(data + "/items.asc", "items.asc") || !copy_file(data + "/itemsptr.dat", "itemsptr.dat")) return 1;
    if (open_item_file() != 0 || index_lookup("A") < 0) return 1;
    if (session && (table_lock() != table_lock_held)) return 1;
    table_change_answer_first(session);
    bool ok = true;
    for (int round = 0; round < changes && ok; ++round) {
        mark("mark");
        ok = change_food(static_cast<int16_t>(10 + round), round);
        mark("answer");
        table_change_settle();
        mark("ended");
    }
    if (session) table_unlock();
    close_item_file();
    std::remove("items.asc");
    std::remove("itemsptr.dat");
    rmdir(directory);
    return ok ? 0 : 1;
}
