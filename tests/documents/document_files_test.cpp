// Document files: the diet and menu layouts, saving whole or not at all, loading, and deleting.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "documents/document_files.h"
#include "documents/document_menu.h"
#include "documents/documents.h"
#include "documents_scenario.h"
#include "plan/diet_basis.h"
#include "plan/diet_file.h"
#include "plan/diet_plan.h"
#include "plan/entry_blocks.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Diets are compared in their file form, so padding between the fields in memory cannot make two
// equal diets differ.
Bytes current_diet_bytes() {
    Bytes bytes(diet_file_bytes);
    diet_to_bytes(run_day_work().diet, bytes.data());
    return bytes;
}

// A diet whose every byte differs from a new one, with values that use the sign bits.
void set_stand_in_diet() {
    // The negative numbers and 0x7FFF show up a value that is cut short or loses its sign on the
    // way to the file or back.
    run_day_work().diet.basis = DietBasis{-2, 'F', 'Y', 'Y', 1234, -300, 'H', 2150, 0x7FFF};
    for (int row = 0; row < plan_rows; ++row) {
        for (int group = 0; group < 6; ++group) {
            // Each cell gets its own value, so swapped rows or groups are seen: row 2, group 3
            // holds 0xF023.
            run_day_work().diet.plan.exchange_units[row][group] = static_cast<uint16_t>(0xF000 + row * 16 + group);
        }
        for (int part = 0; part < 3; ++part) {
            // Too large for 16 bits, so the upper bytes count as well: row 2, part 1 holds
            // -125457.
            run_day_work().diet.plan.pfc_grams[row][part] = -123456 - row * 1000 - part;
        }
    }
}

// scenario_start() is given a function without arguments, so each kind of document gets its own
// wrapper; what the wrapper returns is read back with scenario_result().
int save_diet() { return save_document(kind_diet); }
int load_diet() { return load_document(kind_diet); }
int save_menu() { return save_document(kind_menu); }
int load_menu() { return load_document(kind_menu); }

class DietFile : public DocumentsTest {};

TEST_F(DietFile, SavedAndLoadedGivesBackAllItsBytes) {
    set_document(kind_diet, "ROUND", true);
    set_stand_in_diet();
    Bytes original = current_diet_bytes();
    // The save runs as far as its first wait for a key, so the name prompt can be checked before
    // ENTER accepts the name it offers.
    scenario_start(save_diet);
    EXPECT_SHOWN(12, 16, "Type name of Diet: ROUND");
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    EXPECT_SHOWN(24, 1, "Saved...");
    EXPECT_EQ(documents[kind_diet].changed, 0);
    EXPECT_EQ(read_file("ROUND.dt"), original);
    // The document is the one file in the directory: a save may leave no temporary file behind.
    EXPECT_EQ(directory_names(), std::vector<std::string>{"ROUND.dt"});

    // The diet is emptied and both flags are set to the opposite of what a load should give, so
    // the checks below can pass only through the load itself.
    run_day_work().diet.basis = DietBasis{};
    run_day_work().diet.plan = DietPlan{};
    documents[kind_diet].loaded = 0;
    documents[kind_diet].changed = 1;
    // Clears the "Saved..." message; without this the check for a blank row 24 after the load
    // would fail.
    headless_reset();
    scenario_start(load_diet);
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    EXPECT_EQ(current_diet_bytes(), original);
    EXPECT_EQ(documents[kind_diet].loaded, 1);
    EXPECT_EQ(documents[kind_diet].changed, 0);
    EXPECT_EQ(screen_row(24), std::string(80, ' '));
}

