// DOS file services: names without regard to case, the directory search, whole-file replacement.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "support/workdir.h"

namespace {

// What an opened file holds (at most 64 bytes), the file closed; "(not opened)" for nullptr.
std::string read_and_close(FILE* file) {
    // A missing file gives a text no test file holds, so a failed open shows as a plain mismatch
    // instead of a crash in fread.
    if (!file) return "(not opened)";
    char text[64];
    size_t count = std::fread(text, 1, sizeof text, file);
    std::fclose(file);
    return std::string(text, count);
}

// The file is made as Items.ASC and asked for as items.asc, so on a file system that tells case
// apart the open must find the real name itself.
TEST(DosFiles, OpenFindsAFileWhateverTheCaseOfItsName) {
    make_work_dir();
    ASSERT_TRUE(write_file("Items.ASC", "food"));
    EXPECT_EQ(read_and_close(dos_open_data("items.asc", "rb")), "food");
    EXPECT_EQ(dos_open_data("missing.dat", "rb"), nullptr);
}

TEST(DosFiles, DirectorySearchReportsRegularShortNamesInUpperCase) {
    make_work_dir();
    // Only the first three can match *.dt: toolongname has eleven characters before the dot where
    // DOS allows eight, x.dtx and menu.mn have other extensions, and a.b.dt has two dots.
    for (const char* name : {"anna.dt", "BOB.DT", "Carl.dt", "toolongname.dt", "x.dtx", "menu.mn", "a.b.dt"})
        ASSERT_TRUE(write_file(name, ""));
    // The name fits the pattern, but a directory must not be counted.
    ASSERT_EQ(mkdir("dir.dt", 0755), 0);
    // Thirteen bytes hold the longest short name: eight characters, the dot, three more and the
    // closing NUL.
    char names[10][13];
    int found = dos_find_files("*.dt", names, 10);
    ASSERT_EQ(found, 3);
    EXPECT_STREQ(names[0], "ANNA.DT");
    EXPECT_STREQ(names[1], "BOB.DT");
    EXPECT_STREQ(names[2], "CARL.DT");
    // Three files match, but the count stops at the room the caller gave, so the result never
    // exceeds the array.
    EXPECT_EQ(dos_find_files("*.dt", names, 2), 2);
    EXPECT_EQ(dos_find_files("*.rc", names, 10), 0);
    // Only x.dtx has a single character before its one dot.
    EXPECT_EQ(dos_find_files("?.*", names, 10), 1);
}

TEST(DosFiles, SafeReplacementKeepsTheOldFileUntilTheNewOneIsWhole) {
    make_work_dir();
    ASSERT_TRUE(write_file("DIET.dt", "old"));
    DosSafeFile file;
    ASSERT_EQ(dos_safe_create("diet.dt", &file), 0);
    dos_safe_write(&file, "new content", 11);
    // Eleven bytes have been written, yet the target still has its old three: the new content
    // stays in a temporary until the commit.
    EXPECT_EQ(read_file("DIET.dt").size(), 3u);
    ASSERT_EQ(dos_safe_commit(&file), 0);
    EXPECT_EQ(read_file("DIET.dt").size(), 11u);
    // The save was asked for as diet.dt but replaced DIET.dt under its existing spelling, leaving
    // no second file that differs only in case.
    EXPECT_FALSE(file_exists("diet.dt"));

    ASSERT_EQ(dos_safe_create("DIET.dt", &file), 0);
    dos_safe_write(&file, "x", 1);
    dos_safe_abandon(&file);
    EXPECT_EQ(read_file("DIET.dt").size(), 11u);
    char names[4][13];
    EXPECT_EQ(dos_find_files("*.*", names, 4), 1);
}

// Creating and writing work on the temporary, so a directory standing at the target goes unnoticed
// until the commit tries to put the file in its place.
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

// A file that cannot be examined gives 0, which equals none of the modes tested below. The mask
// drops the file type bits that stat returns in the same field.
mode_t permission_bits(const char* name) {
    struct stat status;
    return stat(name, &status) == 0 ? status.st_mode & 07777 : 0;
}

// Replaces `name` with `content`; the commit's result.
int save(const char* name, const std::string& content) {
    DosSafeFile file;
    if (dos_safe_create(name, &file) != 0) return -1;
    // The write's result is not looked at: a write that failed makes the commit return -1, which
    // the fault test below depends on.
    dos_safe_write(&file, content.data(), content.size());
    return dos_safe_commit(&file);
}

TEST(DosFiles, AReadOnlyFileIsNotReplacedAndAReplacedFileKeepsItsPermissions) {
    make_work_dir();
    ASSERT_TRUE(write_file("DIET.dt", "old"));
    ASSERT_EQ(chmod("DIET.dt", 0444), 0);
    EXPECT_EQ(save("diet.dt", "new"), -1);  // whoever runs the program, root included
    EXPECT_EQ(read_file("DIET.dt").size(), 3u);
    EXPECT_EQ(directory_names(), std::vector<std::string>{"DIET.dt"});

    // Mode 0200 can be written but not read, and is still replaced, while 0444 above was refused:
    // write permission decides. It comes last, so the mode is set to 0644 before the content is
    // read back.
    for (mode_t mode : {0600, 0640, 0664, 0200}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(chmod("DIET.dt", mode), 0);
        EXPECT_EQ(save("diet.dt", "newer"), 0);
        EXPECT_EQ(permission_bits("DIET.dt"), mode);
    }
    ASSERT_EQ(chmod("DIET.dt", 0644), 0);
    EXPECT_EQ(read_file("DIET.dt").size(), 5u);
}

TEST(DosFiles, ATemporaryLeftByAKilledSaveGoesWithTheNextSaveOfThatFile) {
    make_work_dir();
    // A temporary is the target's name, .tmp and six characters. Saving MENU.mn may remove only
    // the two that fit: tmpshort has five characters after .tmp, and OTHER.mn's temporary belongs
    // to another file.
    for (const char* name : {"MENU.mn", "MENU.mn.tmpAb12Cd", "MENU.mn.tmpZZ99zz", "OTHER.mn.tmpAb12Cd",
                             "MENU.mn.save", "MENU.mn.tmpshort", "MENU.mn.backup"})
        ASSERT_TRUE(write_file(name, "x"));
    char names[8][13];
    EXPECT_EQ(dos_find_files("*.*", names, 8), 1);  // a temporary is never listed
    EXPECT_EQ(save("menu.mn", "new"), 0);
    EXPECT_EQ(directory_names(),
              (std::vector<std::string>{"MENU.mn", "MENU.mn.backup", "MENU.mn.save", "MENU.mn.tmpshort",
                                        "OTHER.mn.tmpAb12Cd"}));

    // A save killed half way leaves its temporary, which the next save of the file removes.
    pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        DosSafeFile killed;
        if (dos_safe_create("MENU.mn", &killed) == 0) dos_safe_write(&killed, "half", 4);
        // Flushing moves the bytes out of the stream's buffer, so the temporary really holds half
        // a save when the process dies.
        std::fflush(killed.stream);
        // SIGKILL cannot be caught, so no cleanup runs in the child and it never goes on into the
        // rest of the test.
        raise(SIGKILL);
    }
    int status = 0;
    // The child must be gone before the next save, since a temporary whose save still runs is left
    // alone. The signal check shows that it was killed and did not exit by itself.
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The five names listed above and the killed child's temporary make six; the next save brings
    // them back to five.
    EXPECT_EQ(directory_names().size(), 6u);
    EXPECT_EQ(save("MENU.mn", "after"), 0);
    EXPECT_EQ(directory_names().size(), 5u);

