// A change of the food table killed (SIGKILL) at each of its file-system steps in turn, in a child process,
// and the table then opened as the next program would: items.asc and itemsptr.dat in step, no journal left.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fooditems/index_check.h"
#include "fooditems/item_fixture.h"
#include "fooditems/table_journal.h"
#include "support/workdir.h"

// Whether the index on disk is in step with the table on disk.
inline bool table_files_in_step() {
    std::vector<unsigned char> table = read_file("items.asc");
    auto entries = index_entries(read_file("itemsptr.dat"));
    std::vector<char> bytes(table.begin(), table.end());
    std::vector<char> keys(entries.size() * 4);
    std::vector<uint16_t> records;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::memcpy(&keys[i * 4], entries[i].first.data(), 4);
        records.push_back(entries[i].second);
    }
    // Entries past the table's records may be six 0 bytes of padding.
    size_t table_records = table.size() / item_line_length;
    while (records.size() > table_records && records.back() == 0 &&
           std::memcmp(&keys[(records.size() - 1) * 4], "\0\0\0\0", 4) == 0)
        records.pop_back();
    return index_in_step(reinterpret_cast<const char(*)[4]>(keys.data()), records.data(),
                         static_cast<int32_t>(records.size()), bytes.data(), bytes.size());
}

// Changes the table and its index by hand, as another table would differ: column 98 of every record and six
// more bytes of index. A journal left by a change of the table as it was must then be set aside unapplied.
inline void change_table_by_hand() {
    std::vector<unsigned char> table = read_file("items.asc");
    for (size_t at = 98; at < table.size(); at += item_line_length) table[at] = table[at] == 'Z' ? 'Y' : 'Z';
    ASSERT_TRUE(write_file("items.asc", table));
    std::vector<unsigned char> index = read_file("itemsptr.dat");
    index.insert(index.end(), 6, 0);
    ASSERT_TRUE(write_file("itemsptr.dat", index));
}

// A whole journal left by a kill, put over the table changed by hand: set aside, nothing of it written.
inline void check_journal_set_aside(const std::function<void()>& prepare, const std::vector<unsigned char>& journal) {
    TableJournal decoded;
    if (journal.empty() || !table_journal_decode(journal.data(), journal.size(), &decoded)) return;
    SCOPED_TRACE("the journal over another table");
    prepare();
    change_table_by_hand();
    std::vector<unsigned char> table = read_file("items.asc");
    ASSERT_TRUE(write_file("items.jnl", journal));
    forget_index();
    load_index();
    EXPECT_FALSE(file_exists("items.jnl"));
    EXPECT_EQ(read_file("items.jnl.foreign"), journal);
    EXPECT_EQ(read_file("items.asc"), table);
    std::remove("items.jnl.foreign");
}

// Runs `change` in a child that is killed (SIGKILL) at file-system step `step` of the table change;
// `ended_by_itself` whether the change ended before that step.
inline void run_killed_at(int32_t step, const std::function<void()>& change, bool& ended_by_itself) {
    std::fflush(stdout);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        table_test_hooks.steps_taken = 0;
        table_test_hooks.step_to_kill = step;
        change();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ended_by_itself = WIFEXITED(status);
    if (!ended_by_itself) {
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }
}

// For step 1, 2, ...: `prepare` makes the working directory, `change` runs in a child that is killed at
// that step, then the table is opened as the next program opens it and `check` looks at what it holds
// (`whole`: the child ended by itself). Ends at the first step the change never reaches.
inline void kill_at_every_step(const std::function<void()>& prepare, const std::function<void()>& change,
                               const std::function<void(bool whole)>& check) {
    bool ended_by_itself = false;
    for (int32_t step = 1; step < 100 && !ended_by_itself; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        prepare();
        run_killed_at(step, change, ended_by_itself);
        if (::testing::Test::HasFatalFailure()) return;
        std::vector<unsigned char> journal = read_file("items.jnl");
        forget_index();
        ASSERT_EQ(load_index(), 0);
        EXPECT_FALSE(file_exists("items.jnl"));
        EXPECT_FALSE(file_exists("items.jnl.foreign"));
        EXPECT_TRUE(table_files_in_step());
        ASSERT_EQ(open_item_file(), 0);
        check(ended_by_itself);
        close_item_file();
        check_journal_set_aside(prepare, journal);
    }
    EXPECT_TRUE(ended_by_itself);
}

// Whether `name` is found in the open table by its name.
inline bool food_found(const char* name) { return find_item(name, index_lookup(name)) == 0; }
