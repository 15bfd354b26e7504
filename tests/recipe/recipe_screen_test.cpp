// Scenarios of the Recipe screen: the meal choice with and without a diet, the servings, typing foods
// and quantities beside the plan, both units, moving through the 50 lines, and the help boxes.
#include "recipe/recipe_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "fooditems/item_fixture.h"
#include "fooditems/screen/item_messages_screen.h"
#include "menu/menu_foods.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_plan.h"
#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "plan/recipe_fixture.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "recipe/compare_meal.h"
#include "recipe/item_list.h"
#include "screen/video.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

int run_recipe_screen() { return ending_code(recipe_screen(test_work())); }

class RecipeScreen : public ::testing::Test {
protected:
    void SetUp() override {
        recipe_fresh();
        fresh_test_work();
        test_work().diet.plan = DietPlan{};
        ASSERT_FALSE(make_work_dir().empty());
        std::vector<std::string> records = item_records({"BREAD,WHITE", "MILK,WHOLE"}, 2);
        item_place(records[0], item_column_measure, "slice");
        item_place(records[0], item_column_calories, "  80");
        item_place(records[0], item_column_eu, "    ");
        item_place(records[0], item_column_eu + 15, " 1.0");  // Bread
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
        std::snprintf(documents[kind_recipe].name, sizeof documents[kind_recipe].name, "%s", "SALAD");
        documents[kind_recipe].loaded = 1;
    }
    void TearDown() override { scenario_stop(); }

    static void load_diet() {
        documents[kind_diet].loaded = 1;
        test_work().diet.plan.exchange_units[2][3] = 230;  // Lunch: 2.3 Bread
        test_work().diet.plan.exchange_units[6][3] = 910;  // the day: 9.1 Bread
        test_work().diet.plan.pfc_grams[6][0] = 4550;      // the day: 45.5 g protein
    }
    // Without a diet, past both help boxes, into the item list.
    static void enter_item_list() {
        test_work().help_shown.recipe_meal = true;
        test_work().help_shown.recipe_items = true;
        scenario_start(run_recipe_screen);
        scenario_keys({"ENTER"});
    }
    // Lines 0 to `last` named FOOD0, FOOD1, ...
    static void numbered_lines(int last) {
        for (int line = 0; line <= last; ++line)
            put_recipe_line(line, {("FOOD" + std::to_string(line)).c_str(), 100, 0, 100, {}, 0, 0, 0});
    }
    static int cursor_row() { return pc_cursor().row - 15; }
    static std::string message() { return screen_text(24, 1, 66); }
    static std::string detail_name() { return screen_text(8, 4, 19); }
    static std::string grid_name(int row) { return screen_text(15 + row, 4, 19); }
    static std::string padded(const std::string& text, int length) {
        int characters = 0;
        for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
        return text + std::string(static_cast<size_t>(length - characters), ' ');
    }
};

