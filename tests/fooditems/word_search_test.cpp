// The word search on the shipped food table, and the words file it reads: its lines, its faults.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "fooditems/word_search.h"
#include "fooditems/word_search_marks.h"
#include "platform/dos_files.h"
#include "support/workdir.h"

namespace {

std::string trimmed_name(int16_t position) {
    char name[item_name_length + 1];
    read_item_name(name, position);
    std::string text(name);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The names of the first `count` foods the search gives, with the names prepared afresh, or from what the
// searches before it prepared (`kept`).
std::vector<std::string> first_found(const char* words, int count, bool kept = false) {
    int16_t found[index_capacity];
    if (!kept) clear_word_index(food_table.words);
    int16_t given = word_search(food_table, words, found, index_capacity);
    std::vector<std::string> names;
    for (int16_t i = 0; i < given && i < count; ++i) names.push_back(trimmed_name(found[i]));
    return names;
}

class ShippedWordSearch : public ::testing::Test {
protected:
    void SetUp() override {
        forget_index();
        ASSERT_FALSE(make_work_dir().empty());
        ASSERT_TRUE(use_shipped_table_and_words());
        ASSERT_EQ(open_item_file(), 0);
    }
    void TearDown() override { close_item_file(); }
};

struct EverydayPhrase {
    const char* words;
    const char* food;
};

// What a dietitian types, and the food meant, which must be among the first three found.
const EverydayPhrase everyday_phrases[] = {
    {"skim milk", "MILK,NONFAT"},
    {"chick brst", "CHICKEN,BRST,RSTD"},
    {"1% milk", "MILK,LF,1% FAT"},
    {"whole wheat bread", "BREAD,WHL-WHT"},
    {"chicken breast", "CHICKEN,BRST,RSTD"},
    {"breast chicken", "CHICKEN,BRST,RSTD"},
    {"brown rice", "RICE,BRN,LONG,CKD"},
    {"rice brown", "RICE,BRN,LONG,CKD"},
    {"italian dressing", "DRESSING,ITAL,REG"},
    {"cottage cheese", "CHEESE,COTT,CRMD"},
    {"ground beef", "BEEF,GRND,85%,BKD"},
    {"black beans", "BEANS,BLACK,BLD"},
    {"olive oil", "OIL,OLIVE"},
    {"strawberries", "STRAWBERRY,RAW"},
    {"cream cheese", "CHEESE,CRM"},
    {"half and half", "CREAM,HALF&HALF"},
    {"Half & Half", "CREAM,HALF&HALF"},
    {"baked potato", "POTATOES,BKD"},
    {"chicken broth", "SOUP,CHKN BROTH,CND"},
    {"garbanzo beans", "CHICKPEAS,BLD"},
    {"catsup", "KETCHUP"},
    {"reduced fat milk", "MILK,RED FAT,2% FAT"},
    {"2% milk", "MILK,RED FAT,2% FAT"},
    // A singular is a whole word, not a beginning: PEA is no beginning of PEACHES, NUT of NUTMEG.
    {"peas", "PEAS,GREEN,BLD"},
    {"nuts", "NUTS,MIXED,W/PNUTS"},
};

TEST_F(ShippedWordSearch, EverydayPhrasesFindTheirFoodAmongTheFirstThree) {
    for (const EverydayPhrase& phrase : everyday_phrases) {
        std::vector<std::string> names = first_found(phrase.words, 3);
        std::string shown;
        for (const std::string& name : names) shown += name + "; ";
        EXPECT_NE(std::find(names.begin(), names.end(), phrase.food), names.end())
            << phrase.words << " gave " << shown;
    }
}

TEST_F(ShippedWordSearch, WordsInAnotherOrderFindTheSameFoods) {
    EXPECT_EQ(first_found("breast chicken", 10), first_found("chicken breast", 10));
    EXPECT_EQ(first_found("CHEESE, cottage", 10), first_found("cottage cheese", 10));
    // A form of several words is named in any order too.
    EXPECT_EQ(first_found("wheat whole bread", 1), std::vector<std::string>{"BREAD,WHL-WHT"});
}

TEST_F(ShippedWordSearch, ALineOfTheUsersOwnIsRead) {
    ASSERT_TRUE(write_file("words.txt", "# mine\r\n\r\nSPUD, Potatoes\r\n"));
    ASSERT_EQ(load_words_file(), words_file_read);
    EXPECT_EQ(first_found("spud baked", 1), std::vector<std::string>{"POTATOES,BKD"});
}

TEST_F(ShippedWordSearch, WithoutTheWordsFileWordsAreFoundByTheirBeginnings) {
    ASSERT_TRUE(write_file("words.txt", "WHOLE,WHL\nBREAST\nCOTTAGE,COTT\n"));
    ASSERT_EQ(load_words_file(), words_file_damaged);
    EXPECT_EQ(words_file.count, 0);
    char message[80];
    words_file_message(message, sizeof message);
    EXPECT_STREQ(message, "words.txt line 2 cannot be read: words are found by their beginnings only");
    EXPECT_EQ(first_found("brst chick", 1), std::vector<std::string>{"CHICKEN,BRST,RSTD"});
    // The short form is no longer known: the best is a chicken that holds one of the two words.
    EXPECT_NE(first_found("chicken breast", 1), std::vector<std::string>{"CHICKEN,BRST,RSTD"});

    ASSERT_EQ(dos_remove("words.txt"), 0);
    ASSERT_EQ(load_words_file(), words_file_missing);
    words_file_message(message, sizeof message);
    EXPECT_STREQ(message, "words.txt is missing: words are found by their beginnings only");
    EXPECT_EQ(first_found("brst chick", 1), std::vector<std::string>{"CHICKEN,BRST,RSTD"});
}

// A generic food comes before a restaurant's or a brand's when both hold the words; the restaurant's
// food is still listed, and comes first where it alone holds them all.
TEST_F(ShippedWordSearch, GenericFoodsComeBeforeRestaurantAndBrandFoods) {
    EXPECT_EQ(first_found("scrambled eggs", 4), (std::vector<std::string>{"EGG,SCRMBLD", "EGG,WHL,SCRMBLD",
                                                                          "EGG,SCRMBLD,FRZ", "SCRAMBLED EGGS,MCD"}));
    EXPECT_EQ(first_found("hash browns", 2), (std::vector<std::string>{"POTATOES,HASHED BRN", "HASH BROWNS,MCD"}));
    EXPECT_EQ(first_found("chocolate shake", 2), (std::vector<std::string>{"MILK SHAKE,CHOC", "SHAKE,FAST,CHOC"}));
    EXPECT_EQ(first_found("sausage burrito", 1), std::vector<std::string>{"SAUSAGE BURRITO,MCD"});
    std::vector<std::string> hamburgers = first_found("hamburger", 20);
    ASSERT_FALSE(hamburgers.empty());
    EXPECT_EQ(hamburgers.front(), "HAMBURGER,PLN");
    auto mcd = std::find(hamburgers.begin(), hamburgers.end(), "HAMBURGER,MCD");
    ASSERT_NE(mcd, hamburgers.end());
    // Every other hamburger of the table stands before the restaurant's.
    for (auto after = mcd + 1; after != hamburgers.end(); ++after)
        EXPECT_NE(after->compare(0, 10, "HAMBURGER,"), 0) << *after;
}

TEST(WordSearchMarks, RestaurantsAndBrandsAreToldByTheNamesWords) {
    const std::pair<const char*, bool> names[] = {
        {"SCRAMBLED EGGS,MCD", true}, {"COFFEE,BREWED,REST", true}, {"SHAKE,FAST FOOD,VAN", true},
        {"SHAKE,FAST,CHOC", true},    {"CAP'N CRUNCH", true},       {"KUDOS BAR,M&M'S", true},
        {"CANDY,REESE'S BITES", true}, {"CANDY,KIT KAT BITES", true}, {"TOTAL,BLUEB", true},
        {"EGG,SCRMBLD", false},       {"CHEESE,CRM,FF", false},     {"MUSHROOMS,PORTABELLA", false},
        {"MACARONI&CHS", false},      {"GRAPES,RED OR GREEN", false}, {"POPCORN,AIR-POPPED", false},
    };
    for (const auto& name : names) {
        char words[item_name_length][food_word_length];
        const int count = split_food_words(name.first, words, item_name_length);
        EXPECT_EQ(names_restaurant_or_brand(words, count), name.second) << name.first;
    }
}

// One index kept from search to search follows the table: a name changed in place (even with the
// modification time put back, as a coarse clock would leave it), and a table put in place by another
// program, another file of another size.
TEST(WordSearchIndex, AKeptIndexFollowsEveryChangeOfTheTable) {
    forget_index();
    ASSERT_FALSE(make_work_dir().empty());
    std::vector<std::string> records = item_records({"APPLES,RAW", "PEACHES,RAW", "STRAWBERRY,RAW"}, 2);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    ASSERT_TRUE(write_file("words.txt", "STRAWBERRY,STRAWB\n"));
    ASSERT_EQ(load_words_file(), words_file_read);
    ASSERT_EQ(open_item_file(), 0);
    clear_word_index(food_table.words);
    EXPECT_EQ(first_found("peach", 5, true), std::vector<std::string>{"PEACHES,RAW"});
    EXPECT_TRUE(first_found("kiwi", 5, true).empty());

    struct stat before;
    ASSERT_EQ(stat("items.asc", &before), 0);
    const std::string kiwi = item_record("KIWIFRUIT,RAW").substr(0, item_width_name);
    ASSERT_EQ(pwrite(fileno(item_file), kiwi.data(), kiwi.size(), item_record_offset(1)),
              static_cast<ssize_t>(kiwi.size()));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(futimens(fileno(item_file), times), 0);
    EXPECT_EQ(first_found("kiwi", 5, true), std::vector<std::string>{"KIWIFRUIT,RAW"});
    EXPECT_TRUE(first_found("peach", 5, true).empty());
    close_item_file();

    forget_index();
    std::vector<std::string> other = item_records({"GUAVAS,RAW", "PEACHES,CND", "STRAWB ICE CREAM"}, 20);
    ASSERT_TRUE(write_file("items.new", item_table(other)));
    ASSERT_EQ(std::rename("items.new", "items.asc"), 0);
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(other)));
    ASSERT_EQ(open_item_file(), 0);
    EXPECT_EQ(first_found("peach", 5, true), std::vector<std::string>{"PEACHES,CND"});
    EXPECT_EQ(first_found("strawberry", 5, true), std::vector<std::string>{"STRAWB ICE CREAM"});
    EXPECT_TRUE(first_found("kiwi", 5, true).empty());
    close_item_file();
}

