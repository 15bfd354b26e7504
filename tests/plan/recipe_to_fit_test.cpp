// A saved recipe becoming a food: which record it takes, what happens to the index, and every refusal.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "fooditems/table_kills.h"
#include "fooditems/table_lock.h"
#include "fooditems/screen/item_messages_screen.h"
#include "plan/recipe_data.h"
#include "plan/recipe_fixture.h"
#include "plan/recipe_to_fit.h"
#include "platform/headless/headless.h"
#include "screen/box.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

using Entries = std::vector<std::pair<std::string, uint16_t>>;

class RecipeToFit : public ::testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        item_messages_use_screen();
        forget_index();
        test_work().recipe = Recipe{};
        ASSERT_FALSE(make_work_dir().empty());
        // Two cups of milk in two servings: one cup a serving.
        put_recipe_line(0, {"MILK", 200, 244, 15000, {100, 0, 0, 0, 0, 0}, 810, 810, 1140});
        set_servings(2);
    }
    void TearDown() override { forget_index(); }

    // Writes the table and its index (in record order unless given).
    void make_table(const std::vector<std::string>& records, const std::string& index = "") {
        table = records;
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index.empty() ? index_in_record_order(records) : index));
    }
    static std::string record_on_disk(int record) {
        std::vector<unsigned char> bytes = read_file("items.asc");
        size_t at = static_cast<size_t>(record) * item_line_length;
        if (bytes.size() < at + item_record_length) return "";
        return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + item_record_length);
    }
    static Entries index_on_disk() { return index_entries(read_file("itemsptr.dat")); }
    static std::string message() { return screen_text(24, 1, 45); }
    static std::string padded(const std::string& text) { return text + std::string(45 - text.size(), ' '); }

    // The food line of one cup of milk under `name`, as the recipe writes it.
    static std::string milk_serving(const std::string& name) {
        std::string line(item_record_length, ' ');
        line.replace(0, name.size(), name);
        line.replace(25, 1, "1");
        line.replace(30, 7, "Serving");
        line.replace(40, 3, "244");
        line.replace(45, 3, "150");
        line.replace(50, 3, "8.1");
        line.replace(55, 3, "8.1");
        line.replace(60, 4, "11.4");
        line.replace(65, 3, "1.0");
        line.replace(95, 2, "MI");
        return line;
    }

    std::vector<std::string> table;
};

// 60 foods below SALA, 60 above it, then 80 free records.
std::vector<std::string> salad_table() {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) names.push_back("A" + item_code(i));
    for (int i = 0; i < 60; ++i) names.push_back("T" + item_code(i));
    return item_records(names, 80);
}

TEST_F(RecipeToFit, ANewRecipeTakesTheFirstFreeRecordAndIsFoundAgain) {
    make_table(salad_table());
    ASSERT_EQ(fit_serving("SALAD"), RecipeFit::written);
    EXPECT_EQ(record_on_disk(120), milk_serving("SALAD"));
    EXPECT_EQ(record_on_disk(119), table[119]);
    EXPECT_EQ(record_on_disk(121), table[121]);

    // The entry of record 120 moved between the keys below and above SALA.
    Entries entries = index_on_disk();
    ASSERT_EQ(entries.size(), 200u);  // the entries loaded, written back, no more
    EXPECT_EQ(entries[59], std::make_pair("A" + item_code(59), uint16_t{59}));
    EXPECT_EQ(entries[60], std::make_pair(std::string("SALA"), uint16_t{120}));
    EXPECT_EQ(entries[61], std::make_pair("T" + item_code(0), uint16_t{60}));
    EXPECT_EQ(entries[120], std::make_pair("T" + item_code(59), uint16_t{119}));
    EXPECT_EQ(entries[121], std::make_pair(std::string("~~~~"), uint16_t{121}));
    EXPECT_EQ(message(), padded("Writing new item index...please wait"));

    // A fresh run finds it by name: one serving of the recipe.
    forget_index();
    ASSERT_EQ(open_item_file(), 0);
    ASSERT_EQ(find_item("salad", index_lookup("salad")), 0);
    EXPECT_STREQ(current_item.measure, "Serving");
    EXPECT_EQ(current_item.calories, 15000);
    EXPECT_EQ(current_item.grams, 244);
    close_item_file();

    // Saved again, it replaces its own record and leaves the index file as it is.
    const std::vector<unsigned char> index_before = read_file("itemsptr.dat");
    clear_message_line();
    put_recipe_line(0, {"MILK", 400, 244, 15000, {100, 0, 0, 0, 0, 0}, 810, 810, 1140});
    ASSERT_EQ(fit_serving("SALAD"), RecipeFit::written);
    EXPECT_EQ(record_on_disk(120).substr(45, 4), "300 ");
    EXPECT_EQ(read_file("itemsptr.dat"), index_before);
    EXPECT_EQ(message(), padded(""));

    // Without an index on disk nothing can be placed: the save says so and writes no record.
    ASSERT_EQ(std::remove("itemsptr.dat"), 0);
    put_recipe_line(0, {"MILK", 200, 244, 15000, {100, 0, 0, 0, 0, 0}, 810, 810, 1140});
    EXPECT_EQ(fit_serving("SALAD"), RecipeFit::not_written);
    EXPECT_EQ(record_on_disk(120).substr(45, 4), "300 ");
    EXPECT_EQ(message(), padded("Can't open item index..."));
}