    // A save still running holds its temporary: a second save of the same file leaves it alone.
    DosSafeFile running;
    ASSERT_EQ(dos_safe_create("MENU.mn", &running), 0);
    // The name is copied so that it can still be looked for after the commit has finished with the
    // structure.
    std::string held = running.temporary;
    EXPECT_EQ(save("MENU.mn", "second"), 0);
    EXPECT_TRUE(file_exists(held));
    dos_safe_write(&running, "first", 5);
    EXPECT_EQ(dos_safe_commit(&running), 0);
    // Five bytes are "first", where "second" would be six: the save that commits last decides the
    // content, even though it began earlier.
    EXPECT_EQ(read_file("MENU.mn").size(), 5u);
    EXPECT_FALSE(file_exists(held));

    // A file not yet on disk: the temporary a killed save of it left goes with its first save.
    ASSERT_TRUE(write_file("new.mn.tmpQq11Rr", "half"));
    EXPECT_EQ(save("new.mn", "first"), 0);
    EXPECT_FALSE(file_exists("new.mn.tmpQq11Rr"));
    EXPECT_EQ(read_file("new.mn").size(), 5u);
}

TEST(DosFiles, AFaultAtAnyStepOfASaveLeavesTheOldFileWholeAndNoTemporary) {
    struct Case {
        DosFaultStep step;
        size_t free_bytes;
    };
    // The full disk comes twice: with no room at all, and with room for 7 of the 21 bytes, so that
    // a partly written temporary is covered too.
    const Case cases[] = {
        {dos_fault_create, 0}, {dos_fault_write, 0}, {dos_fault_flush, 0},      {dos_fault_sync, 0},
        {dos_fault_close, 0},  {dos_fault_rename, 0}, {dos_fault_disk_full, 0}, {dos_fault_disk_full, 7},
    };
    const std::string content = "new content of twenty";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.free_bytes);
        make_work_dir();
        ASSERT_TRUE(write_file("PLAN.dt", "old"));
        // The second argument is how many saves pass before the fault strikes, so 0 hits the very
        // next one.
        dos_fault_inject(c.step, 0, c.free_bytes);
        EXPECT_EQ(save("PLAN.dt", content), -1);
        EXPECT_EQ(read_file("PLAN.dt"), std::vector<unsigned char>({'o', 'l', 'd'}));
        EXPECT_EQ(directory_names(), std::vector<std::string>{"PLAN.dt"});
        // The fault is used up: the next save goes through.
        EXPECT_EQ(save("PLAN.dt", content), 0);
        EXPECT_EQ(read_file("PLAN.dt").size(), content.size());
    }

    // A fault armed for a later save leaves the ones before it alone; a disk with room enough is no fault.
    make_work_dir();
    // With 2 to let pass, A and B are saved and C fails; the second try at C succeeds because a
    // fault strikes once.
    dos_fault_inject(dos_fault_rename, 2);
    EXPECT_EQ(save("A.dt", "a"), 0);
    EXPECT_EQ(save("B.dt", "b"), 0);
    EXPECT_EQ(save("C.dt", "c"), -1);
    EXPECT_EQ(save("C.dt", "c"), 0);
    // Room for exactly the 21 bytes of the content is enough, which fixes the boundary of the full
    // disk.
    dos_fault_inject(dos_fault_disk_full, 0, content.size());
    EXPECT_EQ(save("D.dt", content), 0);
    dos_fault_inject(dos_fault_flush);
    // Arming no fault cancels the flush fault still waiting, so the save of E meets none.
    dos_fault_inject(dos_fault_none);
    EXPECT_EQ(save("E.dt", content), 0);
}

