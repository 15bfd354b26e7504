// Scenarios of the exchange values screen (Tables F7) on the shipped table: an edition chosen and put in
// force, ESC, a value typed, a refused exchval.txt; and the item editor's computation under the values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "fooditems/screen/item_messages_screen.h"
#include "platform/headless/headless.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "tables/item_editor.h"
#include "tables/tables_fresh.h"
#include "tables/tables_screen.h"
#include "support/day_work_fixture.h"

namespace {

int run_tables_screen() { return ending_code(tables_screen(test_work())); }
int run_editor() { return ending_code(item_table_editor(read_exchange_values_file(), test_work().help_shown)); }

class ExchangeValuesScreen : public ::testing::Test {
protected:
    void SetUp() override {
        tables_fresh_on_shipped_table(false);
        shipped_table = read_file("items.asc");
    }
    void TearDown() override { scenario_stop(); }
    static std::string message() { return screen_text(24, 1, 79); }
    // The cells of the Fruit row: calories, protein, fat, carbohydrate.
    static std::string fruit_row() {
        return screen_text(12, 31, 3) + "|" + screen_text(12, 40, 3) + "|" + screen_text(12, 49, 3) + "|" +
               screen_text(12, 58, 3);
    }
    std::vector<unsigned char> shipped_table;
};

// The record of `name` in items.asc as it is on disk.
std::string record_of(const std::string& name) {
    std::vector<unsigned char> bytes = read_file("items.asc");
    std::string text(bytes.begin(), bytes.end());
    size_t at = text.find("\n" + name + "  ");
    return at == std::string::npos ? "" : text.substr(at + 1, 100);
}

TEST_F(ExchangeValuesScreen, TodaysEditionPutInForceRewritesTheTableAndWritesTheValuesFile) {
    scenario_start(run_tables_screen);
    scenario_keys({"F7"});
    EXPECT_NE(screen_text(4, 3, 70).find("always used (no exchval.txt)"), std::string::npos);
    EXPECT_EQ(fruit_row(), "40 |0  |0  |10 ");
    EXPECT_NE(screen_dump().find("units typed by hand are recomputed too"), std::string::npos);
    scenario_keys({"F6"});
    EXPECT_EQ(fruit_row(), "60 |0  |0  |15 ");
    EXPECT_EQ(read_file("items.asc"), shipped_table);  // nothing changes before F7
    scenario_keys({"F7"});
    EXPECT_NE(screen_text(23, 1, 70).find("those typed by hand too? (Y/N)"), std::string::npos);
    scenario_keys({"Y"});
    EXPECT_NE(message().find("the diet on screen keeps its figures until its F7"), std::string::npos);
    EXPECT_NE(screen_text(4, 3, 70).find("Today's exchange lists (2014/2019)"), std::string::npos);
    EXPECT_EQ(record_of("APPLES,RAW,W/SKIN").substr(65, 29), "0    0    1.67 0    0    0   ");
    ExchangeValuesRead read = read_exchange_values_file();
    EXPECT_EQ(read.source, ExchangeValuesSource::file);
    EXPECT_TRUE(same_exchange_values(read.values, exchange_values_current));
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
}

TEST_F(ExchangeValuesScreen, EscapeOrNoChangesNothing) {
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
    } cases[] = {
        {"an edition chosen, then ESC", {"F7", "F6", "ESC", "ESC"}},
        {"a value typed, then ESC", {"F7", "TAB", "9", "ESC", "ESC"}},
        {"F7 answered N", {"F7", "F6", "F7", "N", "ESC", "ESC"}},
        {"F7 answered ESC", {"F7", "F6", "F7", "ESC", "ESC", "ESC"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        tables_fresh();
        scenario_start(run_tables_screen);
        scenario_keys(test.keys);
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(read_file("items.asc"), shipped_table);
        EXPECT_FALSE(file_exists("exchval.txt"));
    }
}

TEST_F(ExchangeValuesScreen, AValueTypedIsCheckedThenPutInForce) {
    scenario_start(run_tables_screen);
    // Fruit's carbohydrate typed as 0: refused, nothing written.
    scenario_keys({"F7", "DOWN", "DOWN", "TAB", "TAB", "TAB", "0  ", "F7"});
    EXPECT_NE(message().find("Fruit carbohydrate"), std::string::npos);
    EXPECT_EQ(read_file("items.asc"), shipped_table);
    scenario_keys({"20 ", "F7", "Y"});
    EXPECT_NE(screen_text(4, 3, 70).find("values of your own"), std::string::npos);
    // 25.1 g of carbohydrate at 20 g a Fruit exchange.
    EXPECT_EQ(record_of("APPLES,RAW,W/SKIN").substr(65 + 10, 4), "1.25");
    EXPECT_EQ(read_exchange_values_file().values.groups[2].grams[2], 20);
}

TEST_F(ExchangeValuesScreen, ARefusedValuesFileStopsTheEditorsComputationUntilAnEditionIsChosen) {
    ASSERT_TRUE(write_file("exchval.txt", std::string("Milk 80 8 0 12\r\nFruit forty\r\n")));
    scenario_start(run_tables_screen);
    scenario_keys({"F6", "SPACE", "F8", "APPLES,RAW,W/", "ENTER"});
    // New carbohydrate for the apple, and the line left: no units are computed, and the message says why.
    scenario_keys({"TAB", "TAB", "TAB", "TAB", "TAB", "TAB", "30  ", "DOWN"});
    EXPECT_NE(message().find("No units: exchval.txt line 2"), std::string::npos);
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(record_of("APPLES,RAW,W/SKIN").substr(60, 4), "30  ");
    EXPECT_EQ(record_of("APPLES,RAW,W/SKIN").substr(65, 29), "0    0    2.51 0    0    0   ");

    // The exchange values screen says the file is refused; the original edition chosen mends it.
    scenario_stop();
    tables_fresh();
    scenario_start(run_tables_screen);
    scenario_keys({"F7"});
    EXPECT_NE(screen_text(4, 3, 75).find("refused"), std::string::npos);
    EXPECT_NE(message().find("exchval.txt line 2"), std::string::npos);
    scenario_keys({"F5", "F7", "Y", "ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(read_exchange_values_file().source, ExchangeValuesSource::file);
    // The apple's 30 g of carbohydrate now count under the original values: 3.0 Fruit.
    EXPECT_EQ(record_of("APPLES,RAW,W/SKIN").substr(65 + 10, 4), "3   ");
}

TEST_F(ExchangeValuesScreen, TheItemEditorComputesUnderTheValuesInForce) {
    ASSERT_TRUE(write_file("exchval.txt", std::string("Milk 100 8 2 12\nVegetable 25 2 0 5\nFruit 60 0 0 15\n"
                                                      "Bread 80 3 1 15\nMeat 45 7 2 0\nFat 45 0 5 0\n")));
    scenario_start(run_editor);
    scenario_keys({"SPACE", "F8", "APPLES,RAW,W/", "ENTER"});
    scenario_keys({"TAB", "TAB", "TAB", "TAB", "TAB", "TAB", "30  ", "DOWN", "ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(record_of("APPLES,RAW,W/SKIN").substr(65 + 10, 4), "2   ");
}

}  // namespace