TEST_F(RecipeToFit, AFoodOfTheSameNameIsReplaced) {
    make_table(item_records({"BEANS", "Salad", "Salad bar", "TOFU"}, 2));
    std::vector<unsigned char> index_before = read_file("itemsptr.dat");
    ASSERT_EQ(fit_serving("SALAD"), RecipeFit::written);
    EXPECT_EQ(record_on_disk(1), milk_serving("SALAD"));
    EXPECT_EQ(record_on_disk(2), table[2]);
    EXPECT_EQ(record_on_disk(4), table[4]);
    EXPECT_EQ(read_file("itemsptr.dat"), index_before);
}

TEST_F(RecipeToFit, ANameBelowEveryKeyGoesToTheFirstFreeRecord) {
    make_table(item_records({"BEANS", "CORN"}, 2));
    ASSERT_EQ(fit_serving("AB"), RecipeFit::written);
    EXPECT_EQ(record_on_disk(2), milk_serving("AB"));
    Entries entries = index_on_disk();
    EXPECT_EQ(entries[0], std::make_pair(std::string("AB  "), uint16_t{2}));
    EXPECT_EQ(entries[1], std::make_pair(std::string("BEAN"), uint16_t{0}));
    EXPECT_EQ(entries[3], std::make_pair(std::string("~~~~"), uint16_t{3}));
}

// An entry that calls a record free is not taken on its word: a food there stays.
TEST_F(RecipeToFit, OnlyARecordThatIsFreeIsWrittenOver) {
    std::vector<std::string> records = item_records({"BEANS", "CORN", "ZUCCHINI"}, 2);
    make_table(records, index_bytes({{"BEAN", 0}, {"CORN", 1}, {"~~~~", 2}, {"~~~~", 3}, {"~~~~", 4}}));
    ASSERT_EQ(fit_serving("SOUP"), RecipeFit::written);
    EXPECT_EQ(record_on_disk(2), table[2]);
    EXPECT_EQ(record_on_disk(3), milk_serving("SOUP"));
}

TEST_F(RecipeToFit, AFullTableAddsNothing) {
    make_table(item_records({"BEANS", "CORN", "TOFU"}, 0));
    std::vector<unsigned char> index_before = read_file("itemsptr.dat");
    std::vector<unsigned char> table_before = read_file("items.asc");
    // The screen says so; nothing is said here.
    EXPECT_EQ(fit_serving("SOUP"), RecipeFit::table_full);
    EXPECT_EQ(message(), padded(""));
    EXPECT_EQ(read_file("items.asc"), table_before);
    EXPECT_EQ(read_file("itemsptr.dat"), index_before);
}

// An index that cannot be written is a failure, and the record is not written either: a food is never
// left in a record its index calls free.
TEST_F(RecipeToFit, AnIndexThatCannotBeWrittenIsReportedAndNoRecordWritten) {
    make_table(item_records({"BEANS", "CORN"}, 3));
    std::vector<unsigned char> table_before = read_file("items.asc");
    std::vector<unsigned char> index_before = read_file("itemsptr.dat");
    ASSERT_EQ(chmod("itemsptr.dat", 0444), 0);
    EXPECT_EQ(fit_serving("SALAD"), RecipeFit::not_written);
    EXPECT_EQ(message(), padded("Can't write item index..."));
    EXPECT_EQ(read_file("items.asc"), table_before);
    EXPECT_EQ(read_file("itemsptr.dat"), index_before);

    // Once itemsptr.dat can be written again, the recipe goes into the first free record with its entry.
    ASSERT_EQ(chmod("itemsptr.dat", 0644), 0);
    EXPECT_EQ(fit_serving("SALAD"), RecipeFit::written);
    EXPECT_EQ(record_on_disk(2), milk_serving("SALAD"));
    Entries entries = index_on_disk();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[2], std::make_pair(std::string("SALA"), uint16_t{2}));
}

TEST_F(RecipeToFit, WithoutTheIndexOrTheTableNothingIsAdded) {
    make_table(item_records({"BEANS"}, 2));
    std::vector<unsigned char> table_before = read_file("items.asc");
    ASSERT_EQ(std::remove("itemsptr.dat"), 0);
    EXPECT_EQ(fit_serving("SOUP"), RecipeFit::not_written);
    EXPECT_EQ(message(), padded("Can't open item index..."));
    EXPECT_EQ(read_file("items.asc"), table_before);

    ASSERT_EQ(std::remove("items.asc"), 0);
    EXPECT_EQ(fit_serving("SOUP"), RecipeFit::not_written);
    EXPECT_EQ(message(), padded("Can't open item file..."));
    EXPECT_FALSE(file_exists("items.asc"));
}

