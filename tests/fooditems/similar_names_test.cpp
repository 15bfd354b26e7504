// The similar-names box on the headless screen: its page, the keys that move through the index, choices.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "fooditems/screen/item_messages_screen.h"
#include "fooditems/screen/similar_names.h"
#include "platform/headless/headless.h"
#include "screen/bios_call.h"
#include "screen/video.h"
#include "support/workdir.h"

namespace {

char typed_name[20];

int run_similar_names() { return similar_names(typed_name); }

// 100 foods "AAA food 0", "AAB food 1" ... and 10 free records; index position n is record n.
std::string food_name(int number) { return item_code(number) + " food " + std::to_string(number); }

std::string shown_name(int number) {
    std::string name = number < 100 ? food_name(number) : "~~~~";
    name.resize(19, ' ');
    return name;
}

class SimilarNames : public ::testing::Test {
protected:
    void SetUp() override {
        headless_reset();
        forget_index();
        ASSERT_FALSE(make_work_dir().empty());
        std::vector<std::string> names;
        for (int i = 0; i < 100; ++i) names.push_back(food_name(i));
        std::vector<std::string> records = item_records(names, 10);
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
        ASSERT_EQ(open_item_file(), 0);
        // A screen to come back to: the body colour with text under the box.
        fill_rect(0, 0, 24, 79, attribute_body);
        for (int16_t row = 1; row <= 24; ++row) put_text("under the box", row, 60, 0, attribute_body, 79);
        before = screen_dump();
    }
    void TearDown() override { scenario_stop(); }

    void open_with(const char* name) {
        std::memset(typed_name, 0, sizeof typed_name);
        std::strcpy(typed_name, name);
        scenario_start(run_similar_names);
    }

    // The page shows names first..first+19 on rows 3-22, the selection in reverse.
    void expect_page(int first, int selected) {
        for (int row = 3; row <= 22; ++row) {
            int position = first + row - 3;
            SCOPED_TRACE(position);
            EXPECT_EQ(screen_text(row, 53, 19), shown_name(position));
            EXPECT_EQ(screen_attribute(row, 53), position == selected ? 0x70 : 0x02);
        }
    }

    // The cells under the box come back and the prompt line is cleared; the list clears the message
    // line at every key.
    void expect_screen_restored(bool message_line_cleared) {
        for (int row = 0; row < 25; ++row) {
            if (row == 23 || (row == 24 && message_line_cleared)) continue;
            EXPECT_EQ(screen_row(row), row_before(row)) << row;
        }
        EXPECT_EQ(screen_row(23), std::string(80, ' '));
        EXPECT_EQ(screen_attribute(23, 1), 0x74);
        EXPECT_EQ(screen_attribute(14, 60), attribute_body);
        if (message_line_cleared) {
            EXPECT_EQ(screen_row(24), std::string(80, ' '));
            EXPECT_EQ(screen_attribute(24, 60), 0x74);
        }
    }