TEST(DosFiles, TwoFilesMadeReadyBeforeEitherIsPutInPlace) {
    make_work_dir();
    ASSERT_TRUE(write_file("ONE", "1"));
    DosSafeFile one;
    ASSERT_EQ(dos_safe_create("ONE", &one), 0);
    dos_safe_write(&one, "one", 3);
    // Making ready stops short of the replacement. With two files, a failure while preparing the
    // second can still be answered by abandoning the first, with both old files intact.
    ASSERT_EQ(dos_safe_ready(&one), 0);
    EXPECT_EQ(read_file("ONE").size(), 1u);  // ready, not yet in place
    dos_safe_abandon(&one);
    EXPECT_EQ(directory_names(), std::vector<std::string>{"ONE"});

    ASSERT_EQ(dos_safe_create("ONE", &one), 0);
    dos_safe_write(&one, "one", 3);
    ASSERT_EQ(dos_safe_ready(&one), 0);
    // Commit also accepts a file already made ready; the earlier saves call it without that step.
    EXPECT_EQ(dos_safe_commit(&one), 0);
    EXPECT_EQ(read_file("ONE").size(), 3u);
}

TEST(DosFiles, RemoveTakesRegularFilesOnly) {
    make_work_dir();
    ASSERT_TRUE(write_file("OLD.MN", ""));
    ASSERT_EQ(mkdir("DIR.MN", 0755), 0);
    EXPECT_EQ(dos_remove("old.mn"), 0);
    EXPECT_FALSE(file_exists("OLD.MN"));
    EXPECT_EQ(dos_remove("old.mn"), -1);
    // The name matches DIR.MN apart from case, so the refusal comes from its being a directory,
    // not from a failed lookup.
    EXPECT_EQ(dos_remove("dir.mn"), -1);
}

