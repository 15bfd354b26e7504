// The food table's exchange units made again under other exchange values, with the values file written in
// the same change: the shipped worked examples, and a kill at points spread over the change's steps.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/item_fixture.h"
#include "fooditems/table_journal.h"
#include "fooditems/table_kills.h"
#include "fooditems/table_rewrite.h"
#include "support/workdir.h"

namespace {

const char* const values_name = "exchval.txt";
const std::string values_text = "# today's values\r\nFruit 60 0 0 15\r\n";

void shipped_directory() {
    make_work_dir();
    forget_index();
    ASSERT_TRUE(copy_into_work_dir(shipped_file("items.asc"), "items.asc"));
    ASSERT_TRUE(copy_into_work_dir(shipped_file("itemsptr.dat"), "itemsptr.dat"));
    ASSERT_TRUE(copy_into_work_dir(shipped_file("itemsext.asc"), "itemsext.asc"));
}

int16_t rewrite_current(RewriteCount* count) {
    return table_rewrite_units(exchange_values_current, values_name, values_text.data(), values_text.size(),
                               {nullptr, nullptr}, count);
}

// The record of `name` (its first columns, up to the blanks after it) in the table's bytes.
std::string record_named(const std::vector<unsigned char>& table, const std::string& name) {
    std::string text(table.begin(), table.end());
    std::string padded = name + std::string(item_width_name - name.size(), ' ');
    size_t at = text.rfind("\n" + padded, std::string::npos);
    if (text.compare(0, padded.size(), padded) == 0) at = 0;
    else if (at != std::string::npos) ++at;
    return at == std::string::npos ? "" : text.substr(at, item_record_length);
}

// The units of `group` of the food `name` for `grams` of it, to one decimal as a portion is said.
std::string units_for_grams(const std::vector<unsigned char>& table, const std::string& name, int group,
                            float grams) {
    std::string record = record_named(table, name);
    if (record.empty()) return "no " + name;
    float per_measure = item_number_value(record.c_str() + item_column_eu + 5 * group, 4);
    float measure_grams = item_number_value(record.c_str() + item_column_grams, 4);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(per_measure * grams / measure_grams));
    return text;
}

TEST(TableRewrite, TheShippedWorkedExamplesUnderTodaysValues) {
    shipped_directory();
    const std::vector<unsigned char> before = read_file("items.asc");
    const std::vector<unsigned char> side = read_file("itemsext.asc");
    EXPECT_EQ(units_for_grams(before, "APPLES,RAW,W/SKIN", 2, 113.4f), "1.6");
    RewriteCount count{};
    ASSERT_EQ(rewrite_current(&count), 0);
    const std::vector<unsigned char> after = read_file("items.asc");
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(units_for_grams(after, "APPLES,RAW,W/SKIN", 2, 113.4f), "1.0");   // an apple of 4 oz
    EXPECT_EQ(units_for_grams(after, "ORANGE JUICE,RAW", 2, 248.0f / 2), "0.9");  // half a cup
    EXPECT_EQ(units_for_grams(after, "BREAD,WHL-WHT", 3, 28.0f), "0.8");          // a slice
    EXPECT_GT(count.changed, 1000);
    EXPECT_LE(count.changed + count.no_group, count.foods);
    // Only the units change: names, measures and values stay, and the side file keeps every row.
    for (size_t at = 0; at < after.size(); at += item_line_length) {
        ASSERT_EQ(std::memcmp(&after[at], &before[at], item_column_eu), 0) << at / item_line_length;
        ASSERT_EQ(std::memcmp(&after[at + item_column_primary_eu], &before[at + item_column_primary_eu], 7), 0);
    }
    EXPECT_EQ(read_file("itemsext.asc"), side);
    EXPECT_EQ(read_file(values_name), std::vector<unsigned char>(values_text.begin(), values_text.end()));
    EXPECT_TRUE(table_files_in_step());
    EXPECT_FALSE(file_exists("items.jnl"));

    // Back under the original values: the shipped units again.
    ASSERT_EQ(table_rewrite_units(exchange_values_original, values_name, "", 0, {nullptr, nullptr}, &count), 0);
    EXPECT_EQ(units_for_grams(read_file("items.asc"), "APPLES,RAW,W/SKIN", 2, 113.4f), "1.6");
}