    std::string row_before(int row) {
        size_t start = 0;
        for (int r = 0; r < row; ++r) start = before.find('\n', start) + 1;
        size_t end = before.find('\n', start);
        return before.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    std::string before;
};

TEST_F(SimilarNames, PageAroundTheTypedNameAndItsFrame) {
    open_with("abx");  // the key of position 49: the scan starts at 48
    expect_page(38, 49);
    EXPECT_EQ(screen_char(2, 50), 0xC9);   // double-line frame
    EXPECT_EQ(screen_char(23, 79), 0xBC);
    EXPECT_EQ(screen_attribute(10, 49), 0x02);
    EXPECT_EQ(screen_char(23, 1), 0x18);
    EXPECT_EQ(screen_char(23, 2), 0x19);
    EXPECT_EQ(screen_text(23, 3, 40), " PgUp PgDn, CR to select, ESC to exit...");
    EXPECT_EQ(screen_attribute(23, 1), 0x71);
    EXPECT_EQ(screen_row(0), row_before(0));
}

TEST_F(SimilarNames, ArrowsAndPageKeysMoveThroughTheIndex) {
    struct Step {
        const char* key;
        int first;
        int selected;
    };
    const Step steps[] = {
        {"HOME", 38, 38},
        {"UP", 26, 37},    // above the page: the entry comes on the twelfth row of a new page
        {"END", 26, 45},
        {"DOWN", 35, 46},  // below the page likewise
        {"LEFT", 35, 45},
        {"RIGHT", 35, 46},
        {"S-TAB", 35, 45},
        {"TAB", 35, 46},
        {"BS", 35, 45},
        {"PGUP", 25, 36},
        {"PGDN", 34, 45},
    };
    open_with("ABX food");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        scenario_keys({step.key});
        expect_page(step.first, step.selected);
    }
    EXPECT_EQ(headless_beep_count(), 0);
    scenario_keys({"x", "F1"});
    EXPECT_EQ(headless_beep_count(), 2);
    expect_page(34, 45);
    EXPECT_FALSE(scenario_finished());
}

TEST_F(SimilarNames, StopsAtBothEndsOfTheIndex) {
    open_with("AAD");  // position 3: the page starts at 0, the selection is the entry after
    expect_page(0, 3);
    scenario_keys({"UP", "UP", "UP"});
    expect_page(0, 0);
    scenario_keys({"UP"});
    expect_page(0, 0);
    scenario_keys({"PGUP"});
    expect_page(0, 1);
    scenario_stop();

    // The free records at the end of the index are never offered: the list ends at the last food.
    open_with("~~~~");
    expect_page(80, 99);
    scenario_keys({"PGDN"});
    expect_page(80, 99);
    scenario_keys({"DOWN"});
    expect_page(80, 99);
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 99);
    EXPECT_STREQ(typed_name, shown_name(99).c_str());
    scenario_stop();

    open_with("ZZZZ");
    expect_page(80, 99);
}

TEST_F(SimilarNames, NameBelowEveryKeyStartsAtTheFirstFood) {
    open_with("0");
    expect_page(0, 0);
}

TEST_F(SimilarNames, WithoutAnIndexItsMessageStaysAndNothingIsListed) {
    close_item_file();
    forget_index();
    ASSERT_EQ(std::remove("itemsptr.dat"), 0);
    item_messages_use_screen();
    open_with("ABX");
    EXPECT_EQ(screen_text(24, 1, 26), "Can't open item index...  ");
    EXPECT_EQ(screen_text(3, 53, 19), std::string(19, ' '));
    EXPECT_FALSE(scenario_finished());
    scenario_keys({"x"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), -1);
}

TEST_F(SimilarNames, EnterGivesTheNameAndAPositionThatFindItemUses) {
    open_with("ABX");
    scenario_keys({"DOWN", "DOWN", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 51);
    EXPECT_STREQ(typed_name, shown_name(51).c_str());
    expect_screen_restored(true);
    ASSERT_EQ(find_item(typed_name, static_cast<int16_t>(scenario_result())), 0);
    EXPECT_STREQ(current_item.name, shown_name(51).c_str());
}

TEST_F(SimilarNames, EscapeLeavesTheNameAsTyped) {
    open_with("ABX");
    scenario_keys({"DOWN", "ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), -1);
    EXPECT_STREQ(typed_name, "ABX");
    expect_screen_restored(true);
}

TEST_F(SimilarNames, EmptyOrBlankNameAsksForAnItemFirst) {
    for (const char* name : {"", " ABX"}) {
        SCOPED_TRACE(name);
        open_with(name);
        EXPECT_EQ(screen_text(3, 53, 15), "Must enter item");
        EXPECT_EQ(screen_text(4, 53, 15), "first.  Press a");
        EXPECT_EQ(screen_text(5, 53, 15), "key to continue");
        EXPECT_EQ(screen_attribute(5, 53), 0x02);
        scenario_keys({"x"});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), -1);
        EXPECT_EQ(headless_beep_count(), 0);
        expect_screen_restored(false);
        scenario_stop();
    }
}

}  // namespace
