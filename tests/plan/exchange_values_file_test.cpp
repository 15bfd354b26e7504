// Tests exchval.txt: missing, shipped, written and damaged.
#include "plan/exchange_values_file.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "support/workdir.h"

namespace {

// Each test starts from make_work_dir, plants a state of the file there and checks the source,
// values, line and message that read_exchange_values_file returns. A read ends in one of three
// ways: built-in values when no file is there, the file's own values, or a refusal with a message.
// Saves are checked by reading back the bytes and the directory names.
TEST(ExchangeValuesFile, ADirectoryWithoutOneUsesTheOriginalValues) {
    make_work_dir();
    ExchangeValuesRead read = read_exchange_values_file();
    EXPECT_EQ(read.source, ExchangeValuesSource::built_in);
    EXPECT_TRUE(same_exchange_values(read.values, exchange_values_original));
    // Reading must not create the file: the directory is still empty afterwards.
    EXPECT_TRUE(directory_names().empty());
}

// Each shipped edition is its values as the program writes them, and reads back as them.
TEST(ExchangeValuesFile, TheShippedEditionsAreTheirValuesAsWritten) {
    for (const ExchangeEdition& edition : exchange_edition_list) {
        SCOPED_TRACE(edition.shipped_file);
        make_work_dir();
        ASSERT_EQ(save_exchange_values_file(edition.values), 0);
        std::vector<unsigned char> shipped = read_file(shipped_file(edition.shipped_file));
        ASSERT_FALSE(shipped.empty());
        EXPECT_EQ(read_file(exchange_values_file), shipped);

        // The shipped bytes now go in under an upper-case name and the file just saved is removed,
        // so the read below has to find EXCHVAL.TXT by ignoring letter case.
        ASSERT_TRUE(copy_into_work_dir(shipped_file(edition.shipped_file), "EXCHVAL.TXT"));
        std::remove(exchange_values_file);
        ExchangeValuesRead read = read_exchange_values_file();
        EXPECT_EQ(read.source, ExchangeValuesSource::file) << read.message;
        EXPECT_TRUE(same_exchange_values(read.values, edition.values));
    }
}

TEST(ExchangeValuesFile, ADamagedFileIsRefusedNamingTheLine) {
    make_work_dir();
    ASSERT_TRUE(write_file(exchange_values_file, "Milk 100 8 2 12\r\nVegetable 25 2 0 5\r\nFruit 60 0 0\r\n"));
    ExchangeValuesRead read = read_exchange_values_file();
    EXPECT_EQ(read.source, ExchangeValuesSource::refused);
    EXPECT_EQ(read.line, 3);
    EXPECT_STREQ(read.message, "exchval.txt line 3: Fruit needs kcal, protein, fat, carbohydrate");
    EXPECT_TRUE(same_exchange_values(read.values, exchange_values_original));

    // This text is refused for its length, so the message names no line.
    ASSERT_TRUE(write_file(exchange_values_file, std::string(5000, '#')));
    EXPECT_STREQ(read_exchange_values_file().message, "exchval.txt is too long for exchange values");
    EXPECT_EQ(read_exchange_values_file().source, ExchangeValuesSource::refused);
}

// Something that is not a file in its place is refused, never taken for no file.
TEST(ExchangeValuesFile, ADirectoryInItsPlaceIsRefused) {
    make_work_dir();
    ASSERT_EQ(mkdir(exchange_values_file, 0755), 0);
    ExchangeValuesRead read = read_exchange_values_file();
    EXPECT_EQ(read.source, ExchangeValuesSource::refused);
    EXPECT_STREQ(read.message, "exchval.txt cannot be read");
}

TEST(ExchangeValuesFile, AFailedSaveKeepsTheOldFile) {
    make_work_dir();
    ASSERT_EQ(save_exchange_values_file(exchange_values_current), 0);
    std::vector<unsigned char> before = read_file(exchange_values_file);
    dos_fault_inject(dos_fault_write);
    EXPECT_EQ(save_exchange_values_file(exchange_values_original), -1);
    EXPECT_EQ(read_file(exchange_values_file), before);
    // One name in the directory shows that the failed save leaves no temporary file behind.
    EXPECT_EQ(directory_names(), std::vector<std::string>{exchange_values_file});
}

}  // namespace