TEST(TableRewrite, AKillLeavesTheOldUnitsOrTheNewWholeWithTheirValuesFile) {
    shipped_directory();
    const std::vector<unsigned char> old_table = read_file("items.asc");
    const std::vector<unsigned char> side = read_file("itemsext.asc");
    table_test_hooks.steps_taken = 0;
    RewriteCount count{};
    ASSERT_EQ(rewrite_current(&count), 0);
    const int32_t steps = table_test_hooks.steps_taken;
    const std::vector<unsigned char> new_table = read_file("items.asc");
    ASSERT_NE(new_table, old_table);
    ASSERT_GT(steps, 20);

    // The first and last steps one by one, and points spread evenly over those between.
    std::vector<int32_t> kills;
    for (int32_t step = 1; step <= 6; ++step) kills.push_back(step);
    for (int32_t point = 1; point < 20; ++point) kills.push_back(6 + point * (steps - 12) / 20);
    for (int32_t step = steps - 5; step <= steps; ++step) kills.push_back(step);
    bool saw_old = false, saw_new = false;
    for (int32_t step : kills) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + " of " + std::to_string(steps));
        shipped_directory();
        bool ended_by_itself = true;
        run_killed_at(step, [] {
            RewriteCount ignored{};
            rewrite_current(&ignored);
        }, ended_by_itself);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(ended_by_itself);
        // The next program opens the table: a change cut off is finished or was never begun.
        forget_index();
        ASSERT_EQ(load_index(), 0);
        EXPECT_FALSE(file_exists("items.jnl"));
        EXPECT_FALSE(file_exists("items.jnl.foreign"));
        EXPECT_TRUE(table_files_in_step());
        std::vector<unsigned char> table = read_file("items.asc");
        ASSERT_TRUE(table == old_table || table == new_table);
        if (table == old_table) {
            saw_old = true;
            EXPECT_FALSE(file_exists(values_name));
        } else {
            saw_new = true;
            EXPECT_EQ(read_file(values_name), std::vector<unsigned char>(values_text.begin(), values_text.end()));
        }
        EXPECT_EQ(read_file("itemsext.asc"), side);
    }
    EXPECT_TRUE(saw_old);
    EXPECT_TRUE(saw_new);
}

TEST(TableRewrite, AJournalNamingAFileOutsideTheDirectoryIsNoJournal) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {{"exchval.txt", true}, {"../exchval.txt", false}, {"/etc/passwd", false}, {".hidden", false},
                 {"", false},           {"a_name-of.12", true},    {"thirteen.text", false}};
    for (const auto& test : cases) EXPECT_EQ(table_journal_beside_name_valid(test.name), test.valid) << test.name;

    TableJournal journal{};
    journal.table_records = 3;
    journal.beside_name = "exchval.txt";
    journal.beside_text = {'F', 'a', 't'};
    std::vector<uint8_t> bytes = table_journal_encode(journal);
    TableJournal decoded{};
    ASSERT_TRUE(table_journal_decode(bytes.data(), bytes.size(), &decoded));
    EXPECT_EQ(decoded.beside_name, "exchval.txt");
    EXPECT_EQ(decoded.beside_text, journal.beside_text);

    // A journal of the form before, without a file beside the table, is still read.
    TableJournal plain{};
    plain.table_records = 3;
    std::vector<uint8_t> before = table_journal_encode(plain);
    before[3] = '2';
    before.erase(before.begin() + 20, before.begin() + 26);
    before.resize(before.size() - 4);
    uint32_t sum = 2166136261u;
    for (uint8_t byte : before) sum = (sum ^ byte) * 16777619u;
    for (int i = 0; i < 4; ++i) before.push_back(static_cast<uint8_t>(sum >> (8 * i)));
    decoded.beside_name = "left over";
    ASSERT_TRUE(table_journal_decode(before.data(), before.size(), &decoded));
    EXPECT_TRUE(decoded.beside_name.empty());
    EXPECT_EQ(decoded.table_records, 3u);

    // The same journal with "../xchval.txt" in its place (its check sum made again) is refused.
    journal.beside_name = "../xchval.tx";
    bytes = table_journal_encode(journal);
    EXPECT_FALSE(table_journal_decode(bytes.data(), bytes.size(), &decoded));
}

}  // namespace