TEST(DosFiles, ANewFileNeverTakesTheNameOfOneThere) {
    make_work_dir();
    ASSERT_TRUE(write_file("KEPT.SAV", "old"));
    for (const char* name : {"KEPT.SAV", "NEW.SAV"}) {
        SCOPED_TRACE(name);
        DosSafeFile file;
        ASSERT_EQ(dos_safe_create(name, &file), 0);
        dos_safe_write(&file, "new", 3);
        // Unlike dos_safe_commit, this commit fails when the name is taken: KEPT.SAV gives -1 and
        // keeps its content, NEW.SAV gives 0. The listing below shows that the refused commit
        // leaves no temporary either.
        ASSERT_EQ(dos_safe_commit_new(&file), std::string(name) == "NEW.SAV" ? 0 : -1);
    }
    EXPECT_EQ(read_file("KEPT.SAV"), (std::vector<unsigned char>{'o', 'l', 'd'}));
    EXPECT_EQ(read_file("NEW.SAV"), (std::vector<unsigned char>{'n', 'e', 'w'}));
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"KEPT.SAV", "NEW.SAV"}));
}

TEST(DosFiles, DataFilesOpenWithoutWaitingAndOnlyAsFiles) {
    make_work_dir();
    ASSERT_TRUE(write_file("Items.ASC", "food"));
    // A plain open of a FIFO waits for the other end, and nobody opens it here, so an open that
    // waited would hang the test.
    ASSERT_EQ(mkfifo("help.txt", 0600), 0);
    ASSERT_EQ(mkdir("JANE.dt", 0755), 0);
    EXPECT_EQ(read_and_close(dos_open_data("items.asc", "r+b")), "food");
    // A FIFO, a directory and a device are refused whatever the mode; read, each is there but no file.
    for (const char* mode : {"rb", "r+b", "wb"}) {
        SCOPED_TRACE(mode);
        for (const char* name : {"help.txt", "JANE.dt", "/dev/null"}) {
            // Cleared so that an EINVAL seen below was set by this open and not by an earlier one.
            errno = 0;
            EXPECT_EQ(dos_open_data(name, mode), nullptr) << name;
            if (std::string(mode) == "rb") {
                EXPECT_EQ(errno, EINVAL) << name;
            }
        }
    }
    EXPECT_EQ(dos_open_data("missing.dat", "rb"), nullptr);
    // ENOENT for a missing name against EINVAL above lets a caller tell a file that is not there
    // from something that is not a file.
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace
