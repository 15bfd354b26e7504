// Setting up a working directory from the installed data files: what is offered, what is copied, and
// that nothing the directory has is written over.
#include "shell/client_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/workdir.h"

namespace {

TEST(ClientDirectory, TheInstalledDataAreFoundBesideTheProgramsBin) {
    EXPECT_EQ(installed_data_directory("/no/such/prefix/bin/korvale"), "/no/such/prefix/bin/../share/korvale");
    EXPECT_EQ(installed_data_directory("korvale"), "");
    std::string prefix = make_work_dir();
    ASSERT_EQ(mkdir("bin", 0755), 0);
    ASSERT_EQ(mkdir("share", 0755), 0);
    ASSERT_EQ(mkdir("share/korvale", 0755), 0);
    EXPECT_EQ(installed_data_directory(prefix + "/bin/korvale"), prefix + "/share/korvale");
}

TEST(ClientDirectory, OnlyWhatTheDirectoryLacksIsCopiedAndNothingItHasIsTouched) {
    std::string source = make_work_dir();
    for (const char* name : {"items.asc", "itemsptr.dat", "help.txt", "words.txt"})
        ASSERT_TRUE(write_file(name, std::string("shipped ") + name));
    ASSERT_TRUE(write_file("long-name.text", "not a data file"));
    ASSERT_EQ(mkdir("sub.dir", 0755), 0);

    make_work_dir();
    ASSERT_TRUE(write_file("HELP.TXT", "mine"));
    ASSERT_EQ(mkdir("words.txt", 0755), 0);
    ClientDirectory offer;
    ASSERT_TRUE(client_directory_needs_set_up(source, offer));
    EXPECT_EQ(offer.missing, (std::vector<std::string>{"items.asc", "itemsptr.dat"}));
    EXPECT_EQ(offer.present, (std::vector<std::string>{"help.txt", "words.txt"}));

    // A file that appears between the question and the copy is kept too.
    ASSERT_TRUE(write_file("itemsptr.dat", "made meanwhile"));
    std::string said;
    EXPECT_EQ(client_directory_copy(offer, said), 1);
    EXPECT_EQ(said, "  copied items.asc\n  itemsptr.dat not copied: is there now: kept\n");
    std::vector<unsigned char> table = read_file("items.asc");
    EXPECT_EQ(std::string(table.begin(), table.end()), "shipped items.asc");
    std::vector<unsigned char> index = read_file("itemsptr.dat");
    EXPECT_EQ(std::string(index.begin(), index.end()), "made meanwhile");
    std::vector<unsigned char> help = read_file("HELP.TXT");
    EXPECT_EQ(std::string(help.begin(), help.end()), "mine");
    EXPECT_EQ(directory_names(), (std::vector<std::string>{"HELP.TXT", "items.asc", "itemsptr.dat", "words.txt"}));

    // With its food table (in any case), or from a place without one, nothing is offered.
    EXPECT_FALSE(client_directory_needs_set_up(source, offer));
    make_work_dir();
    ASSERT_TRUE(write_file("ITEMS.ASC", "mine"));
    EXPECT_FALSE(client_directory_needs_set_up(source, offer));
    make_work_dir();
    EXPECT_FALSE(client_directory_needs_set_up(source + "/sub.dir", offer));
    EXPECT_FALSE(client_directory_needs_set_up("/no/such/place", offer));
}

}  // namespace
