// additems and reindex run in this process with a fault made at a step of their table change, or killed at
// one: the food table and its index always agree afterwards, and every food is found by its name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "fooditems/item_table.h"
#include "fooditems/table_kills.h"
#include "platform/dos_files.h"
#include "tools/additems/additems.h"
#include "tools/reindex/reindex.h"
#include "support/workdir.h"
#include "tools/directory_files.h"

namespace {

// Runs a utility here with `keys` as its standard input; what it wrote on standard output.
std::string run_here(int (*run)(), const std::string& keys) {
    forget_index();
    int keys_pipe[2];
    if (pipe(keys_pipe) != 0) return "";
    if (write(keys_pipe[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return "";
    close(keys_pipe[1]);
    std::fflush(stdout);
    int saved_in = dup(0);
    int saved_out = dup(1);
    FILE* output = std::tmpfile();
    dup2(keys_pipe[0], 0);
    dup2(fileno(output), 1);
    run();
    std::fflush(stdout);
    dup2(saved_in, 0);
    dup2(saved_out, 1);
    close(saved_in);
    close(saved_out);
    close(keys_pipe[0]);
    std::string text;
    std::rewind(output);
    int c;
    while ((c = std::getc(output)) != EOF) text += static_cast<char>(c);
    std::fclose(output);
    return text;
}

// A table of three foods and two free records, and an items.new that changes Banana and adds Beet.
void make_merge_dir() {
    ASSERT_FALSE(make_work_dir().empty());
    std::vector<std::string> records = item_records({"Apple", "Banana", "Carrot"}, 2);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    std::string banana = item_record("Banana");
    item_place(banana, item_column_grams, "  99");
    ASSERT_TRUE(write_file("items.new", item_table({banana, item_record("Beet")})));
}

TEST(AddItemsFaults, AFaultAtAnyStepOfEitherSaveLeavesTableAndIndexAsTheyWere) {
    const std::string tail = "No food was added; the FOOD ITEM TABLE and its INDEX are as they were.\n\n\nAlldone...";
    // The journal: made, written, synced.
    for (int32_t step : {1, 2, 3}) {
        SCOPED_TRACE("journal " + std::to_string(step));
        make_merge_dir();
        auto before = directory_files();
        table_test_hooks.journal_fault = step;
        std::string output = run_here(additems_run, " aa");
        table_test_hooks.journal_fault = 0;
        ASSERT_GE(output.size(), tail.size());
        EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
        EXPECT_EQ(directory_files(), before);
    }
    // The index.
    for (DosFaultStep step : {dos_fault_create, dos_fault_write, dos_fault_sync, dos_fault_disk_full, dos_fault_close,
                              dos_fault_rename}) {
        SCOPED_TRACE("index " + std::to_string(step));
        make_merge_dir();
        auto before = directory_files();
        dos_fault_inject(step, 0, 10);
        std::string output = run_here(additems_run, " aa");
        dos_fault_inject(dos_fault_none);
        ASSERT_GE(output.size(), tail.size());
        EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
        EXPECT_EQ(directory_files(), before);
    }
}

// Killed at each file-system step of its change, additems leaves a table whose next reader finishes or
// drops the change: every food found by its name, the change whole or not there at all.
TEST(AddItemsFaults, AKillAtAnyStepLosesNoFood) {
    kill_at_every_step(make_merge_dir, [] { run_here(additems_run, " aa"); },
                       [](bool whole) {
                           for (const char* name : {"Apple", "Banana", "Carrot"}) EXPECT_TRUE(food_found(name)) << name;
                           bool beet = food_found("Beet");
                           ASSERT_TRUE(food_found("Banana"));
                           EXPECT_EQ(current_item.grams == 99, beet);
                           if (whole) {
                               EXPECT_TRUE(beet);
                           }
                       });
}

// reindex killed at each step of writing its index: the index on disk is the old one or the new one, whole.
TEST(ReindexFaults, AKillAtAnyStepLeavesTheOldIndexOrTheNew) {
    // Two foods of one key, indexed in step but not in file order: the rebuild puts them in file order.
    const std::vector<std::string> records = item_records({"Beet greens", "Beet root", "Apple"}, 1);
    const std::string old_index = index_bytes({{"Appl", 2}, {"Beet", 1}, {"Beet", 0}, {"~~~~", 3}});
    const std::string new_index = index_bytes({{"Appl", 2}, {"Beet", 0}, {"Beet", 1}, {"~~~~", 3}});
    kill_at_every_step(
        [&] {
            ASSERT_FALSE(make_work_dir().empty());
            ASSERT_TRUE(write_file("items.asc", item_table(records)));
            ASSERT_TRUE(write_file("itemsptr.dat", old_index));
        },
        [] { run_here(reindex_run, "  "); },
        [&](bool whole) {
            std::vector<unsigned char> index = read_file("itemsptr.dat");
            std::string on_disk(index.begin(), index.end());
            EXPECT_TRUE(on_disk == old_index || on_disk == new_index);
            if (whole) {
                EXPECT_EQ(on_disk, new_index);
            }
            for (const char* name : {"Beet greens", "Beet root", "Apple"}) EXPECT_TRUE(food_found(name)) << name;
        });
}

}  // namespace