TEST_F(RecipeScreen, WithoutADietEnterGoesStraightToTheItemList) {
    scenario_start(run_recipe_screen);
    EXPECT_EQ(screen_text(15, 33, 24), "F6: Number Servings = 1 ");
    EXPECT_EQ(screen_text(16, 33, 22), "    Press ENTER if ok ");
    EXPECT_EQ(screen_text(5, 3, 12), std::string(12, ' '));  // no meal list
    scenario_keys({"F2"});
    EXPECT_EQ(headless_beep_count(), 1);  // no function keys here

    scenario_keys({"ENTER"});
    EXPECT_EQ(screen_text(13, 14, 55), padded("       Enter Food Name in the Items Column, and        ", 55));
    scenario_keys({"X"});  // any key closes the help
    EXPECT_EQ(screen_text(3, 3, 21), "Recipe: SALAD        ");
    EXPECT_EQ(screen_text(5, 3, 10), padded("│NONE     ", 10));
    EXPECT_EQ(screen_text(6, 16, 6), "Recipe");
    EXPECT_EQ(screen_text(10, 4, 41), "Cals  Total: 0      /Serv: 0     #Srv: 1 ");
    EXPECT_EQ(screen_text(13, 3, 22), "│Item (↑↓ PgUp PgDn) │");
    EXPECT_EQ(pc_cursor().row, 15);
    EXPECT_EQ(pc_cursor().column, 4);

    // Back at the servings prompt and in again: the help box is not shown a second time.
    scenario_keys({"ESC"});
    EXPECT_EQ(screen_text(16, 33, 22), "    Press ENTER if ok ");
    scenario_keys({"ENTER"});
    EXPECT_EQ(screen_text(13, 3, 22), "│Item (↑↓ PgUp PgDn) │");
    scenario_keys({"ESC", "ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
}

TEST_F(RecipeScreen, WithADietTheMealIsChosenAndNoneComparesWithTheWholeDay) {
    load_diet();
    scenario_start(run_recipe_screen);
    EXPECT_EQ(screen_text(15, 14, 51), padded("   Use Cursor Keys to HIGHLIGHT Meal to Compare    ", 51));
    scenario_keys({"X"});
    EXPECT_EQ(screen_text(4, 3, 18), " Recipe:     SALAD");
    EXPECT_EQ(screen_text(20, 15, 51), std::string(51, ' '));  // nothing left of the help box
    EXPECT_EQ(screen_text(5, 3, 12), padded("┌──────────┐", 12));
    EXPECT_EQ(screen_text(18, 3, 12), padded("│NONE      │", 12));
    EXPECT_EQ(screen_text(15, 33, 24), "F6: Number Servings = 1 ");
    EXPECT_EQ(screen_attribute(18, 4), 0x71);  // NONE highlighted

    scenario_keys({"ENTER", "X"});
    EXPECT_EQ(screen_text(5, 4, 9), "NONE     ");
    EXPECT_EQ(screen_text(5, 52, 8), "     9.1");

    // Back to the meal choice (no help box again); after NONE comes Breakfast.
    scenario_keys({"ESC"});
    EXPECT_EQ(screen_attribute(18, 4), 0x71);
    EXPECT_EQ(screen_text(15, 15, 18), std::string(18, ' '));
    scenario_keys({"DOWN"});
    EXPECT_EQ(screen_attribute(6, 4), 0x71);
    scenario_keys({"DOWN", "DOWN", "ENTER"});
    EXPECT_EQ(screen_text(5, 4, 9), "Lunch    ");
    EXPECT_EQ(screen_text(5, 52, 8), "     2.3");
    EXPECT_EQ(test_work().compare_meal, 2);
}

TEST_F(RecipeScreen, FoodsAndQuantitiesGiveTheTotalsAndTheServing) {
    test_work().help_shown.recipe_meal = true;
    test_work().help_shown.recipe_items = true;
    scenario_start(run_recipe_screen);
    scenario_keys({"F6"});
    EXPECT_EQ(screen_text(6, 6, 31), "Number of Servings this recipe:");
    scenario_keys({"4", "ENTER"});
    EXPECT_EQ(screen_text(15, 55, 2), "4 ");
    EXPECT_EQ(test_work().recipe.servings, 4);
    EXPECT_EQ(documents[kind_recipe].changed, 1);  // the servings are part of the recipe
    scenario_keys({"ENTER"});

    scenario_keys({"milk", "TAB"});
    EXPECT_EQ(grid_name(0), "MILK,WHOLE         ");
    EXPECT_EQ(detail_name(), "MILK,WHOLE         ");
    EXPECT_GE(pc_cursor().column, 25);  // on the quantity
    scenario_keys({"2", "DOWN"});
    EXPECT_EQ(screen_text(10, 17, 5), "300  ");
    EXPECT_EQ(screen_text(10, 31, 5), "75   ");
    EXPECT_EQ(screen_text(10, 43, 2), "4 ");
    EXPECT_EQ(screen_text(6, 25, 8), "     2.0");  // two cups of milk: 2.0 Milk
    EXPECT_EQ(cursor_row(), 1);

    // A name not in the table stays on its line, counts nothing and says so.
    scenario_keys({"S-TAB", "PIZZA", "ENTER"});
    EXPECT_EQ(screen_text(24, 1, 79), "Item not found... (F8 similar names, SHIFT F8 search by words, F4 add to table)");
    EXPECT_EQ(grid_name(1), "PIZZA              ");
    EXPECT_EQ(screen_text(10, 17, 5), "300  ");

    // Another food on line 0 starts again at quantity 0.
    scenario_keys({"UP"});
    scenario_keys({"BREAD", "DEL", "DEL", "DEL", "DEL", "DEL", "DEL", "ENTER"});
    EXPECT_EQ(grid_name(0), "BREAD,WHITE        ");
    EXPECT_EQ(screen_text(15, 25, 9), std::string(9, ' '));
    EXPECT_EQ(screen_text(10, 17, 5), "0    ");
    EXPECT_EQ(test_work().recipe.last_line, 1);

    // F5: both the Plan and the Recipe rows in protein, fat and carbohydrate; the list rows stay.
    scenario_keys({"TAB", "3", "ENTER"});
    std::string list_row = screen_row(15);
    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(3, 24, 28), "│Protein │  Fat   │Carbohyd│");
    EXPECT_EQ(screen_text(6, 25, 8), "    24.3");  // 3 slices of 8.1 g
    EXPECT_EQ(screen_text(6, 52, 8), std::string(8, ' '));
    EXPECT_EQ(screen_row(15), list_row);
    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(6, 52, 8), "     3.0");  // 3 slices of 1.0 Bread
}