// The bytes that a short file lacks must come from a new diet, not from the diet that was open
// before. The expected result is thus the first `size` bytes of the full image followed by the
// rest of the new one.
TEST_F(DietFile, AShortFileLoadsAsFarAsItGoes) {
    set_stand_in_diet();
    Bytes full = current_diet_bytes();
    run_day_work().diet.basis = DietBasis{};
    run_day_work().diet.plan = DietPlan{};
    Bytes fresh = current_diet_bytes();
    // From an empty file, which must give a new diet throughout, to one that ends a byte or more
    // before the full image does.
    const size_t sizes[] = {0, 1, 3, 14, 15, 100, 181};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        documents_fresh();
        // The open diet differs from a new one in every byte, so a single byte left over from it
        // fails the comparison of the tail.
        set_stand_in_diet();
        set_document(kind_diet, "SHORT", true);
        write_file("SHORT.dt", Bytes(full.begin(), full.begin() + static_cast<long>(size)));
        scenario_start(load_diet);
        ASSERT_TRUE(scenario_finished());
        // A short file is no error: the load reports success and the document counts as loaded and
        // unchanged.
        EXPECT_EQ(scenario_result(), 0);
        Bytes loaded = current_diet_bytes();
        EXPECT_TRUE(std::equal(full.begin(), full.begin() + static_cast<long>(size), loaded.begin()));
        EXPECT_TRUE(std::equal(fresh.begin() + static_cast<long>(size), fresh.end(), loaded.begin() + static_cast<long>(size)));
        EXPECT_EQ(documents[kind_diet].loaded, 1);
        EXPECT_EQ(documents[kind_diet].changed, 0);
    }
}

class SaveFailure : public DocumentsTest {};

// The old file must stay whole, the user must hear of the failure, and the document stays changed.
void expect_failed_save(const char* old_name, const Bytes& old_content) {
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), save_failed);
    EXPECT_SHOWN(24, 1, "Can't save BAD ");
    EXPECT_NE(screen_text(24, 1, 8), "Saved...");
    EXPECT_EQ(documents[kind_diet].changed, 1);
    EXPECT_EQ(read_file(old_name), old_content);
    // Nothing but the old file may remain, so a half-written new one must have been removed too.
    EXPECT_EQ(directory_names(), std::vector<std::string>{old_name});
}

TEST_F(SaveFailure, ADirectoryInTheWayIsReportedAndLeftAlone) {
    ASSERT_EQ(mkdir("BAD.dt", 0755), 0);
    set_document(kind_diet, "BAD", true);
    scenario_start(save_diet);
    scenario_keys({"ENTER"});
    // The directory is listed by no search for documents, so no replace question comes.
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), save_failed);
    EXPECT_SHOWN(24, 1, "Can't save BAD ");
    EXPECT_EQ(documents[kind_diet].changed, 1);
    // expect_failed_save() does not serve here, as it reads the old content back from a regular
    // file. The directory itself is checked instead: still there, and still a directory.
    struct stat status;
    ASSERT_EQ(stat("BAD.dt", &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(directory_names(), std::vector<std::string>{"BAD.dt"});
}

TEST_F(SaveFailure, AFullDiskLeavesThePreviousFileWhole) {
    // Longer than the 100-byte limit set below and unlike any saved diet, so both a cut and an
    // overwritten file would be noticed.
    Bytes old_content(150, 0xAB);
    write_file("BAD.dt", old_content);
    set_document(kind_diet, "BAD", true);
    set_stand_in_diet();
    // Files of this process may grow to 100 bytes only, as on a disk with 100 bytes left.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit fails with EFBIG, which the save can report;
    // the default action of the signal would end the whole test program.
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    scenario_start(save_diet);
    // ENTER accepts the name and Y answers the question whether to replace the existing file; the
    // writing happens while these keys are handled, under the limit.
    scenario_keys({"ENTER", "Y"});
    // Put back before anything is checked, since the limit holds for the whole process and would
    // also stop later tests from writing their files.
    setrlimit(RLIMIT_FSIZE, &saved);
    expect_failed_save("BAD.dt", old_content);
}

TEST_F(SaveFailure, EscInTheNameEntrySavesNothing) {
    set_document(kind_diet, "KEEP", true);
    scenario_start(save_diet);
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_SHOWN(24, 1, "Not saved...");
    EXPECT_EQ(documents[kind_diet].changed, 1);
    // ESC comes before any file is made, so the directory is still empty and the document still
    // counts as changed.
    EXPECT_TRUE(directory_names().empty());
}

class LoadFailure : public DocumentsTest {};

TEST_F(LoadFailure, AFileThatCannotBeOpenedOrReadLeavesTheDocumentAsItWas) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"GONE", "Can't find GONE"},
        {"DIR", "Can't read DIR"},  // a directory is there but cannot be read
        {"FIFO", "Can't read FIFO"},  // nor a FIFO, which no writer would ever fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // mkdir() and mkfifo() fail on a name that exists, so each pass depends on
        // documents_fresh() leaving an empty directory.
        documents_fresh();
        ASSERT_EQ(mkdir("DIR.dt", 0755), 0);
        // Opening a FIFO for reading normally waits until a writer comes. A load that opened it in
        // the plain way would hang here instead of reporting the failure.
        ASSERT_EQ(mkfifo("FIFO.dt", 0600), 0);
        set_stand_in_diet();
        Bytes before = current_diet_bytes();
        set_document(kind_diet, c.name, true);
        scenario_start(load_diet);
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), -1);
        EXPECT_SHOWN(24, 1, c.message);
        // The load must find out that the file is unusable before it touches the diet: values,
        // flags and name all stay.
        EXPECT_EQ(current_diet_bytes(), before);
        EXPECT_EQ(documents[kind_diet].loaded, 1);
        EXPECT_EQ(documents[kind_diet].changed, 1);
        EXPECT_STREQ(documents[kind_diet].name, c.name);
    }
}

