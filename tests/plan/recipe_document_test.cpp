// The Recipe document: saving puts the file on disk first and then the food, loading rebuilds the lines
// and the totals, and a new recipe keeps nothing of the old one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "documents/document_files.h"
#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "fooditems/item_fixture.h"
#include "fooditems/screen/item_messages_screen.h"
#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "plan/recipe_fixture.h"
#include "plan/recipe_totals.h"
#include "platform/headless/headless.h"
#include "screen/video.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

int save_recipe() { return save_document(kind_recipe); }
int load_recipe() { return load_document(kind_recipe); }

class RecipeDocument : public ::testing::Test {
protected:
    void SetUp() override {
        recipe_fresh();
        ASSERT_FALSE(make_work_dir().empty());
        std::snprintf(documents[kind_recipe].name, sizeof documents[kind_recipe].name, "%s", "SALAD");
        documents[kind_recipe].loaded = 1;
        documents[kind_recipe].changed = 1;
        put_recipe_line(0, {"MILK", 200, 244, 15000, {100, 0, 0, 0, 0, 0}, 810, 810, 1140});
        set_servings(12);
    }
    void TearDown() override {
        scenario_stop();
        forget_index();
    }

    static void make_table(int free_records) {
        std::vector<std::string> records = item_records({"BEANS", "MILK"}, free_records);
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    }
    // Saves under the document's name, saying yes to replacing the file of an earlier save, and takes the
    // food's plain name as offered when it is asked for.
    static void save() {
        bool replacing = file_exists("SALAD.rc");
        scenario_start(save_recipe);
        scenario_keys({"ENTER"});
        if (replacing) scenario_keys({"Y"});
        if (!scenario_finished()) scenario_keys({"ENTER"});
        ASSERT_TRUE(scenario_finished());
    }
    static std::string message() { return screen_text(24, 1, 45); }
    static std::string message_line() { return screen_text(24, 1, 79); }
    static std::string line_of(const std::string& text) { return text + std::string(79 - text.size(), ' '); }
    static std::string record_on_disk(int record) {
        std::vector<unsigned char> table = read_file("items.asc");
        auto at = table.begin() + record * item_line_length;
        return std::string(at, at + item_record_length);
    }
};

TEST_F(RecipeDocument, SavedRecipeIsAFileAndAFood) {
    make_table(2);
    save();
    EXPECT_EQ(message().substr(0, 9), "Saved... ");
    EXPECT_EQ(read_file("SALAD.rc").size(), 27u);
    EXPECT_EQ(documents[kind_recipe].changed, 0);
    std::vector<unsigned char> table = read_file("items.asc");
    EXPECT_EQ(std::string(table.begin() + 2 * item_line_length, table.begin() + 2 * item_line_length + 5), "SALAD");
    // A table without a side file gets none from the recipe's food.
    EXPECT_FALSE(file_exists("itemsext.asc"));
}

// The food is added only once the recipe file is on disk; a food that could not be added leaves its
// message in place of "Saved...", while the recipe itself is saved.
TEST_F(RecipeDocument, AFoodNotAddedIsReportedAndTheRecipeStaysSaved) {
    make_table(0);
    save();
    EXPECT_EQ(message(), "Item table full, recipe not added to table.  ");
    EXPECT_EQ(read_file("SALAD.rc").size(), 27u);
    EXPECT_EQ(documents[kind_recipe].changed, 0);

    make_table(2);
    forget_index();
    ASSERT_EQ(index_lookup("MILK"), 0);
    ASSERT_EQ(std::remove("itemsptr.dat"), 0);
    headless_reset();
    save();
    EXPECT_EQ(message().substr(0, 25), "Can't open item index... ");
}

TEST_F(RecipeDocument, ALoadedRecipeHasItsFoodsAndTotals) {
    make_table(2);
    std::string file = std::string("0\0\0\0\0", 5) + "MILK" + std::string(16, '\0') + std::string("\x90\x01", 2);
    ASSERT_TRUE(write_file("SALAD.rc", file));
    reset_document(kind_recipe);
    scenario_start(load_recipe);
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    EXPECT_EQ(test_work().recipe.servings, 1);
    EXPECT_STREQ(test_work().recipe.servings_text, "1");
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 400);
    EXPECT_EQ(test_work().recipe.lines[0].calories, 15000);
    EXPECT_EQ(test_work().recipe.totals.calories, 600u);
    EXPECT_EQ(calories_per_serving(test_work().recipe), 600u);
    EXPECT_EQ(documents[kind_recipe].loaded, 1);

    // Saved at once, without the recipe screen in between: the food is the recipe just loaded.
    headless_reset();
    save();
    std::vector<unsigned char> table = read_file("items.asc");
    std::string record(table.begin() + 2 * item_line_length, table.begin() + 3 * item_line_length - 2);
    EXPECT_EQ(record.substr(0, 6), "SALAD ");
    EXPECT_EQ(record.substr(item_column_calories, 4), "600 ");
    EXPECT_EQ(record.substr(item_column_grams, 4), "980 ");
}