TEST_F(RecipeScreen, FiftyLinesAtMost) {
    numbered_lines(48);
    enter_item_list();
    scenario_keys({"C-END"});
    EXPECT_EQ(cursor_row(), 6);
    EXPECT_EQ(detail_name(), "FOOD48             ");
    scenario_keys({"DOWN"});  // line 49, the last there can be
    EXPECT_EQ(test_work().recipe.last_line, 49);
    EXPECT_EQ(message(), std::string(66, ' '));
    scenario_keys({"DOWN"});
    EXPECT_EQ(message().substr(0, 26), "Max of 50 items/recipe..  ");
    EXPECT_EQ(test_work().recipe.last_line, 49);
    EXPECT_EQ(cursor_row(), 6);
    EXPECT_EQ(grid_name(6), std::string(19, ' '));
    EXPECT_EQ(grid_name(5), "FOOD48             ");
    // PgDn never shows a page beyond the 50 lines.
    scenario_keys({"C-HOME", "DOWN", "DOWN", "PGDN", "PGDN", "PGDN", "PGDN", "PGDN", "PGDN", "PGDN", "PGDN"});
    EXPECT_EQ(grid_name(0), "FOOD43             ");
    scenario_keys({"C-HOME", "UP"});
    EXPECT_EQ(message().substr(0, 24), "At top of item list...  ");
    EXPECT_EQ(cursor_row(), 0);
    EXPECT_EQ(grid_name(0), "FOOD0              ");
}

TEST_F(RecipeScreen, AQuantityTooLargeIsHeldWithTheAlarm) {
    enter_item_list();
    scenario_keys({"MILK", "TAB", "500", "ENTER"});
    EXPECT_EQ(headless_beep_count(), 1);
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 32767);
    EXPECT_EQ(screen_text(10, 17, 5), "49150");  // 327.67 cups of 150 calories
}

TEST_F(RecipeScreen, AQuantityPassedThroughKeepsItsHundredths) {
    enter_item_list();
    scenario_keys({"MILK", "TAB", "1.25", "TAB", "TAB", "TAB"});
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 125);
    EXPECT_EQ(headless_beep_count(), 0);
}

