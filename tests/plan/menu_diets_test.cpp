// The pairing of menus with their diets: reading it, refusing a damaged or foreign file without writing
// over it, and keeping it in step with saves, deletes and renames.
#include "plan/menu_diets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/dos_files.h"
#include "support/workdir.h"

namespace {

// The pairing is checked at three levels: menu_diets_parse on text in memory, menu_diets_read on
// the file in the work directory, and the record calls, which change the pairs and the file
// together. A MenuDiets value carries the state between calls, so a read comes before the first
// record, and after a refused read the record calls return -1 and leave the file alone. Results
// are compared through menu_diet_of and through the exact text of the file. any_menu accepts every
// name and is handed to the read in a test that plants no menu files.
bool any_menu(const char*) { return true; }

std::string file_text() {
    std::vector<unsigned char> bytes = read_file(menu_diets_file_name);
    return std::string(bytes.begin(), bytes.end());
}

TEST(MenuDiets, LinesAreReadWithEitherLineEndAndNamesInUpperCase) {
    // The text mixes both line ends, holds an empty line and stops without a line end. Four pairs
    // come out, so the empty line is passed over and the last line still counts.
    const std::string text = "MONDAY JANE\r\ntuesday ramos\n\nWED *\r\nTHU2 X1";
    MenuDiets diets;
    ASSERT_TRUE(menu_diets_parse(text.data(), text.size(), diets)) << diets.reason;
    ASSERT_EQ(diets.pairs.size(), 4u);
    EXPECT_STREQ(menu_diet_of(diets, "tuesday")->diet, "RAMOS");
    EXPECT_STREQ(menu_diet_of(diets, "WED")->diet, "");  // planned without a diet
    EXPECT_STREQ(menu_diet_of(diets, "THU2")->diet, "X1");
    // A menu that is not listed gives a null pointer, which differs from a listed menu whose diet
    // is an empty text.
    EXPECT_EQ(menu_diet_of(diets, "FRIDAY"), nullptr);
    EXPECT_TRUE(diets.usable);
}

TEST(MenuDiets, ADamagedLineIsRefusedNamingTheLine) {
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"MONDAY JANE\r\nTUESDAY\r\n", "menudiet.txt line 2 is not a menu and its diet: not read."},
        {"MONDAY  JANE\r\n", "line 1 is not"},
        {"MONDAY JANE \r\n", "line 1 is not"},
        {"MONDAY ../../etc\r\n", "line 1 is not"},
        {"A B\r\nNINECHARS JANE\r\n", "line 2 is not"},
        {"A B\r\nC D\r\nE\0F G\r\n", "line 3 is not"},
        {"A B\r\nC \xC7\xE9\r\n", "line 2 is not"},
        {"A B\rC D\r\n", "line 1 is not"},
        {"MONDAY JANE\r\nmonday ramos\r\n", "line 2 names menu MONDAY again"},
        {"MONDAY **\r\n", "line 1 is not"},
    };
    for (const Case& c : cases) {
        MenuDiets diets;
        EXPECT_FALSE(menu_diets_parse(c.text.data(), c.text.size(), diets)) << c.text;
        EXPECT_FALSE(diets.usable);
        // One bad line empties the whole result: good lines before it, such as MONDAY JANE in the
        // first case, are not kept.
        EXPECT_TRUE(diets.pairs.empty());
        EXPECT_NE(std::strstr(diets.reason, c.reason), nullptr) << c.text << ": " << diets.reason;
        EXPECT_LE(std::strlen(diets.reason), 79u);
    }
}

