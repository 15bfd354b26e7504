// Work kept when the terminal goes away: the changed documents written beside their files, and the notice
// of kept files at the next start.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "documents/documents.h"
#include "fooditems/item_fixture.h"
#include "plan/allocation_files.h"
#include "plan/diet_basis.h"
#include "plan/entry_blocks.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

class KeptDocuments : public ShellTest {};

// The next start in the same directory, past the welcome screen, where the notice of kept files shows.
void start_again_past_the_welcome_screen() {
    shell_fresh_keeping_directory();
    scenario_start(korvale_run);
    scenario_keys({"ENTER"});
}

TEST_F(KeptDocuments, AHangUpKeepsEveryChangedDocumentBesideItsFile) {
    write_file("JANE.dt", std::string(182, 'x'));
    start_at_main_menu();
    set_document(kind_diet, "JANE", true);
    run_day_work().diet.basis.age = 41;
    set_document(kind_menu, "LUNCH", true);
    std::snprintf(run_day_work().menu.meals.entries[0][2].name, sizeof run_day_work().menu.meals.entries[0][2].name, "%s", "APPLES,RAW,W/SKIN");
    run_day_work().menu.meals.entries[0][2].quantity = 150;
    run_day_work().menu.meals.last_line[2] = 1;
    set_document(kind_recipe, "SOUP", false);
    scenario_hangup();

    std::vector<unsigned char> diet = read_file("JANE.dt.save");
    ASSERT_EQ(diet.size(), 182u);
    EXPECT_EQ(diet[0], 41);
    EXPECT_EQ(read_file("JANE.dt"), std::vector<unsigned char>(182, 'x'));
    // Column 2 with lines 0 and 1: the column, its last line, then two names and quantities.
    EXPECT_EQ(read_file("LUNCH.mn.save").size(), 4u + 2 * 22);
    EXPECT_FALSE(file_exists("LUNCH.mn"));
    EXPECT_FALSE(file_exists("SOUP.rc.save"));

    // At the next start the welcome screen gives way to the names of the kept files.
    start_again_past_the_welcome_screen();
    EXPECT_SHOWN(24, 1, "Kept when the terminal went away: JANE.dt.save LUNCH.mn.save");
    // A kept file is no document: the list shows the diet alone.
    scenario_keys({"L"});
    EXPECT_SHOWN(5, 45, "JANE    ");
    EXPECT_SHOWN(6, 45, "        ");
}

TEST_F(KeptDocuments, ADocumentNeverNamedIsKeptAsKorvale) {
    start_at_main_menu();
    documents[kind_diet].loaded = 1;
    documents[kind_diet].changed = 1;
    scenario_hangup();
    EXPECT_EQ(read_file("KORVALE.dt.save").size(), 182u);
}

TEST_F(KeptDocuments, ANameBeingTypedToSaveUnderIsTheNameTheWorkIsKeptUnder) {
    // The keys after the main menu, JANE changed; the hang-up comes with the name box open.
    const struct {
        const char* label;
        std::vector<const char*> keys;
        const char* kept;
    } cases[] = {
        {"S, the name typed anew", {"F1", "S", "TAB", "b", "o", "b"}, "BOB.dt.save"},
        {"S, JANE cut to JA", {"F1", "S", "BS", "BS"}, "JA.dt.save"},
        {"S, the name cleared: its own name", {"F1", "S", "TAB"}, "JANE.dt.save"},
        {"the save offered before O", {"F1", "O", "TAB", "B", "O", "B"}, "BOB.dt.save"},
        {"the save offered before N", {"F1", "N", "TAB", "B", "O", "B"}, "BOB.dt.save"},
        {"the save offered at exit", {"ESC", "TAB", "B", "O", "B"}, "BOB.dt.save"},
        {"a name that exists, its Y/N not answered", {"F1", "S", "TAB", "T", "W", "O", "ENTER"}, "TWO.dt.save"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.label);
        shell_fresh();
        write_file("TWO.dt", std::string(182, 'x'));
        start_at_main_menu();
        set_document(kind_diet, "JANE", true);
        run_day_work().diet.basis.age = 41;
        for (const char* key : test.keys) scenario_keys({key});
        scenario_hangup();
        std::vector<std::string> expected{"TWO.dt", test.kept};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(directory_names(), expected);
        if (file_exists(test.kept)) {
            EXPECT_EQ(read_file(test.kept).at(0), 41);
        }
    }
}