// Saved from its own document menu under another name: the file, the food, and the new name on the screen.
TEST_F(RecipeScreen, SavedFromTheItemListUnderANewName) {
    enter_item_list();
    scenario_keys({"MILK", "TAB", "2", "ENTER", "F3", "S"});
    scenario_keys({"TAB", "SOUP", "ENTER", "ENTER"});
    EXPECT_EQ(screen_text(24, 1, 8), "Saved...");
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(screen_text(3, 3, 12), "Recipe: SOUP");
    EXPECT_EQ(screen_text(10, 17, 5), "300  ");
    EXPECT_EQ(read_file("SOUP.rc").size(), 27u);
    std::vector<unsigned char> table = read_file("items.asc");
    EXPECT_EQ(std::string(table.begin() + 2 * item_line_length, table.begin() + 2 * item_line_length + 5), "SOUP ");
    // The new food is found at once, through the screen's own open food table.
    scenario_keys({"DOWN", "S-TAB", "SOUP", "ENTER"});
    EXPECT_EQ(grid_name(1), "SOUP               ");
    EXPECT_EQ(test_work().recipe.lines[1].calories, 30000u);
}

// Ctrl PgDn goes to the last line of the page, never past the recipe's last line.
TEST_F(RecipeScreen, CtrlPgDnStaysWithinTheRecipeAfterADeletion) {
    numbered_lines(9);
    enter_item_list();
    scenario_keys({"C-END"});
    EXPECT_EQ(detail_name(), "FOOD9              ");
    scenario_keys({"UP", "F7"});
    EXPECT_EQ(test_work().recipe.last_line, 8);
    EXPECT_EQ(detail_name(), "FOOD9              ");
    scenario_keys({"C-PGUP", "C-PGDN"});
    EXPECT_EQ(cursor_row(), 5);
    EXPECT_EQ(detail_name(), "FOOD9              ");
    // F7 on the last line does nothing; a blanked name on another line deletes it.
    scenario_keys({"F7"});
    EXPECT_EQ(test_work().recipe.last_line, 8);
    scenario_keys({"C-HOME", "DEL", "DEL", "DEL", "DEL", "DEL", "ENTER"});
    EXPECT_EQ(test_work().recipe.last_line, 7);
    EXPECT_EQ(grid_name(0), "FOOD1              ");
    EXPECT_EQ(documents[kind_recipe].changed, 1);
}

TEST_F(RecipeScreen, ServingsOutsideOneToNinetyNineBecomeOne) {
    set_servings(6);
    test_work().help_shown.recipe_meal = true;
    scenario_start(run_recipe_screen);
    EXPECT_EQ(screen_text(15, 55, 2), "6 ");
    scenario_keys({"F6", "0", "ENTER"});
    EXPECT_EQ(test_work().recipe.servings, 1);
    EXPECT_EQ(screen_text(15, 55, 2), "1 ");
    EXPECT_EQ(screen_text(6, 6, 31), std::string(31, ' '));  // the box is gone
}

// F6 converts the quantity from another unit, then acts on the key that ended the amount; F8 fills the
// line from the similar names; a function key whose document menu is left with ESC stays on the list.
TEST_F(RecipeScreen, ConversionSimilarNamesAndFunctionKeys) {
    enter_item_list();
    scenario_keys({"MILK", "ENTER", "F6"});
    EXPECT_EQ(screen_text(4, 52, 25), "Conversion from Measures:");
    scenario_keys({"tbsp", "ENTER", "3", "TAB"});
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 18);  // 3 tablespoons are 0.18 cup
    EXPECT_EQ(screen_text(10, 17, 5), "27   ");
    EXPECT_GE(pc_cursor().column, 25);  // the TAB that ended the amount moved to the quantity
    EXPECT_EQ(documents[kind_recipe].changed, 1);

    scenario_keys({"DOWN", "S-TAB", "XYZ", "F8"});
    EXPECT_EQ(test_work().recipe.lines[1].calories, 0u);  // not found, before F8
    EXPECT_EQ(screen_text(3, 53, 19), "BREAD,WHITE        ");
    EXPECT_EQ(screen_text(4, 53, 19), "MILK,WHOLE         ");
    scenario_keys({"HOME", "ENTER"});
    EXPECT_EQ(grid_name(1), "BREAD,WHITE        ");
    EXPECT_EQ(test_work().recipe.lines[1].calories, 8000u);
    EXPECT_EQ(test_work().recipe.lines[1].quantity, 0);

    std::string list_row = screen_row(15);
    scenario_keys({"F1"});
    EXPECT_NE(screen_dump().find("Diet"), std::string::npos);
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(cursor_row(), 1);
    scenario_keys({"UP"});
    EXPECT_EQ(screen_row(15), list_row);
}