// The ranking on a small table: more words held first, then the words as typed before their other
// forms, then fewer other words in the food's own name, then the index order; foods that miss more than
// one word are not listed.
TEST(WordSearchRanking, HeldThenAsTypedThenTheFoodsOwnNameThenTheIndex) {
    forget_index();
    ASSERT_FALSE(make_work_dir().empty());
    std::vector<std::string> records = item_records(
        {"APPLES,RAW", "GUAVAS,STRAWB", "ICE CREAM,STRAWB", "STRAWBERRY SUNDAE", "STRAWBERRY,FRZ", "STRAWBERRY,RAW"}, 2);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    ASSERT_TRUE(write_file("words.txt", "STRAWBERRY,STRAWB\nFROZEN,FRZ\n"));
    ASSERT_EQ(load_words_file(), words_file_read);
    ASSERT_EQ(open_item_file(), 0);
    const struct {
        const char* words;
        std::vector<std::string> found;
    } cases[] = {
        {"strawberries", {"STRAWBERRY,FRZ", "STRAWBERRY,RAW", "STRAWBERRY SUNDAE", "GUAVAS,STRAWB", "ICE CREAM,STRAWB"}},
        {"raw strawberry", {"STRAWBERRY,RAW", "STRAWBERRY,FRZ", "APPLES,RAW", "STRAWBERRY SUNDAE", "GUAVAS,STRAWB",
                            "ICE CREAM,STRAWB"}},
        // Both hold two of the three words; RAW holds both as typed, FRZ one by its other form.
        {"frozen strawberry raw", {"STRAWBERRY,RAW", "STRAWBERRY,FRZ"}},
        {"sundae", {"STRAWBERRY SUNDAE"}},
        {"kiwi", {}},
        {" ,-; ", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.words);
        EXPECT_EQ(first_found(test.words, 10), test.found);
    }
    close_item_file();
}

