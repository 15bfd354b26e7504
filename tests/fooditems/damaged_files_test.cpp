// Damaged index and table files: lookups and reads stay within their buffers and find only whole records.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "support/workdir.h"

namespace {

// Feeds the item lookup with index files of random entries beside a sound table of three foods.
// Each round writes both files, opens them, looks up known and random names, and accepts only
// whole records or nothing. The random bytes here serve as keys, as names and as a broken tail of
// the index.
std::string random_bytes(std::mt19937& random, size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

TEST(DamagedFiles, LookupsOverRandomFilesFindOnlyWholeMatchingRecords) {
    // The fixed seed makes every run use the same files and names, so a failure can be repeated.
    std::mt19937 random(11);
    int found_any = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        forget_index();
        ASSERT_FALSE(make_work_dir().empty());
        // Random entries, most of them naming records beyond the table of 3 records: the index is made again.
        std::string table = item_table(item_records({"Apple", "Banana", "Carrot"}, 0));
        ASSERT_TRUE(write_file("items.asc", table));
        // Entries of real and random keys naming records 0-5: 3 is cut short, 4 and 5 lie beyond the end.
        std::string index;
        const char* keys[] = {"Appl", "Bana", "Carr", "~~~~"};
        int entries = static_cast<int>(random() % 3100);
        for (int i = 0; i < entries; ++i) {
            std::string key = random() % 2 ? std::string(keys[random() % 4]) : random_bytes(random, 4);
            index += index_bytes({{key, static_cast<uint16_t>(random() % 6)}});
        }
        // An entry takes six bytes, four of key and two of record number, so up to five extra
        // bytes leave an incomplete entry at the end.
        index += random_bytes(random, random() % 6);
        ASSERT_TRUE(write_file("itemsptr.dat", index));
        ASSERT_EQ(open_item_file(), 0);
        for (int probe = 0; probe < 50; ++probe) {
            const char* known[] = {"apple", "Ban", "CARROT", "Carrots", "B"};
            std::string name = random() % 2 ? std::string(known[random() % 5]) : random_bytes(random, 1 + random() % 6);
            // The lookup gets a C string, which ends at the first zero byte. Without this,
            // name.size() below could count more characters than the lookup saw.
            for (char& c : name)
                if (c == '\0') c = 'A';
            int16_t position = index_lookup(name.c_str());
            ASSERT_GE(position, -1);
            // A position equal to index_count is allowed: it lies just past the last entry, and
            // the calls below must cope with it.
            ASSERT_LE(position, index_count);
            if (position >= 0 && find_item(name.c_str(), position) == 0) {
                const std::string found = current_item.name;
                ASSERT_TRUE(found == "Apple              " || found == "Banana             " ||
                            found == "Carrot             ")
                    << found;
                ASSERT_TRUE(item_text_equal(current_item.name, name.c_str(), static_cast<int>(name.size())));
                ++found_any;
            }
            // Room for a name padded to 19 characters and its closing zero. The position may be -1
            // or name no whole record, and an empty name is then accepted.
            char buffer[20];
            read_item_name(buffer, position);
            const std::string shown = buffer;
            ASSERT_TRUE(shown.empty() || shown == "Apple              " || shown == "Banana             " ||
                        shown == "Carrot             ")
                << shown;
        }
        // Every name found is that of a whole record.
        for (const char* name : {"Apple", "Banana", "Carrot"}) {
            int16_t position = index_lookup(name);
            if (position >= 0 && find_item(name, position) == 0) {
                EXPECT_EQ(std::string(current_item.name).substr(0, std::string(name).size()), name);
            }
        }
        // The position goes up to 2999 and may lie beyond the entries. No result is checked; the
        // call only has to get through.
        reposition_index_entry(static_cast<int16_t>(random() % 3000), "~~~~");
    }
    // Without this the test would pass even if no lookup ever found a food.
    EXPECT_GT(found_any, 0);
}

}  // namespace