TEST_F(KeptDocuments, ANameTypedForAnotherDocumentLeavesTheWorkUnderItsOwnName) {
    // O and N after the offer was declined, and D: the name typed is another document's.
    const std::vector<const char*> cases[] = {
        {"F1", "O", "ESC", "TAB", "T", "W", "O"},
        {"F1", "N", "ESC", "TAB", "B", "O", "B"},
        {"F1", "D", "TAB", "T", "W", "O"},
    };
    for (const auto& keys : cases) {
        shell_fresh();
        write_file("TWO.dt", std::string(182, 'x'));
        start_at_main_menu();
        set_document(kind_diet, "JANE", true);
        for (const char* key : keys) scenario_keys({key});
        scenario_hangup();
        EXPECT_EQ(directory_names(), (std::vector<std::string>{"JANE.dt.save", "TWO.dt"})) << keys[1];
    }
}

TEST_F(KeptDocuments, NothingKeptNothingSaid) {
    start_at_main_menu();
    set_document(kind_diet, "SAME", false);
    scenario_hangup();
    EXPECT_FALSE(file_exists("SAME.dt.save"));
    ASSERT_TRUE(write_file("words.txt", "WHOLE,WHL\n"));  // no word of its own on the message line
    start_again_past_the_welcome_screen();
    EXPECT_SHOWN(24, 1, std::string(78, ' ').c_str());
}

// A run that hangs up with the diet JANE changed to `age`.
void hang_up_with_jane_aged(unsigned char age) {
    shell_fresh_keeping_directory();
    start_at_main_menu();
    set_document(kind_diet, "JANE", true);
    run_day_work().diet.basis.age = age;
    scenario_hangup();
}

TEST_F(KeptDocuments, ASecondHangUpKeepsBothRunsWork) {
    hang_up_with_jane_aged(41);
    hang_up_with_jane_aged(52);
    EXPECT_EQ(read_file("JANE.dt.save").at(0), 41);
    EXPECT_EQ(read_file("JANE.dt.save1").at(0), 52);
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"JANE.dt.save", "JANE.dt.save1"}));

    start_again_past_the_welcome_screen();
    EXPECT_SHOWN(24, 1, "Kept when the terminal went away: JANE.dt.save JANE.dt.save1 ");
}

TEST_F(KeptDocuments, ATakenNameIsLeftAsItIsAndTheNextFreeOneKeepsTheWork) {
    const struct {
        const char* name;
        void (*take)();
        bool directory_first;
    } cases[] = {
        {"a directory", [] { ASSERT_EQ(mkdir("JANE.dt.save", 0755), 0); }, true},
        {"a read-only file", [] {
             ASSERT_TRUE(write_file("JANE.dt.save", "old"));
             ASSERT_EQ(chmod("JANE.dt.save", 0444), 0);
         }, false},
        {"a kept file and a directory after it", [] {
             ASSERT_TRUE(write_file("JANE.dt.save", "old"));
             ASSERT_EQ(mkdir("JANE.dt.save1", 0755), 0);
         }, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        shell_fresh();
        test.take();
        std::vector<std::string> taken = directory_names();
        hang_up_with_jane_aged(41);
        std::string kept = "JANE.dt.save" + std::to_string(taken.size());
        EXPECT_EQ(read_file(kept).size(), 182u) << kept;
        if (!test.directory_first) {
            EXPECT_EQ(read_file("JANE.dt.save"), (std::vector<unsigned char>{'o', 'l', 'd'}));
        }
        taken.push_back(kept);
        EXPECT_EQ(directory_names(), taken);
    }
}

TEST_F(KeptDocuments, UnsavedAllocationTablesAreKeptBesideTheirFiles) {
    // Looked at and left alone in the editor, the tables keep nothing.
    start_at_main_menu();
    scenario_keys({"F4", "F5", "SPACE"});
    scenario_hangup();
    EXPECT_EQ(directory_names(), std::vector<std::string>{});

    shell_fresh_keeping_directory();
    start_at_main_menu();
    // Past the help box and "Can't find alloctab.eu".
    scenario_keys({"F4", "F5", "SPACE", "SPACE", "42", "TAB"});
    scenario_hangup();
    std::vector<unsigned char> eu = read_file("alloctab.eu.save");
    ASSERT_EQ(eu.size(), 290u);
    EXPECT_EQ(std::string(eu.begin(), eu.begin() + 8), "42      ");
    EXPECT_EQ(read_file("alloctab.pfc.save").size(), 146u);
    // The tables' own files are not touched.
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"alloctab.eu.save", "alloctab.pfc.save"}));

    start_again_past_the_welcome_screen();
    EXPECT_SHOWN(24, 1, "Kept when the terminal went away: alloctab.eu.save alloctab.pfc.save ");
}

TEST_F(KeptDocuments, AnAllocationCellStillBeingTypedIsKeptOnAHangUp) {
    start_at_main_menu();
    // Past the help box and "Can't find alloctab.eu"; 42 typed in the first cell, the cell not left.
    scenario_keys({"F4", "F5", "SPACE", "SPACE", "42"});
    scenario_hangup();
    std::vector<unsigned char> eu = read_file("alloctab.eu.save");
    ASSERT_EQ(eu.size(), 290u);
    EXPECT_EQ(std::string(eu.begin(), eu.begin() + 8), "42      ");
}