TEST_F(RecipeToFit, ATableOfLoneLineEndsIsRefusedAndLeftAsItWas) {
    make_table(item_records({"BEANS"}, 2));
    std::string lone_lf = item_table(table);
    for (size_t at = lone_lf.find("\r\n"); at != std::string::npos; at = lone_lf.find("\r\n", at))
        lone_lf.erase(at, 1);
    ASSERT_TRUE(write_file("items.asc", lone_lf));
    std::vector<unsigned char> index_before = read_file("itemsptr.dat");
    EXPECT_EQ(fit_serving("SOUP"), RecipeFit::not_written);
    EXPECT_NE(message().find("CR LF"), std::string::npos) << message();
    EXPECT_EQ(read_file("items.asc"), std::vector<unsigned char>(lone_lf.begin(), lone_lf.end()));
    EXPECT_EQ(read_file("itemsptr.dat"), index_before);
}

TEST_F(RecipeToFit, ATableThatIsADirectoryIsReportedWithoutACrash) {
    ASSERT_EQ(mkdir("items.asc", 0755), 0);
    ASSERT_TRUE(write_file("itemsptr.dat", index_bytes({{"BEAN", 0}})));
    EXPECT_EQ(fit_serving("SOUP"), RecipeFit::not_written);
    EXPECT_EQ(message(), padded("Can't open item file..."));
    forget_index();
    EXPECT_EQ(index_lookup("BEANS"), -1);
    EXPECT_EQ(open_item_file(), -1);
    EXPECT_EQ(message(), padded("Can't open item file..."));
}

// Another program changed the table since this one read its index: the save works from the files as they
// are now, and what the other program did stays.
TEST_F(RecipeToFit, AnotherProgramsChangesMadeMeanwhileStay) {
    make_table(item_records({"BEANS", "CORN", "TOFU"}, 3));
    ASSERT_GE(index_lookup("BEANS"), 0);  // this program's index is in memory

    // Meanwhile the other program renamed BEANS to ZZRENAMED and added NEWFOODQ into record 3, and wrote
    // the index that goes with that.
    std::vector<std::string> records = table;
    records[0] = item_record("ZZRENAMED");
    records[3] = item_record("NEWFOODQ");
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_bytes({{"CORN", 1}, {"NEWF", 3}, {"TOFU", 2}, {"ZZRE", 0},
                                                        {"~~~~", 4}, {"~~~~", 5}})));

    ASSERT_EQ(fit_serving("SALAD"), RecipeFit::written);
    EXPECT_EQ(record_on_disk(3), records[3]);
    EXPECT_EQ(record_on_disk(4), milk_serving("SALAD"));
    EXPECT_EQ(index_on_disk(), (Entries{{"CORN", 1}, {"NEWF", 3}, {"SALA", 4}, {"TOFU", 2}, {"ZZRE", 0}, {"~~~~", 5}}));
    forget_index();
    ASSERT_EQ(open_item_file(), 0);
    for (const char* name : {"ZZRENAMED", "NEWFOODQ", "SALAD", "CORN", "TOFU"}) EXPECT_TRUE(food_found(name)) << name;
    close_item_file();
}

TEST_F(RecipeToFit, AKillAtAnyStepLosesNoFood) {
    kill_at_every_step([this] { make_table(item_records({"BEANS", "CORN"}, 3)); },
                       [] { fit_serving("SALAD"); },
                       [](bool whole) {
                           EXPECT_TRUE(food_found("BEANS"));
                           EXPECT_TRUE(food_found("CORN"));
                           if (whole) {
                               EXPECT_TRUE(food_found("SALAD"));
                           }
                       });
}

// While another program holds the table the save waits, saying so; ESC gives the wait up and nothing changes.
TEST_F(RecipeToFit, TheWaitForTheTableIsGivenUpWithEscape) {
    make_table(item_records({"BEANS", "CORN"}, 3));
    std::vector<unsigned char> table_before = read_file("items.asc");
    int holder = open("items.asc", O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    int32_t report_ms = table_lock_wait.report_ms;
    table_lock_wait.report_ms = 0;
    headless_queue_keys({"ESC"});
    EXPECT_EQ(fit_serving("SALAD"), RecipeFit::not_written);
    table_lock_wait.report_ms = report_ms;
    close(holder);
    EXPECT_EQ(screen_text(24, 1, 61), "The food table is in use by another program: nothing changed.");
    EXPECT_EQ(read_file("items.asc"), table_before);
}

}  // namespace