class MenuFile : public DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        // The menu is part of the work shared by all tests of the program, so it is emptied after
        // the common set-up and lines filled by an earlier test cannot slip into a file.
        run_day_work().menu.meals = MenuMeals{};
    }
};

void fill_line(int line, int column, const char* name, int16_t quantity) {
    MealEntry* entry = &run_day_work().menu.meals.entries[line][column];
    // A longer name is cut to leave room for the closing zero.
    size_t length = std::min(std::strlen(name), sizeof entry->name - 1);
    std::memcpy(entry->name, name, length);
    entry->name[length] = '\0';
    entry->quantity = quantity;
    // The fields from here on are not part of a menu file. They are filled so that the tests can
    // tell whether a load or a reset clears them.
    entry->grams = 100;
    entry->calories = 8000;
    entry->eu[0] = 125;
    entry->protein = 800;
    std::snprintf(entry->measure, sizeof entry->measure, "cup");
}

std::string line_name(int line, int column) { return run_day_work().menu.meals.entries[line][column].name; }

// The layout, worked: a column in use takes two words, its number and its last line, then 22 bytes
// a line, 20 of name and 2 of quantity. Four lines make 4 + 4 x 22 = 92 bytes, and the two columns
// 184. Words have their low byte first.
TEST_F(MenuFile, HoldsOnlyTheColumnsInUseAndLoadsThemBack) {
    for (int line = 0; line <= 3; ++line) {
        fill_line(line, 0, ("BREAKFAST " + std::to_string(line)).c_str(), static_cast<int16_t>(100 + line));
        fill_line(line, 5, ("BEDTIME " + std::to_string(line)).c_str(), static_cast<int16_t>(-1 - line));
    }
    run_day_work().menu.meals.last_line[0] = 3;
    run_day_work().menu.meals.last_line[5] = 3;
    set_document(kind_menu, "TWOMEALS", true);
    scenario_start(save_menu);
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_SHOWN(24, 1, "Saved...");
    Bytes bytes = read_file("TWOMEALS.mn");
    ASSERT_EQ(bytes.size(), 184u);
    const Bytes block_head = {0, 0, 3, 0};
    EXPECT_TRUE(std::equal(block_head.begin(), block_head.end(), bytes.begin()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[4])), "BREAKFAST 0");
    EXPECT_EQ(bytes[24], 100);
    EXPECT_EQ(bytes[25], 0);
    const Bytes second_head = {5, 0, 3, 0};
    EXPECT_TRUE(std::equal(second_head.begin(), second_head.end(), bytes.begin() + 92));
    EXPECT_EQ(bytes[183], 0xFF);  // the high byte of quantity -4

    run_day_work().menu.meals = MenuMeals{};
    // A line in a column that the file does not mention: the load has to empty the whole menu, not
    // just the columns it reads.
    fill_line(10, 6, "LEFT OVER", 5);
    run_day_work().menu.meals.last_line[6] = 10;
    headless_reset();
    scenario_start(load_menu);
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    const int16_t expected_last[entry_columns] = {3, 0, 0, 0, 0, 3, 0};
    for (int column = 0; column < entry_columns; ++column)
        EXPECT_EQ(run_day_work().menu.meals.last_line[column], expected_last[column]) << column;
    for (int line = 0; line <= 3; ++line) {
        EXPECT_EQ(line_name(line, 0), "BREAKFAST " + std::to_string(line));
        EXPECT_EQ(run_day_work().menu.meals.entries[line][0].quantity, 100 + line);
        EXPECT_EQ(line_name(line, 5), "BEDTIME " + std::to_string(line));
        EXPECT_EQ(run_day_work().menu.meals.entries[line][5].quantity, 0);  // saved below 0: held at 0
        // No food table here: loaded lines keep name and quantity and count as foods not found.
        EXPECT_EQ(run_day_work().menu.meals.entries[line][0].grams, 0);
        EXPECT_EQ(run_day_work().menu.meals.entries[line][0].calories, 0);
        EXPECT_EQ(run_day_work().menu.meals.entries[line][0].eu[0], 0);
        EXPECT_EQ(run_day_work().menu.meals.entries[line][0].protein, 0);
        EXPECT_STREQ(run_day_work().menu.meals.entries[line][0].measure, "");
    }
    EXPECT_EQ(line_name(0, 2), "");
    EXPECT_EQ(line_name(10, 6), "");
    EXPECT_EQ(documents[kind_menu].loaded, 1);
    EXPECT_EQ(documents[kind_menu].changed, 0);
}

