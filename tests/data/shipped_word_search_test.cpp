// The word search on the shipped food table and words file: the phrases of a food recall that the table
// names in its own words find the food meant first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "fooditems/word_search.h"
#include "support/workdir.h"

namespace {

std::vector<std::string> first_found(const char* words, int count) {
    int16_t found[index_capacity];
    int16_t given = word_search(food_table, words, found, index_capacity);
    std::vector<std::string> names;
    for (int16_t i = 0; i < given && i < count; ++i) {
        char name[item_name_length + 1];
        read_item_name(name, found[i]);
        std::string text(name);
        names.push_back(text.erase(text.find_last_not_of(' ') + 1));
    }
    return names;
}

TEST(ShippedRecallPhrases, FindTheFoodMeantFirst) {
    forget_index();
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(use_shipped_table_and_words());
    ASSERT_EQ(open_item_file(), 0);
    const struct {
        const char* words;
        const char* food;
    } phrases[] = {
        {"diet soda", "SODA,LO,W/ASPARTAME"},
        {"graham crackers", "COOKIES,GRAHAM,PLN"},
        {"string cheese", "CHEESE,MOZZ,PT SKIM"},
        {"lean ground beef", "BEEF,GRND,85%,BKD"},
        {"biscuit", "BISCUIT,PLN,HOME"},
        // the foods added beside the quotas, by their everyday words
        {"refried beans", "REFRIED BEANS"},
        {"cornbread", "CORNBREAD"},
        {"sugar free gelatin", "GELATIN,SUGAR FREE"},
        {"soy sauce", "SOY SAUCE"},
        {"corn on the cob", "CORN,ON THE COB"},
    };
    for (const auto& phrase : phrases) {
        std::vector<std::string> names = first_found(phrase.words, 5);
        std::string shown;
        for (const std::string& name : names) shown += name + "; ";
        // Diet sodas are several: the one meant is among them, and a diet soda comes first.
        if (std::string(phrase.words) == "diet soda") {
            ASSERT_FALSE(names.empty());
            EXPECT_EQ(names[0].substr(0, 8), "SODA,LO,") << shown;
            EXPECT_NE(std::find(names.begin(), names.end(), phrase.food), names.end()) << shown;
            continue;
        }
        ASSERT_FALSE(names.empty()) << phrase.words;
        EXPECT_EQ(names[0], phrase.food) << phrase.words << " gave " << shown;
    }
    close_item_file();
}

}  // namespace
