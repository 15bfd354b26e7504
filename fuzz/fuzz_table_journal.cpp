// A journal of any bytes left beside the shipped table, finished or dropped by the next open: the table
// keeps its records whole and their number, no journal is left, and the index loaded is in step with it.
#include <cstdio>
#include <cstring>
#include <vector>

#include "fooditems/index_check.h"
#include "fooditems/item_index.h"
#include "fooditems/item_reset.h"
#include "fooditems/table_journal.h"
#include "fuzz_support.h"
#include "soak/data_file_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_work_dir();
    static const FileBytes table = fuzz_read("items.asc");
    static const FileBytes index = fuzz_read("itemsptr.dat");
    fuzz_write("items.asc", table.data(), table.size());
    fuzz_write("itemsptr.dat", index.data(), index.size());
    if (size > 0 && (data[0] & 1)) {
        // A whole journal: records from the input (two bytes of number, then 100 characters) over the table
        // as it is, the index as it was, so that finishing it is what is tried.
        TableJournal journal;
        journal.table_records = static_cast<uint32_t>(table.size() / 102);
        for (size_t at = 1; at + 102 <= size; at += 102) {
            const uint16_t record = static_cast<uint16_t>((data[at] | data[at + 1] << 8) % journal.table_records);
            const char* before = reinterpret_cast<const char*>(table.data()) + record * 102;
            journal.records.push_back(record);
            journal.before.push_back(table_journal_sum(before, 100));
            journal.before_texts.insert(journal.before_texts.end(), before, before + 100);
            journal.texts.insert(journal.texts.end(), data + at + 2, data + at + 102);
        }
        journal.index.assign(index.begin(), index.end());
        std::vector<uint8_t> bytes = table_journal_encode(journal);
        fuzz_write("items.jnl", bytes.data(), bytes.size());
    } else {
        fuzz_write("items.jnl", data, size);
    }
    item_tables_reset();
    fuzz_check(load_index() == 0, "the index not loaded after a journal");
    FileBytes after = fuzz_read("items.asc");
    fuzz_check(after.size() == table.size(), "records added to or removed from items.asc");
    fuzz_check(std::fopen("items.jnl", "rb") == nullptr, "a journal left behind");
    std::vector<char> bytes(after.begin(), after.end());
    fuzz_check(index_in_step(index_keys, index_records, index_count + 1, bytes.data(), bytes.size()),
               "the index loaded is out of step with items.asc");
    return 0;
}