TEST_F(RecipeDocument, ANewRecipeClearsEveryTotal) {
    compute_recipe_totals(test_work().recipe);
    ASSERT_GT(test_work().recipe.totals.calories, 0u);
    reset_document(kind_recipe);
    EXPECT_EQ(test_work().recipe.totals.calories, 0u);
    EXPECT_EQ(test_work().recipe.totals.eu[0], 0);
    EXPECT_EQ(test_work().recipe.totals.protein, 0u);
    EXPECT_EQ(test_work().recipe.last_line, 0);
    EXPECT_STREQ(test_work().recipe.lines[0].name, "");
    EXPECT_EQ(test_work().recipe.servings, 1);
    EXPECT_STREQ(documents[kind_recipe].name, "SALAD");
}

// A recipe named after a food that no recipe made asks before its food takes that food's place.
TEST_F(RecipeDocument, ARecipeNamedAfterAFoodOfTheTableAsksBeforeReplacingIt) {
    std::vector<std::string> records = item_records({"BEANS", "COLA", "COLA,DECAF"}, 2);
    item_place(records[1], item_column_measure, "fl oz");
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    std::vector<unsigned char> table_before = read_file("items.asc");
    std::vector<unsigned char> index_before = read_file("itemsptr.dat");
    std::snprintf(documents[kind_recipe].name, sizeof documents[kind_recipe].name, "%s", "COLA");

    scenario_start(save_recipe);
    scenario_keys({"ENTER"});
    EXPECT_EQ(message_line(), line_of("COLA is a food of the table: replace it with this recipe (Y/N)?"));
    scenario_keys({"x"});
    EXPECT_EQ(headless_beep_count(), 1);  // only Y, N or ESC answers
    scenario_keys({"n"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 0);
    EXPECT_EQ(message_line(), line_of("Recipe saved; the food COLA was not replaced."));
    EXPECT_EQ(read_file("items.asc"), table_before);
    EXPECT_EQ(read_file("itemsptr.dat"), index_before);
    EXPECT_EQ(read_file("COLA.rc").size(), 27u);
    EXPECT_EQ(documents[kind_recipe].changed, 0);

    // Y replaces it, in its own record; from then on the food is the recipe's own and is replaced
    // without a question.
    scenario_start(save_recipe);
    scenario_keys({"ENTER", "Y", "Y", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(message(), "Saved...                                     ");
    EXPECT_EQ(record_on_disk(1).substr(0, 40), "COLA                     1    Serving   ");
    EXPECT_EQ(record_on_disk(2), records[2]);
    EXPECT_EQ(read_file("itemsptr.dat"), index_before);
    put_recipe_line(0, {"MILK", 400, 244, 15000, {100, 0, 0, 0, 0, 0}, 810, 810, 1140});
    scenario_start(save_recipe);
    scenario_keys({"ENTER", "Y", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(message(), "Saved...                                     ");
    EXPECT_EQ(record_on_disk(1).substr(item_column_calories, 4), "50  ");  // 600 calories in 12 servings
}

// The recipe file is saved either way; the table gets no food that would misstate the recipe, and none
// for a recipe without a line.
TEST_F(RecipeDocument, AServingTooLargeOrAnEmptyRecipeAddsNoFood) {
    make_table(2);
    std::vector<unsigned char> table_before = read_file("items.asc");
    set_servings(1);
    put_recipe_line(0, {"OIL", 32767, 14, 12400, {0, 0, 0, 0, 0, 280}, 0, 1360, 0});
    save();
    EXPECT_EQ(message_line(), line_of("Saved; one serving is too large for the food table, no food added."));
    EXPECT_EQ(read_file("items.asc"), table_before);
    EXPECT_EQ(read_file("SALAD.rc").size(), 27u);
    EXPECT_EQ(documents[kind_recipe].changed, 0);

    reset_document(kind_recipe);
    save();
    EXPECT_EQ(message(), "Saved...                                     ");
    EXPECT_EQ(read_file("items.asc"), table_before);
}

}  // namespace