TEST_F(KeptDocuments, LeavingWithTablesThatCouldNotBeSavedAsksFirst) {
    ASSERT_EQ(mkdir("alloctab.eu", 0755), 0);
    start_at_main_menu();
    // The edit cannot be saved; ESC leaves the editor with it unsaved, and the Tables screen with ESC.
    scenario_keys({"F4", "F5", "SPACE", "SPACE", "42", "ESC"});
    EXPECT_SHOWN(24, 1, "Can't save alloctab.eu");
    scenario_keys({"ESC"});
    EXPECT_SHOWN(24, 1, "Press Fkey to proceed, ESC to EXIT...");
    // ESC in the main menu asks; ENTER tries to save, and a failure goes back to the main menu.
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_SHOWN(24, 1, "Allocation tables changed.  Press ENTER to save them, or press ESC.");
    scenario_keys({"ENTER"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_SHOWN(24, 1, "Can't save alloctab.eu");
    // Asked again, ESC drops the edits and the program ends.
    scenario_keys({"ESC"});
    EXPECT_SHOWN(24, 1, "Allocation tables changed.");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    EXPECT_FALSE(file_exists("alloctab.eu.save"));
}

TEST_F(KeptDocuments, RunningOutOfMemoryKeepsTheWorkAndEndsSayingWhy) {
    set_document(kind_diet, "JANE", true);
    run_day_work().diet.basis.age = 41;
    // The dying program is a fork of this one, in this test's working directory.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(std::get_new_handler()(), ::testing::ExitedWithCode(1), "korvale ran out of memory");
    EXPECT_EQ(read_file("JANE.dt.save").at(0), 41);
}

TEST_F(KeptDocuments, AMenuLineStillBeingTypedIsKeptOnAHangUp) {
    std::vector<std::string> records = item_records({"EGG,WHL,RAW", "MILK,WHL"}, 3);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    scenario_start(korvale_run);
    scenario_keys({"x", "ESC", "F2", "N"});
    scenario_text("MONDAY");
    // Breakfast: 2 eggs, then MILK typed on the next line and the terminal gone before the field is left.
    scenario_keys({"ENTER", "x", "ENTER", "x", "EGG,WHL,RAW", "TAB", "2", "TAB", "DOWN", "MILK"});
    scenario_hangup();
    std::vector<unsigned char> kept = read_file("MONDAY.mn.save");
    const std::string text(kept.begin(), kept.end());
    EXPECT_NE(text.find("EGG,WHL,RAW"), std::string::npos);
    EXPECT_NE(text.find("MILK,WHL"), std::string::npos);  // looked up as leaving the field would
}

}  // namespace

namespace {

void seed_eggs_and_milk() {
    std::vector<std::string> records = item_records({"EGG,WHL,RAW", "MILK,WHL"}, 3);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
}

TEST_F(KeptDocuments, ServingsStillBeingTypedAreKeptOnAHangUp) {
    seed_eggs_and_milk();
    scenario_start(korvale_run);
    scenario_keys({"x", "ESC", "F3", "N"});
    scenario_text("SOUP");
    // At the servings prompt of a recipe without a diet: 4 typed in the box, the box not left.
    scenario_keys({"ENTER", "F6"});
    EXPECT_SHOWN(6, 6, "Number of Servings this recipe:");
    scenario_keys({"4"});
    scenario_hangup();
    std::vector<unsigned char> kept = read_file("SOUP.rc.save");
    ASSERT_GE(kept.size(), 3u);
    EXPECT_EQ(std::string(kept.begin(), kept.begin() + 3), std::string("4\0\0", 3));
}

TEST_F(KeptDocuments, AnAmountStillBeingTypedInTheConversionBoxIsKeptOnAHangUp) {
    seed_eggs_and_milk();
    scenario_start(korvale_run);
    scenario_keys({"x", "ESC", "F2", "N"});
    scenario_text("MONDAY");
    // Breakfast: milk, measured in cups, converted from 2 pints; the amount not left.
    scenario_keys({"ENTER", "x", "ENTER", "x", "MILK,WHL", "F6", "pint", "ENTER"});
    EXPECT_SHOWN(17, 52, "Enter quantity to convert:");
    scenario_keys({"2"});
    scenario_hangup();
    std::vector<unsigned char> kept = read_file("MONDAY.mn.save");
    // Column 0 and its last line 0, then the line's 20-byte name and its quantity in hundredths of a cup.
    ASSERT_EQ(kept.size(), 26u);
    EXPECT_EQ(std::string(kept.begin() + 4, kept.begin() + 12), "MILK,WHL");
    EXPECT_EQ(kept[24] | kept[25] << 8, 400);
}

}  // namespace
