// DOS file services: names without regard to case, the directory search, whole-file replacement.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/dos_files.h"
#include "support/workdir.h"

namespace {

TEST(DosFiles, OpenFindsAFileWhateverTheCaseOfItsName) {
    make_work_dir();
    ASSERT_TRUE(write_file("Items.ASC", "food"));
    FILE* file = dos_open("items.asc", "rb");
    ASSERT_NE(file, nullptr);
    char text[5] = {};
    EXPECT_EQ(std::fread(text, 1, 4, file), 4u);
    std::fclose(file);
    EXPECT_STREQ(text, "food");
    EXPECT_EQ(dos_open("missing.dat", "rb"), nullptr);
}

TEST(DosFiles, DirectorySearchReportsRegularShortNamesInUpperCase) {
    make_work_dir();
    for (const char* name : {"anna.dt", "BOB.DT", "Carl.dt", "toolongname.dt", "x.dtx", "menu.mn", "a.b.dt"})
        ASSERT_TRUE(write_file(name, ""));
    ASSERT_EQ(mkdir("dir.dt", 0755), 0);
    char names[10][13];
    int found = dos_find_files("*.dt", names, 10);
    ASSERT_EQ(found, 3);
    EXPECT_STREQ(names[0], "ANNA.DT");
    EXPECT_STREQ(names[1], "BOB.DT");
    EXPECT_STREQ(names[2], "CARL.DT");
    EXPECT_EQ(dos_find_files("*.dt", names, 2), 2);
    EXPECT_EQ(dos_find_files("*.rc", names, 10), 0);
    EXPECT_EQ(dos_find_files("?.*", names, 10), 1);
}

TEST(DosFiles, SafeReplacementKeepsTheOldFileUntilTheNewOneIsWhole) {
    make_work_dir();
    ASSERT_TRUE(write_file("DIET.dt", "old"));
    DosSafeFile file;
    ASSERT_EQ(dos_safe_create("diet.dt", &file), 0);
    dos_safe_write(&file, "new content", 11);
    EXPECT_EQ(read_file("DIET.dt").size(), 3u);
    ASSERT_EQ(dos_safe_commit(&file), 0);
    EXPECT_EQ(read_file("DIET.dt").size(), 11u);
    EXPECT_FALSE(file_exists("diet.dt"));

    ASSERT_EQ(dos_safe_create("DIET.dt", &file), 0);
    dos_safe_write(&file, "x", 1);
    dos_safe_abandon(&file);
    EXPECT_EQ(read_file("DIET.dt").size(), 11u);
    char names[4][13];
    EXPECT_EQ(dos_find_files("*.*", names, 4), 1);
}

TEST(DosFiles, SafeReplacementFailsWhenTheTargetCannotBeReplaced) {
    make_work_dir();
    ASSERT_EQ(mkdir("NAME.dt", 0755), 0);
    DosSafeFile file;
    ASSERT_EQ(dos_safe_create("NAME.dt", &file), 0);
    dos_safe_write(&file, "x", 1);
    EXPECT_EQ(dos_safe_commit(&file), -1);
    char names[4][13];
    EXPECT_EQ(dos_find_files("*.*", names, 4), 0);
}

TEST(DosFiles, RemoveTakesRegularFilesOnly) {
    make_work_dir();
    ASSERT_TRUE(write_file("OLD.MN", ""));
    ASSERT_EQ(mkdir("DIR.MN", 0755), 0);
    EXPECT_EQ(dos_remove("old.mn"), 0);
    EXPECT_FALSE(file_exists("OLD.MN"));
    EXPECT_EQ(dos_remove("old.mn"), -1);
    EXPECT_EQ(dos_remove("dir.mn"), -1);
}

}  // namespace