TEST(MenuDiets, EveryRefusedFileIsLeftAsItIsAndNothingIsRecorded) {
    struct Case {
        const char* what;
        void (*plant)();
        const char* reason;
    } cases[] = {
        {"a damaged line", [] { write_file(menu_diets_file_name, std::string("MONDAY JANE\r\n\x01\x02\r\n")); },
         "line 2"},
        {"a directory", [] { mkdir(menu_diets_file_name, 0755); }, "is not a file"},
        {"a FIFO", [] { mkfifo(menu_diets_file_name, 0644); }, "is not a file"},
        {"another directory's file", [] { write_file(menu_diets_file_name, std::string("OTHER JANE\r\n")); },
         "names no menu of this directory"},
        {"a file far too large",
         [] {
             // Sparse: no disk used, and refused by its size without a byte of it read.
             write_file(menu_diets_file_name, std::string("MONDAY JANE\r\n"));
             // The LL suffix makes the product 64 bits wide: 20 GiB is 21474836480 bytes, more
             // than a 32-bit int holds.
             EXPECT_EQ(truncate(menu_diets_file_name, 20LL * 1024 * 1024 * 1024), 0);
         },
         "larger"},
    };
    for (const Case& c : cases) {
        make_work_dir();
        // With this menu present, the files that list MONDAY are refused for their own fault, and
        // the one listing only OTHER for naming no menu here.
        write_file("MONDAY.mn", std::string());
        c.plant();
        struct stat before;
        ASSERT_EQ(stat(menu_diets_file_name, &before), 0);
        // Only a small regular file is read for comparison. Opening a FIFO that has no writer
        // would block the test, and the sparse file would be read as 20 GiB.
        std::vector<unsigned char> bytes_before = S_ISREG(before.st_mode) && before.st_size < 100
                                                      ? read_file(menu_diets_file_name)
                                                      : std::vector<unsigned char>();
        MenuDiets diets;
        EXPECT_FALSE(menu_diets_read(diets)) << c.what;
        EXPECT_NE(std::strstr(diets.reason, c.reason), nullptr) << c.what << ": " << diets.reason;
        EXPECT_EQ(menu_diet_of(diets, "MONDAY"), nullptr) << c.what;
        EXPECT_EQ(menu_diets_record_save(diets, "MONDAY", "RAMOS"), -1) << c.what;
        EXPECT_EQ(menu_diets_record_delete(diets, "MONDAY"), -1) << c.what;
        EXPECT_EQ(menu_diets_record_rename(diets, "MONDAY", "TUESDAY"), -1) << c.what;
        struct stat after;
        ASSERT_EQ(stat(menu_diets_file_name, &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        EXPECT_EQ(after.st_size, before.st_size) << c.what;
        // The same inode shows that the file was not replaced by a new one, which equal size and
        // bytes alone would not reveal.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        if (!bytes_before.empty()) {
            EXPECT_EQ(read_file(menu_diets_file_name), bytes_before) << c.what;
        }
    }
}

TEST(MenuDiets, SavesDeletesAndRenamesKeepTheFileInStepAcrossReads) {
    make_work_dir();
    MenuDiets diets;
    ASSERT_TRUE(menu_diets_read(diets));  // no file yet: no pairs, and the first save makes it
    EXPECT_FALSE(file_exists(menu_diets_file_name));
    write_file("MONDAY.mn", std::string());
    write_file("TUESDAY.mn", std::string());
    EXPECT_EQ(menu_diets_record_save(diets, "MONDAY", "JANE"), 0);
    // A null diet is written as a star, and the menu's name goes into the file in upper case.
    EXPECT_EQ(menu_diets_record_save(diets, "tuesday", nullptr), 0);
    EXPECT_EQ(file_text(), "MONDAY JANE\r\nTUESDAY *\r\n");

    // A second value filled only from the file shows that the pairs outlive the first one. The
    // later changes all go through this value.
    MenuDiets again;  // the next run
    ASSERT_TRUE(menu_diets_read(again)) << again.reason;
    EXPECT_STREQ(menu_diet_of(again, "MONDAY")->diet, "JANE");
    EXPECT_STREQ(menu_diet_of(again, "TUESDAY")->diet, "");

    EXPECT_EQ(menu_diets_record_save(again, "TUESDAY", "RAMOS"), 0);
    EXPECT_EQ(menu_diets_record_save(again, "WEDNESDA", "JANE"), 0);  // saved under a new name
    EXPECT_EQ(file_text(), "MONDAY JANE\r\nTUESDAY RAMOS\r\nWEDNESDA JANE\r\n");
    // The target name already has a pair, and a menu may be listed only once. The renamed pair
    // keeps MONDAY's place at the front and the old WEDNESDA pair goes, so three lines become two.
    EXPECT_EQ(menu_diets_record_rename(again, "MONDAY", "WEDNESDA"), 0);
    EXPECT_EQ(file_text(), "WEDNESDA JANE\r\nTUESDAY RAMOS\r\n");
    EXPECT_EQ(menu_diets_record_delete(again, "TUESDAY"), 0);
    // Deleting or renaming a menu that has no pair succeeds and leaves the file's text as it was.
    EXPECT_EQ(menu_diets_record_delete(again, "NOSUCH"), 0);
    EXPECT_EQ(file_text(), "WEDNESDA JANE\r\n");
    EXPECT_EQ(menu_diets_record_rename(again, "NOSUCH", "OTHER"), 0);
    EXPECT_EQ(file_text(), "WEDNESDA JANE\r\n");

    // A recorded diet is there only as a file of its own.
    write_file("jane.DT", std::string());
    // The diet file is found in any letter case, as jane.DT is for JANE, but a directory with a
    // fitting name does not count.
    mkdir("RAMOS.dt", 0755);
    EXPECT_TRUE(diet_file_present("JANE"));
    EXPECT_FALSE(diet_file_present("RAMOS"));
    EXPECT_FALSE(diet_file_present("NOSUCH"));
    EXPECT_FALSE(diet_file_present("*"));

    // A name no document can have is never written.
    EXPECT_EQ(menu_diets_record_save(again, "../X", "JANE"), -1);
    // The diet's name is checked as well as the menu's: a blank inside it would break the form of
    // the line.
    EXPECT_EQ(menu_diets_record_save(again, "MONDAY", "A B"), -1);
    EXPECT_EQ(file_text(), "WEDNESDA JANE\r\n");
}

TEST(MenuDiets, AFailedWriteChangesNeitherTheFileNorThePairsInMemory) {
    make_work_dir();
    MenuDiets diets;
    ASSERT_TRUE(menu_diets_read(diets, any_menu));
    ASSERT_EQ(menu_diets_record_save(diets, "MONDAY", "JANE"), 0);
    // The save is made to fail at each of these steps in turn, and the old pair must survive every
    // time, in memory and on disk.
    for (DosFaultStep step : {dos_fault_create, dos_fault_write, dos_fault_sync, dos_fault_rename}) {
        dos_fault_inject(step);
        EXPECT_EQ(menu_diets_record_save(diets, "MONDAY", "RAMOS"), -1);
        EXPECT_NE(std::strstr(diets.reason, "Can't write menudiet.txt"), nullptr);
        EXPECT_STREQ(menu_diet_of(diets, "MONDAY")->diet, "JANE");
        EXPECT_EQ(file_text(), "MONDAY JANE\r\n");
    }
    // The fault is disarmed so that nothing set here can reach a later test.
    dos_fault_inject(dos_fault_none);
}

TEST(MenuDiets, AFileOfTheMostMenusIsReadAndOneMoreIsRefused) {
    std::string text;
    // The numbered names are all different, so no line is refused as a repeat.
    for (int menu = 0; menu < menu_diets_most; ++menu) text += "M" + std::to_string(menu) + " DIET\r\n";
    MenuDiets diets;
    EXPECT_TRUE(menu_diets_parse(text.data(), text.size(), diets));
    EXPECT_EQ(diets.pairs.size(), static_cast<size_t>(menu_diets_most));
    text += "LAST DIET\r\n";
    EXPECT_FALSE(menu_diets_parse(text.data(), text.size(), diets));
    EXPECT_NE(std::strstr(diets.reason, "line 4097"), nullptr) << diets.reason;
}

}  // namespace