TEST_F(MenuFile, AnEmptyMenuGivesAnEmptyFileThatLoadsAsAnEmptyMenu) {
    set_document(kind_menu, "EMPTY", true);
    scenario_start(save_menu);
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    ASSERT_TRUE(file_exists("EMPTY.mn"));
    // With no column in use not even a head is written, so the file exists with a length of 0.
    EXPECT_TRUE(read_file("EMPTY.mn").empty());

    // Left over on purpose: an empty file must set this back to 0 and still load without a
    // message.
    run_day_work().menu.meals.last_line[3] = 2;
    headless_reset();
    scenario_start(load_menu);
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    EXPECT_EQ(screen_row(24), std::string(80, ' '));
    EXPECT_EQ(run_day_work().menu.meals.last_line[3], 0);
    EXPECT_EQ(line_name(0, 1), "");
    EXPECT_EQ(documents[kind_menu].loaded, 1);
}

// Builds menu file bytes: words and name fields.
struct MenuBytes {
    Bytes bytes;
    // Appends 16 bits, low byte first, so 0x0507 becomes 07 05. Returning the builder lets a file
    // be written as one chain, ended by .bytes.
    MenuBytes& word(int value) {
        bytes.push_back(static_cast<unsigned char>(value & 0xFF));
        bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
        return *this;
    }
    // The field is filled with zeros up to 20 bytes. A text of 20 characters or more fills it
    // without a closing zero, and a smaller `size`, which may not exceed 20, ends the file inside
    // the name.
    MenuBytes& name(const char* text, size_t size = 20) {
        Bytes field(20, 0);
        std::memcpy(field.data(), text, std::min(std::strlen(text), size_t{20}));
        bytes.insert(bytes.end(), field.begin(), field.begin() + static_cast<long>(size));
        return *this;
    }
};