// Lines that damage the file, the faulty one second after a good line.
TEST(WordsFile, ADamagedLineIsNamedAndNoFormIsKept) {
    ASSERT_FALSE(make_work_dir().empty());
    const std::string good = "WHOLE,WHL\n";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"one form", "BREAST\n"},
        {"an empty form", "WHOLE,,WHL\n"},
        {"a form of punctuation", "WHOLE,-\n"},
        {"a control character", "WHOLE,W\x01HL\n"},
        {"a NUL byte", std::string("WHOLE,WHL\0X\n", 12)},
        {"a line too long", "WHOLE," + std::string(words_line_length, 'W') + "\n"},
        {"a form too long", "WHOLE," + std::string(60, 'A').insert(20, " ").insert(41, " ") + "\n"},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.first);
        ASSERT_TRUE(write_file("words.txt", good + damage.second + good));
        EXPECT_EQ(load_words_file(), words_file_damaged);
        EXPECT_EQ(words_file.fault_line, 2);
        EXPECT_EQ(words_file.count, 0);
    }
    std::string full;
    for (int line = 0; line < word_form_capacity / 2 + 1; ++line) full += "A" + std::to_string(line) + ",B\n";
    ASSERT_TRUE(write_file("words.txt", full));
    EXPECT_EQ(load_words_file(), words_file_damaged);
    EXPECT_EQ(words_file.fault_line, word_form_capacity / 2 + 1);
}

