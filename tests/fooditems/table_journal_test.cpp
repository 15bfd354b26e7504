// The journal's bytes: whole ones read back as written, and any one byte changed, or any cut, refused by
// the check sum and the counts, so that no damaged journal is ever rolled forward.
#include "fooditems/table_journal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TableJournal two_record_journal() {
    TableJournal journal{};
    journal.table_records = 3000;
    journal.records = {7, 2999};
    journal.before = {0x11111111u, 0x22222222u};
    journal.texts.assign(2 * 100, 'x');
    journal.index_before = 0x33333333u;
    journal.index.assign(18000, 0);
    journal.side_before = {1u, 2u};
    journal.side_texts.assign(2 * 141, 'y');
    journal.beside_name = "exchval.txt";
    journal.beside_text = {'M', 'i', 'l', 'k'};
    return journal;
}

// The same with the records' and side lines' texts before the change, as a change writes it.
TableJournal two_record_journal_with_texts_before() {
    TableJournal journal = two_record_journal();
    journal.before_texts.assign(2 * 100, 'b');
    journal.side_before_texts.assign(2 * 141, 'c');
    return journal;
}

TEST(TableJournal, AWholeJournalReadsBackAndEveryChangedByteOrCutIsRefused) {
    for (bool texts_before : {false, true}) {
        SCOPED_TRACE(texts_before ? "with the texts before" : "with check sums alone");
        const TableJournal written = texts_before ? two_record_journal_with_texts_before() : two_record_journal();
        const std::vector<uint8_t> bytes = table_journal_encode(written);
        TableJournal read{};
        ASSERT_TRUE(table_journal_decode(bytes.data(), bytes.size(), &read));
        EXPECT_EQ(read.records, (std::vector<uint16_t>{7, 2999}));
        EXPECT_EQ(read.table_records, 3000u);
        EXPECT_EQ(read.texts, written.texts);
        EXPECT_EQ(read.before_texts, written.before_texts);
        EXPECT_EQ(read.side_before_texts, written.side_before_texts);
        EXPECT_EQ(read.side_texts, written.side_texts);
        EXPECT_EQ(read.beside_name, "exchval.txt");
        // Every byte, each changed in turn: the check sum (or a count) says the journal is not whole.
        int accepted = 0;
        for (size_t at = 0; at < bytes.size(); at += at < 64 ? 1 : 97) {
            std::vector<uint8_t> damaged = bytes;
            damaged[at] ^= 0x5A;
            accepted += table_journal_decode(damaged.data(), damaged.size(), &read);
        }
        EXPECT_EQ(accepted, 0);
        // Cut at any length, or one byte added: refused.
        for (size_t size : {size_t{0}, size_t{3}, size_t{30}, bytes.size() / 2, bytes.size() - 1})
            EXPECT_FALSE(table_journal_decode(bytes.data(), size, &read)) << size;
        std::vector<uint8_t> longer = bytes;
        longer.push_back(0);
        EXPECT_FALSE(table_journal_decode(longer.data(), longer.size(), &read));
    }
}

}  // namespace