TEST_F(MenuFile, ReadingStopsAtTheFirstValueOutOfRangeOrTheEndOfTheFile) {
    struct Case {
        const char* what;
        Bytes file;
        int column;
        int16_t last;
        const char* line0;
        int16_t quantity0;
        const char* line1;
    };
    const Case cases[] = {
        {"a column out of range ends it", MenuBytes().word(1).word(0).name("EGG").word(150).word(9).word(0).name("X").word(1).bytes,
         1, 0, "EGG", 150, ""},
        {"a last line out of range ends it", MenuBytes().word(2).word(60).name("EGG").word(150).bytes, 2, 0, "", 0, ""},
        {"a name without its end is cut to 19 characters",
         MenuBytes().word(3).word(1).name("XXXXXXXXXXXXXXXXXXXXXXXX").word(100).name("ABCDEFGHIJ", 10).bytes, 3, 1,
         "XXXXXXXXXXXXXXXXXXX", 100, "ABCDEFGHIJ"},
        {"a file ending inside a quantity keeps its low byte", MenuBytes().word(4).word(0).name("TEA").word(0x0507).bytes, 4, 0,
         "TEA", 0x0507, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        documents_fresh();
        run_day_work().menu.meals = MenuMeals{};
        set_document(kind_menu, "ODD", false);
        Bytes file = c.file;
        // Takes off the high byte of the last quantity, 0x05, so that 0x07 is left. This and the
        // expected quantity below are picked by the wording of the case, so rewording it means
        // changing both.
        if (std::string(c.what).find("inside a quantity") != std::string::npos) file.pop_back();
        write_file("ODD.mn", file);
        scenario_start(load_menu);
        ASSERT_TRUE(scenario_finished());
        // Stopping early is not a failure: what was read up to that point is kept and the load
        // returns 0.
        EXPECT_EQ(scenario_result(), 0);
        for (int column = 0; column < entry_columns; ++column) {
            EXPECT_EQ(run_day_work().menu.meals.last_line[column], column == c.column ? c.last : 0) << column;
        }
        EXPECT_EQ(line_name(0, c.column), c.line0);
        int16_t quantity = c.quantity0;
        if (std::string(c.what).find("inside a quantity") != std::string::npos) quantity = 0x07;
        EXPECT_EQ(run_day_work().menu.meals.entries[0][c.column].quantity, quantity);
        EXPECT_EQ(line_name(1, c.column), c.line1);
        for (int column = 0; column < entry_columns; ++column) {
            if (column != c.column) {
                EXPECT_EQ(line_name(0, column), "") << column;
            }
        }
    }
}

TEST_F(MenuFile, ResetEmptiesEveryLineAndKeepsTheName) {
    fill_line(0, 0, "TOAST", 100);
    fill_line(49, 6, "LAST", 200);
    fill_line(20, 3, "BEYOND THE LAST LINE", 300);
    run_day_work().menu.meals.last_line[0] = 4;
    run_day_work().menu.meals.last_line[6] = 49;
    set_document(kind_menu, "KEEPNAME", true);
    reset_document(kind_menu);
    // ASSERT stops at the first cell that is not empty, where EXPECT would report every one of
    // them.
    for (int line = 0; line < line_limit; ++line) {
        for (int column = 0; column < entry_columns; ++column) {
            const MealEntry& entry = run_day_work().menu.meals.entries[line][column];
            ASSERT_EQ(entry.name[0], '\0') << line << " " << column;
            ASSERT_EQ(entry.quantity, 0);
            ASSERT_EQ(entry.grams, 0);
            ASSERT_EQ(entry.calories, 0);
            ASSERT_EQ(entry.eu[0], 0);
            ASSERT_EQ(entry.protein, 0);
            ASSERT_EQ(entry.measure[0], '\0');
        }
    }
    for (int column = 0; column < entry_columns; ++column) EXPECT_EQ(run_day_work().menu.meals.last_line[column], 0);
    EXPECT_STREQ(documents[kind_menu].name, "KEEPNAME");
    EXPECT_EQ(documents[kind_menu].loaded, 0);
    EXPECT_EQ(documents[kind_menu].changed, 0);
}

TEST_F(DietFile, ResetGivesANewDietAndKeepsTheName) {
    set_stand_in_diet();
    set_document(kind_diet, "KEEPNAME", true);
    reset_document(kind_diet);
    // Taken before the diet is emptied by hand below, so that the result of the reset is compared
    // with a diet built from the initial values.
    Bytes bytes = current_diet_bytes();
    run_day_work().diet.basis = DietBasis{};
    run_day_work().diet.plan = DietPlan{};
    EXPECT_EQ(bytes, current_diet_bytes());
    // A new diet is not all zeros: this answer starts as 'N'.
    EXPECT_EQ(run_day_work().diet.basis.pregnant, 'N');
    EXPECT_EQ(run_day_work().diet.plan.pfc_grams[6][2], 0);
    EXPECT_STREQ(documents[kind_diet].name, "KEEPNAME");
    EXPECT_EQ(documents[kind_diet].loaded, 0);
    EXPECT_EQ(documents[kind_diet].changed, 0);
}

class DeleteDocument : public DocumentsTest {};

// The menu goes on running after a deletion, so these scenarios stay unfinished and the value
// returned here is not checked.
int diet_document_menu() { return ending_code(document_menu(kind_diet)); }

TEST_F(DeleteDocument, AsksBeforeDeletingAndAnswersOtherKeysWithTheAlarm) {
    struct Case {
        std::initializer_list<const char*> answer;
        bool deleted;
        const char* message;
        int beeps;
    };
    // The blanks are as wide as "NOT deleted...", so they show that no such message stands there.
    // In the last case F1, UP, x and ENTER each sound the alarm and leave the question open, which
    // makes 4 beeps before y deletes.
    const Case cases[] = {
        {{"y"}, true, "              ", 0},
        {{"Y"}, true, "              ", 0},
        {{"n"}, false, "NOT deleted...", 0},
        {{"N"}, false, "NOT deleted...", 0},
        {{"ESC"}, false, "NOT deleted...", 0},
        {{"F1", "UP", "x", "ENTER", "y"}, true, "              ", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.answer.begin());
        documents_fresh();
        // The file name is in small letters while the document and the question have OLD1: the
        // name is matched without regard to case.
        write_bytes_file("old1.dt", 182, 0);
        set_document(kind_diet, "OLD1", true);
        scenario_start(diet_document_menu);
        scenario_keys({"D"});
        EXPECT_SHOWN(12, 16, "Type name of Diet to Delete: ");
        scenario_keys({"old1", "ENTER"});
        EXPECT_SHOWN(12, 16, "Delete OLD1(Y/N/ESC)?");
        EXPECT_SHOWN(11, 14, "╔");
        EXPECT_TRUE(pc_cursor_visible());
        EXPECT_EQ(pc_cursor().row, 12);
        // The question starts in column 16 and is 21 characters long; the cursor waits one blank
        // after it, in column 38.
        EXPECT_EQ(pc_cursor().column, 16 + 21 + 1);
        scenario_keys(c.answer);
        EXPECT_EQ(file_exists("old1.dt"), !c.deleted);
        EXPECT_SHOWN(24, 1, c.message);
        EXPECT_EQ(headless_beep_count(), c.beeps);
        EXPECT_FALSE(pc_cursor_visible());
        // Back in the document menu; the open document's state is untouched.
        EXPECT_SHOWN(11, 5, "S - to Save Diet (OLD1)");
        // As many blanks as the question had characters, so it must have been wiped in full.
        EXPECT_SHOWN(12, 16, "                     ");
        EXPECT_FALSE(scenario_finished());
        EXPECT_STREQ(documents[kind_diet].name, "OLD1");
        EXPECT_EQ(documents[kind_diet].loaded, 1);
        EXPECT_EQ(documents[kind_diet].changed, 1);
        // The menu is still waiting for a key, so it is ended before the next case sets up its
        // files.
        scenario_stop();
    }
}

TEST_F(DeleteDocument, AFileGoneBeforeTheAnswerIsReported) {
    write_bytes_file("old1.dt", 182, 0);
    scenario_start(diet_document_menu);
    scenario_keys({"D", "OLD1", "ENTER"});
    // The file goes while the question is on the screen, so it was found when the name was typed
    // but is missing when y asks for the deletion.
    ASSERT_EQ(std::remove("old1.dt"), 0);
    scenario_keys({"y"});
    EXPECT_SHOWN(24, 1, "Can't find OLD1");
    EXPECT_FALSE(scenario_finished());
}

}  // namespace