// SHIFT F8 on a recipe line, over the shipped table: the food chosen is taken as a typed name is.
TEST_F(RecipeScreen, ShiftF8FindsChickenBreastAndTheLineTakesItsValues) {
    ASSERT_TRUE(use_shipped_table_and_words());
    enter_item_list();
    scenario_keys({"S-F8"});
    scenario_text("chicken breast");
    scenario_keys({"ENTER"});
    EXPECT_EQ(screen_text(5, 38, 36), "CHICKEN,BRST,RSTD   oz          46.8");
    scenario_keys({"ENTER"});
    EXPECT_STREQ(test_work().recipe.lines[0].name, "CHICKEN,BRST,RSTD");
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 0);
    EXPECT_EQ(test_work().recipe.lines[0].calories, 4680u);
    EXPECT_EQ(screen_text(15, 4, 19), "CHICKEN,BRST,RSTD  ");
    EXPECT_EQ(screen_text(15, 65, 10), "      46.8");
    EXPECT_EQ(documents[kind_recipe].changed, 1);
    scenario_keys({"TAB"});
    scenario_text("3");
    scenario_keys({"ENTER"});
    EXPECT_EQ(test_work().recipe.totals.calories, 140u);
    // ESC in the box leaves the line as it was.
    scenario_keys({"S-F8", "ESC"});
    EXPECT_STREQ(test_work().recipe.lines[0].name, "CHICKEN,BRST,RSTD");
    EXPECT_EQ(test_work().recipe.lines[0].quantity, 300);
}

}  // namespace

namespace {

// SHIFT F6 on the item list: one serving of the recipe's ten values, and the line's own; a value one line
// lacks makes the serving's unknown, with the count said.
TEST_F(RecipeScreen, NutrientsOfOneServingAndOfTheLine) {
    ASSERT_TRUE(write_file("itemsext.asc",
                           menu_food_side_line("BREAD,WHITE", {"0.8", "1.4", "0.2", "0", "170", "35", "28", "40", "1.0", "28"}) +
                               menu_food_side_line("MILK,WHOLE", {"0.0", "12.3", "4.6", "24", "105", "322", "205", "276", "0.1", "unknown"}) +
                               menu_food_side_line("~~~~", std::vector<std::string>(10, "unknown")) +
                               menu_food_side_line("~~~~", std::vector<std::string>(10, "unknown"))));
    test_work().recipe.servings = 4;
    std::snprintf(test_work().recipe.servings_text, sizeof test_work().recipe.servings_text, "%s", "4");
    enter_item_list();
    scenario_keys({"MILK", "TAB", "2", "ENTER", "DOWN", "S-TAB", "BREAD", "TAB", "4", "ENTER", "S-F6"});
    EXPECT_EQ(screen_text(5, 19, 35), "Recipe SALAD, one of 4 servings    ");
    EXPECT_EQ(screen_text(5, 55, 20), "BREAD,WHITE         ");
    EXPECT_EQ(screen_text(11, 4, 60), "Sodium         223 mg                              680 mg   ");
    EXPECT_EQ(screen_text(14, 19, 30), "178 mg                        ");  // calcium: (552 + 160) / 4
    EXPECT_EQ(screen_text(16, 4, 60), "Folate         unknown, 1 food without a value     112 µg   ");
    scenario_keys({"x"});
}

}  // namespace