// A words file of 20 GB (sparse: no disk used) is refused by its size, unread; one within the size but
// holding NULs from its first byte is refused at its first line.
TEST(WordsFile, AGiantFileIsRefusedByItsSizeAndANulLineAtOnce) {
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("words.txt", "WHOLE,WHL\n"));
    ASSERT_EQ(truncate("words.txt", 20LL * 1024 * 1024 * 1024), 0);
    EXPECT_EQ(load_words_file(), words_file_too_large);
    EXPECT_EQ(words_file.count, 0);
    char message[80];
    words_file_message(message, sizeof message);
    EXPECT_STREQ(message, "words.txt is larger than 1024 KB: words are found by their beginnings only");

    ASSERT_EQ(truncate("words.txt", 0), 0);
    ASSERT_EQ(truncate("words.txt", words_file_size_limit), 0);
    EXPECT_EQ(load_words_file(), words_file_damaged);
    EXPECT_EQ(words_file.fault_line, 1);
    ASSERT_TRUE(write_file("words.txt", "WHOLE,WHL\n" + std::string(words_file_size_limit / 2, 'W')));
    EXPECT_EQ(load_words_file(), words_file_damaged);
    EXPECT_EQ(words_file.fault_line, 2);
}

TEST(WordsFile, AFifoOrADirectoryInItsPlaceIsRefusedWithoutWaiting) {
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_EQ(mkfifo("words.txt", 0644), 0);  // nobody writes it: opening it to read would wait for ever
    EXPECT_EQ(load_words_file(), words_file_damaged);
    EXPECT_EQ(words_file.fault_line, 1);
    ASSERT_EQ(std::remove("words.txt"), 0);
    ASSERT_EQ(mkdir("words.txt", 0755), 0);
    EXPECT_EQ(load_words_file(), words_file_damaged);
    EXPECT_EQ(words_file.count, 0);
}

}  // namespace
