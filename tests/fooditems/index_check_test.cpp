// The index held against its table, and the index made from the table: the sort orders keys exactly as the
// lookup compares them and keeps equal keys in file order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fooditems/index_check.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"

namespace {

struct ReindexEntry {
    char key[4];
    uint16_t record;
};

// The sort over entries as keys and records apart, as the index holds them.
void reindex_sort(ReindexEntry* entries, int count) {
    std::vector<char> keys(static_cast<size_t>(count) * 4);
    std::vector<uint16_t> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::memcpy(&keys[static_cast<size_t>(i) * 4], entries[i].key, 4);
        records[static_cast<size_t>(i)] = entries[i].record;
    }
    index_sort(reinterpret_cast<char(*)[4]>(keys.data()), records.data(), count);
    for (int i = 0; i < count; ++i) {
        std::memcpy(entries[i].key, &keys[static_cast<size_t>(i) * 4], 4);
        entries[i].record = records[static_cast<size_t>(i)];
    }
}

TEST(IndexSort, OrdersAsTheLookupCompares) {
    // Bytes around the case fold and the tilde: lower and upper letters, the characters between them,
    // the tilde and what lies above it in code page 437.
    const std::string alphabet = std::string("aAzZ`{@[~ 09") + "\x7f\x80\xe1\xff";
    std::mt19937 random(7);
    std::vector<ReindexEntry> entries(400);
    for (size_t i = 0; i < entries.size(); ++i) {
        for (char& c : entries[i].key) c = alphabet[random() % alphabet.size()];
        // Every other key repeats an earlier one, its letters in either case: runs of equal keys.
        if (i % 2 == 1) {
            std::memcpy(entries[i].key, entries[random() % i].key, 4);
            for (char& c : entries[i].key) {
                if (random() % 2 == 0 && std::isalpha(static_cast<unsigned char>(c))) c = static_cast<char>(c ^ 0x20);
            }
        }
        entries[i].record = static_cast<uint16_t>(i);
    }
    std::vector<ReindexEntry> sorted = entries;
    reindex_sort(sorted.data(), static_cast<int>(sorted.size()));

    std::vector<bool> seen(entries.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        const ReindexEntry& entry = sorted[i];
        ASSERT_EQ(std::memcmp(entry.key, entries[entry.record].key, 4), 0);  // whole entries move
        seen[entry.record] = true;
        if (i > 0) {
            int order = index_key_compare(sorted[i - 1].key, entry.key, 4);
            ASSERT_LE(order, 0) << i;
            if (order == 0) {
                ASSERT_LT(sorted[i - 1].record, entry.record) << "equal keys out of file order at " << i;
            }
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(entries.size()));
}

TEST(IndexSort, SortedCountStopsAtTheLastFood) {
    struct Case {
        std::vector<std::string> keys;
        int sorted;
    };
    const Case cases[] = {
        {{"Appl", "Bana", "~~~~", "~~~~"}, 2},
        {{"Appl", "~~~~", "Carr", "~~~~"}, 3},
        {{"Zucc", "~~~~", "~~~~"}, 0},  // position 0 is never looked at
        {{"~~~~", "~~~~"}, 0},
        {{"Appl"}, 0},
        {{"Appl", "Bana"}, 2},
        {{"~~~~", "Bana"}, 2},
    };
    for (const Case& c : cases) {
        std::vector<char> keys;
        for (const std::string& key : c.keys) keys.insert(keys.end(), key.begin(), key.begin() + 4);
        EXPECT_EQ(index_sorted_count(reinterpret_cast<const char(*)[4]>(keys.data()), static_cast<int32_t>(c.keys.size())),
                  c.sorted)
            << c.keys[0];
    }
}

TEST(IndexInStep, EveryRecordOnceUnderItsKeyInOrder) {
    const std::string table = item_table(item_records({"Apple", "Banana"}, 1));
    using Entries = std::vector<std::pair<std::string, uint16_t>>;
    struct Case {
        const char* what;
        Entries entries;
        bool in_step;
    };
    const Case cases[] = {
        {"in step", {{"Appl", 0}, {"Bana", 1}, {"~~~~", 2}}, true},
        {"keys in another case", {{"APPL", 0}, {"bana", 1}, {"~~~~", 2}}, true},
        {"a record left out", {{"Appl", 0}, {"Bana", 1}}, false},
        {"a record named twice", {{"Appl", 0}, {"Appl", 0}, {"~~~~", 2}}, false},
        {"a key not its record's", {{"Appl", 0}, {"Bana", 2}, {"~~~~", 1}}, false},
        {"keys out of order", {{"Bana", 1}, {"Appl", 0}, {"~~~~", 2}}, false},
        {"a record past the end", {{"Appl", 0}, {"Bana", 1}, {"~~~~", 9}}, false},
        {"six 0 bytes an entry", {{std::string(4, '\0'), 0}, {std::string(4, '\0'), 0}, {std::string(4, '\0'), 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char keys[3][4];
        uint16_t records[3];
        for (size_t i = 0; i < c.entries.size(); ++i) {
            std::memcpy(keys[i], c.entries[i].first.data(), 4);
            records[i] = c.entries[i].second;
        }
        EXPECT_EQ(index_in_step(keys, records, static_cast<int32_t>(c.entries.size()), table.data(), table.size()),
                  c.in_step);
    }
    // Made again from the table, any of them is in step.
    char keys[3][4];
    uint16_t records[3];
    ASSERT_EQ(index_from_table(table.data(), table.size(), keys, records, 3), 3);
    EXPECT_TRUE(index_in_step(keys, records, 3, table.data(), table.size()));
}

}  // namespace
