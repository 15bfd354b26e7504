// Scenarios of the food item table editor on small tables: what the user types, what the screen shows, what is on disk.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "documents/documents.h"
#include "fooditems/item_fixture.h"
#include "fooditems/screen/item_messages_screen.h"
#include "nutrition/exchange_units.h"
#include "nutrition/pfc_display.h"
#include "platform/headless/headless.h"
#include "platform/dos_files.h"
#include "platform/pc.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "tables/item_editor.h"
#include "tables/item_page.h"
#include "tables/tables_fresh.h"
#include "tables/tables_screen.h"
#include "support/day_work_fixture.h"

namespace {

int run_editor() { return ending_code(item_table_editor(read_exchange_values_file(), test_work().help_shown)); }
int run_editor_twice() {
    item_table_editor(read_exchange_values_file(), test_work().help_shown);
    return ending_code(item_table_editor(read_exchange_values_file(), test_work().help_shown));
}
int run_tables_screen() { return ending_code(tables_screen(test_work())); }

const std::vector<std::string> five_foods = {"APPLE", "BANANA", "CARROT", "DATE", "EGG"};

class ItemEditor : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A fresh machine and working directory, the Tables function and the food table as at program load.
    static void fresh() {
        tables_fresh();
        forget_index();
        item_messages_use_screen();
        make_work_dir();
    }
    void TearDown() override { scenario_stop(); }

    // items.asc of `records` and, unless told otherwise, their index in record order.
    static void table(const std::vector<std::string>& records, bool with_index = true) {
        ASSERT_TRUE(write_file("items.asc", item_table(records)));
        if (with_index) {
            ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
        }
    }

    // Starts the editor and puts its help box away.
    static void enter(int (*program)() = run_editor) {
        scenario_start(program);
        scenario_keys({"SPACE"});
    }

    static std::string record(int number) {
        std::vector<unsigned char> bytes = read_file("items.asc");
        size_t at = static_cast<size_t>(number) * item_line_length;
        if (bytes.size() < at + item_line_length) return "";
        return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + item_line_length));
    }
    static std::string exchange_units(int number) { return record(number).substr(item_column_eu, 29); }
    static std::string message() { return screen_text(24, 1, 40); }
    static std::string name_on_row(int row) { return screen_text(row, 4, 19); }
    static std::string padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
};

// The exchange units the fixture's cup of milk gets from its own values: Milk .95, Fat 1.62.
const std::string milk_computed = ".95  0    0    0    0    1.62";
const std::string milk_as_shipped = " 1.0                         ";

TEST_F(ItemEditor, TheMainItemScreenAndItsHelpOncePerRun) {
    table(item_records(five_foods, 3));
    scenario_start(run_editor_twice);
    const char* const help[] = {
        "╔═════════════════════════════════════════════════════════╗",
        "║   Use cursor/TAB keys to move around table.  Make       ║",
        "║   CHANGEs by typing over old entries.  ADD an item      ║",
        "║   by pressing F6.  DELETE an item by pressing F7.       ║",
        "║                                                         ║",
        "║   Korvale will normally re-compute Exchange Unit values ║",
        "║   whenever a PFC value is changed, to toggle this off   ║",
        "║   (or back on) press SHIFT F5.                          ║",
        "║                                                         ║",
        "║   Press F5 to make manual changes to exchange units.    ║",
        "║             Press any key to continue.                  ║",
        "╚═════════════════════════════════════════════════════════╝",
    };
    for (int line = 0; line < 12; ++line) EXPECT_EQ(screen_text(10 + line, 13, 59), help[line]) << line;
    EXPECT_EQ(screen_attribute(11, 20), 0x02);
    scenario_keys({"X"});
    EXPECT_EQ(headless_beep_count(), 0);

    EXPECT_EQ(screen_text(3, 3, 73), "F5-Ex Units     F6-Add Item    ┌─────────────────────────────┬─────┬────┐");
    EXPECT_EQ(screen_text(4, 3, 73), "F7-Delete Item  F8-Locate Item │----- Per ONE Measure -------│Typcl│Prim│");
    EXPECT_EQ(screen_text(5, 3, 73), "┌────────────────────" "┬─────────┼─────┬─────┬─────┬─────┬─────┤Srvng│ EU │");
    EXPECT_EQ(screen_text(6, 3, 73), "│Item (↑↓ PgUp PgDn) " "│ Measure │Cals │Grams│Protn│ Fat │Carbo│/Meas│    │");
    EXPECT_EQ(screen_text(7, 3, 73), "├────────────────────" "┼─────────┼─────┼─────┼─────┼─────┼─────┼─────┼────┤");
    EXPECT_EQ(screen_text(8, 3, 73), "│APPLE               " "│cup      │ 150 │ 245 │ 8.1 │ 8.1 │11.4 │1    │MI  │");
    EXPECT_EQ(screen_text(13, 3, 73), "│~~~~                " "│cup      │ 150 │ 245 │ 8.1 │ 8.1 │11.4 │1    │MI  │");
    EXPECT_EQ(screen_text(16, 3, 73), "│                    " "│         │     │     │     │     │     │     │    │");
    EXPECT_EQ(screen_text(22, 3, 73), "└────────────────────" "┴─────────┴─────┴─────┴─────┴─────┴─────┴─────┴────┘");
    EXPECT_EQ(screen_text(23, 3, 75), "Automatically Calculate Ex Unit when PFC changed?: YES (SHIFT F5 to Toggle)");
    EXPECT_EQ(screen_attribute(23, 3), 0x71);
    EXPECT_EQ(screen_attribute(8, 4), 0x71);  // the name being edited
    EXPECT_EQ(screen_attribute(8, 25), 0x1E);
    EXPECT_EQ(screen_attribute(1, 33), 0x70);  // F4-Tables highlighted
    CursorState cursor = pc_cursor();
    EXPECT_EQ(cursor.row, 8);
    EXPECT_EQ(cursor.column, 4);

    // The second time in the run the editor opens without its help.
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(name_on_row(8), padded("APPLE", 19));
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
    EXPECT_EQ(test_work().display_form, DisplayForm::exchange_units);
}

TEST_F(ItemEditor, TheExUnitsScreenAndItsHelpOnTheFirstF5) {
    table(item_records(five_foods, 3));
    enter();
    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(10, 13, 59), "╔═════════════════════════════════════════════════════════╗");
    EXPECT_EQ(screen_text(19, 13, 59), "║   MI(lk), VE(getable, FR(uit), BR(ead), ME(at), or FA(t)║");
    EXPECT_EQ(screen_text(21, 13, 59), "║                  Press any key to continue.             ║");
    EXPECT_EQ(screen_text(22, 13, 59), "╚═════════════════════════════════════════════════════════╝");
    scenario_keys({"X"});
    EXPECT_EQ(screen_text(10, 23, 1), " ");  // nothing of the box is left between name and unit
    EXPECT_EQ(screen_text(3, 3, 73), "F5-Nutrients         ┌─────────┬───────────────────────────────────┐     ");
    EXPECT_EQ(screen_text(4, 3, 73), "F7-Delete F8-Locate  │ Primary │--------- Per ONE Measure ---------│     ");
    EXPECT_EQ(screen_text(5, 3, 73), "┌────────────────────" "┤ Exchange├─────┬─────┬─────┬─────┬─────┬─────┤     ");
    EXPECT_EQ(screen_text(6, 3, 73), "│Item (↑↓ PgUp PgDn) " "│ Unit    │Milk │Vegtb│Fruit│Bread│Meat │ Fat │     ");
    EXPECT_EQ(screen_text(8, 3, 73), "│APPLE               " "│MI       │ 1.0 │     │     │     │     │     │     ");
    EXPECT_EQ(screen_text(22, 3, 73), "└────────────────────" "┴─────────┴─────┴─────┴─────┴─────┴─────┴─────┘     ");

    // Round the three screens again (the nutrients screen's help once): no more help.
    scenario_keys({"F5", "X", "F5", "F5", "F5"});
    EXPECT_EQ(screen_text(3, 3, 19), "F5-Main Item screen");  // the nutrients screen
    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(3, 3, 11), "F5-Ex Units");
    scenario_keys({"F5"});
    EXPECT_EQ(screen_text(8, 3, 32), "│APPLE               │MI       │");
    scenario_keys({"ESC"});
    EXPECT_TRUE(scenario_finished());
}

// The units are worked out again only when what they come from was typed over: calories, protein, fat,
// carbohydrate or the primary exchange unit; never for a name, measure, grams or typical serving.
TEST_F(ItemEditor, ExchangeUnitsAreWorkedOutAgainOnlyWhenWhatTheyComeFromChanged) {
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
        std::string units;
    } cases[] = {
        {"a new name", {"SKIM MILK"}, milk_as_shipped},
        {"a new measure", {"TAB", "PINT"}, milk_as_shipped},
        {"new grams", {"TAB", "TAB", "TAB", "300 "}, milk_as_shipped},
        {"a new typical serving", {"S-TAB", "S-TAB", ".5  "}, milk_as_shipped},
        {"new calories", {"TAB", "TAB", "160 "}, milk_computed},
        {"new protein", {"TAB", "TAB", "TAB", "TAB", "4   "}, ".5   0    0    0    0    1.62"},
        {"new protein, automatic calculation off", {"S-F5", "TAB", "TAB", "TAB", "TAB", "4   "}, milk_as_shipped},
        {"a new primary exchange unit", {"S-TAB", "ME "}, "0    0    0    .76  1.16 .926"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        fresh();
        table(item_records({"MILK", "PEAR"}, 3));
        enter();
        scenario_keys(test.keys);
        scenario_keys({"DOWN", "ESC"});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(exchange_units(0), test.units);
        EXPECT_EQ(exchange_units(1), milk_as_shipped);  // the food below was not changed
    }
}

TEST_F(ItemEditor, ExchangeUnitsTypedOnTheExUnitsScreenStayUntilTheirPrimaryGroupChanges) {
    table(item_records({"MILK", "PEAR"}, 3));
    enter();
    scenario_keys({"F5", "SPACE", "TAB", "TAB", "3.00", "TAB"});
    EXPECT_EQ(screen_text(8, 35, 4), "3.00");
    scenario_keys({"DOWN", "UP"});
    EXPECT_EQ(screen_text(8, 35, 4), "3.00");
    // A new primary exchange unit counts as leaving the line: the units are worked out at once.
    scenario_keys({"S-TAB", "S-TAB", "ME", "ENTER"});
    EXPECT_EQ(screen_text(8, 35, 4), "0   ");
    EXPECT_EQ(screen_text(8, 59, 4), "1.16");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(exchange_units(0), "0    0    0    .76  1.16 .926");
}

// On the shipped table: a renamed food keeps its units byte for byte; a new protein gives the units the
// food table tool's computation gives for the new values.
TEST_F(ItemEditor, AShippedFoodRenamedKeepsItsUnitsAndWithNewProteinGetsTheTableToolsUnits) {
    ASSERT_TRUE(copy_into_work_dir(shipped_file("items.asc"), "items.asc"));
    ASSERT_TRUE(copy_into_work_dir(shipped_file("itemsptr.dat"), "itemsptr.dat"));
    std::vector<unsigned char> bytes = read_file("items.asc");
    const std::string shipped(bytes.begin(), bytes.end());
    const size_t at = shipped.find("\r\nMILK,WHL ") + 2;
    ASSERT_NE(at, std::string::npos + 2);
    const int number = static_cast<int>(at / item_line_length);
    const std::string before = record(number);

    enter();
    scenario_keys({"F8", "MILK", "ENTER"});
    ASSERT_EQ(name_on_row(8), padded("MILK,WHL", 19));
    scenario_keys({"MILK,WHOLE", "DOWN", "ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(record(number).substr(0, 20), padded("MILK,WHOLE", 20));
    // Everything but the name as shipped; the editor writes the filler column as a 0 byte.
    EXPECT_EQ(record(number).substr(20, item_column_filler - 20), before.substr(20, item_column_filler - 20));

    scenario_stop();
    forget_index();
    scenario_start(run_editor);  // its help was shown in this run already
    scenario_keys({"F8", "MILK", "ENTER"});
    ASSERT_EQ(name_on_row(8), padded("MILK,WHOLE", 19));
    scenario_keys({"TAB", "TAB", "TAB", "TAB", "20  ", "DOWN", "ESC"});
    ASSERT_TRUE(scenario_finished());
    const std::string after = record(number);
    EXPECT_EQ(after.substr(item_column_protein, 4), "20  ");
    float results[exchange_unit_groups];
    ASSERT_TRUE(exchange_units_from_values(exchange_values_original, {20.0f, 7.9f, 11.7f}, "MI", results));
    std::string expected;
    for (int group = 0; group < exchange_unit_groups; ++group) {
        char field[exchange_unit_field_width + 1];
        format_exchange_unit(results[group], field);
        expected += field;
        if (group + 1 < exchange_unit_groups) expected += ' ';
    }
    EXPECT_EQ(exchange_units(number), expected);
    EXPECT_EQ(exchange_units(number), ".975 0    0    0    1.74 .534");
}

TEST_F(ItemEditor, APrimaryExchangeUnitIsAskedForWhenTheFoodHasNone) {
    std::vector<std::string> records = item_records({"MILK", "PEAR"}, 3);
    item_place(records[0], item_column_primary_eu, "  ");
    table(records);
    enter();
    scenario_keys({"TAB", "TAB", "160 ", "DOWN"});
    EXPECT_EQ(screen_text(6, 6, 33), "Need PRIM EU (MI,BR,VE,FR,ME,FA):");
    EXPECT_EQ(screen_text(5, 4, 1), "┌");
    EXPECT_EQ(screen_attribute(6, 6), 0x02);
    scenario_keys({"x", "m"});
    EXPECT_EQ(headless_beep_count(), 1);
    EXPECT_EQ(screen_text(6, 40, 2), "M ");
    scenario_keys({"i"});
    // Two letters end the question; the units are computed at once.
    EXPECT_NE(screen_text(6, 6, 33), "Need PRIM EU (MI,BR,VE,FR,ME,FA):");
    EXPECT_EQ(screen_text(8, 71, 3), "MI ");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(record(0).substr(item_column_primary_eu, 2), "MI");
    EXPECT_EQ(record(0).substr(item_column_calories, 4), "160 ");
    EXPECT_EQ(exchange_units(0).substr(0, 4), ".95 ");
}

TEST_F(ItemEditor, EscapeFromThePrimaryExchangeUnitQuestionKeepsTheOldUnits) {
    std::vector<std::string> records = item_records({"MILK", "PEAR"}, 3);
    item_place(records[0], item_column_primary_eu, "XX");
    table(records);
    enter();
    scenario_keys({"TAB", "TAB", "160 ", "DOWN", "v", "ESC"});
    EXPECT_EQ(message(), padded("EU not computed...", 40));
    EXPECT_EQ(screen_text(6, 3, 14), "│Item (↑↓ PgUp");  // the box is gone
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    // The letter accepted before ESC stays, blank after it; the units are as they were.
    EXPECT_EQ(record(0).substr(item_column_primary_eu, 3), "V  ");
    EXPECT_EQ(exchange_units(0), milk_as_shipped);
    EXPECT_EQ(record(0).find('\0'), static_cast<size_t>(item_column_filler));
}

TEST_F(ItemEditor, F6ShowsTheLastFoodsAndTheFreeRecords) {
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) names.push_back(item_code(i));
    table(item_records(names, 70));
    enter();
    scenario_keys({"F6"});
    EXPECT_EQ(name_on_row(8), padded(item_code(24), 19));
    EXPECT_EQ(name_on_row(13), padded(item_code(29), 19));
    EXPECT_EQ(name_on_row(14), padded("~~~~", 19));
    // A new food typed over the first free record.
    scenario_keys({"DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "DOWN", "PEANUT BUTTER, CHUNKY", "TAB", "TBSP", "TAB", "95",
                   "TAB", "TAB", "4", "TAB", "8", "TAB", "3", "TAB", "1", "TAB", "me", "DOWN"});
    EXPECT_EQ(name_on_row(14), padded("PEANUT BUTTER, CHUN", 19));
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    std::string added = record(30);
    EXPECT_EQ(added.substr(0, 20), "PEANUT BUTTER, CHUN ");  // 19 characters are typed
    EXPECT_EQ(added.substr(item_column_measure, 9), "TBSP     ");
    EXPECT_EQ(added.substr(item_column_primary_eu, 2), "ME");
    EXPECT_NE(exchange_units(30), milk_as_shipped);
    // The index was written: the new food is found by its name.
    forget_index();
    ASSERT_EQ(open_item_file(), 0);
    ASSERT_EQ(find_item("peanut butter", index_lookup("peanut butter")), 0);
    EXPECT_EQ(std::string(current_item.name), "PEANUT BUTTER, CHUN");
}

TEST_F(ItemEditor, F6OnATableWithoutAFreeRecordShowsItsLastPage) {
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i) names.push_back(item_code(i));
    table(item_records(names, 0));
    enter();
    scenario_keys({"F6"});
    EXPECT_EQ(name_on_row(8), padded(item_code(70), 19));
    scenario_keys({"C-PGDN", "PGDN", "PGDN", "PGDN", "PGDN"});
    EXPECT_EQ(name_on_row(21), padded(item_code(119), 19));
    CursorState cursor = pc_cursor();
    EXPECT_EQ(cursor.row, 21);
}

TEST_F(ItemEditor, DeletingAFood) {
    table(item_records(five_foods, 3));
    enter();
    scenario_keys({"DOWN", "F7"});
    EXPECT_EQ(screen_text(6, 6, 42), "Delete item BANANA              (Y/N/ESC)?");
    EXPECT_EQ(screen_attribute(6, 6), 0x02);
    scenario_keys({"N"});
    EXPECT_EQ(message(), padded("item NOT deleted...", 40));
    EXPECT_EQ(name_on_row(9), padded("BANANA", 19));
    // A refused letter sounds the alarm once, an extended key once for each of its two bytes.
    scenario_keys({"F7", "Q", "LEFT", "y"});
    EXPECT_EQ(headless_beep_count(), 3);
    EXPECT_EQ(name_on_row(9), padded("CARROT", 19));  // the free record moved down among the free ones
    EXPECT_EQ(record(1).substr(0, 20), "~~~~                ");
    EXPECT_EQ(record(1).substr(20, 79), item_record("BANANA").substr(20, 79));
    scenario_keys({"C-END", "DOWN", "F7"});
    EXPECT_EQ(message(), padded("Item already deleted...", 40));
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    std::vector<std::pair<std::string, uint16_t>> entries = index_entries(read_file("itemsptr.dat"));
    ASSERT_EQ(entries.size(), 8u);  // the entries loaded, written back, no more
    EXPECT_EQ(entries[3].first, "EGG ");
    EXPECT_EQ(entries[4].first, "~~~~");
    bool among_free = false;
    for (int i = 4; i < 8; ++i) among_free = among_free || entries[static_cast<size_t>(i)].second == 1;
    EXPECT_TRUE(among_free);
}

TEST_F(ItemEditor, DeletingAChangedFoodOffersThatFood) {
    table(item_records(five_foods, 3));
    enter();
    // APPLE renamed to sort after BANANA, then deleted at once.
    scenario_keys({"BLUEBERRY", "F7"});
    EXPECT_EQ(screen_text(6, 6, 42), "Delete item BLUEBERRY           (Y/N/ESC)?");
    scenario_keys({"Y", "ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(record(0).substr(0, 20), "~~~~                ");
    EXPECT_EQ(record(1).substr(0, 6), "BANANA");
}

TEST_F(ItemEditor, LocatingAFood) {
    table(item_records({"100% BRAN", "APPLE", "APRICOT", "BANANA", "CARROT"}, 3));
    const struct {
        const char* name;
        std::initializer_list<const char*> keys;
        const char* found;
    } cases[] = {
        {"by its first letters", {"apr", "ENTER"}, "APRICOT"},
        {"the first of equal keys", {"APPL", "ENTER"}, "APPLE"},
        {"between two foods", {"BB", "ENTER"}, "CARROT"},
        {"the first entry itself", {"100", "ENTER"}, "100% BRAN"},
        {"a text below every food: from the letter A on", {"!", "ENTER"}, "APPLE"},
        {"after BS and TAB", {"XYZ", "BS", "TAB", "ban", "ENTER"}, "BANANA"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        fresh();
        table(item_records({"100% BRAN", "APPLE", "APRICOT", "BANANA", "CARROT"}, 3));
        enter();
        scenario_keys({"F8"});
        EXPECT_EQ(screen_text(6, 6, 30), "Type item name (or beginning):");
        scenario_keys(test.keys);
        EXPECT_EQ(screen_text(pc_cursor().row, 4, 19), padded(test.found, 19));
    }
}

TEST_F(ItemEditor, TheLocateBoxTakesTwentyFiveCharacters) {
    table(item_records(five_foods, 3));
    enter();
    scenario_keys({"F8", "ABCDEFGHIJKLMNOPQRSTUVWXY"});
    EXPECT_EQ(screen_text(6, 37, 25), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    scenario_keys({"Z"});
    EXPECT_EQ(message(), padded("25 char max for name", 40));
    scenario_keys({"HOME"});
    EXPECT_EQ(screen_text(6, 37, 25), std::string(25, ' '));
    scenario_keys({"BS"});
    EXPECT_EQ(headless_beep_count(), 1);
    scenario_keys({"ESC"});
    EXPECT_EQ(name_on_row(8), padded("APPLE", 19));  // the box is gone, nothing moved
    EXPECT_EQ(pc_cursor().row, 8);
}

TEST_F(ItemEditor, TheEndsOfTheTable) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) names.push_back(item_code(i));
    table(item_records(names, 0));
    enter();
    scenario_keys({"UP"});
    EXPECT_EQ(message(), padded("At top of item list...", 40));
    scenario_keys({"C-END"});
    EXPECT_EQ(name_on_row(21), padded(item_code(59), 19));
    EXPECT_EQ(pc_cursor().row, 21);
    scenario_keys({"DOWN"});
    EXPECT_EQ(message(), padded("At end of table...", 40));
    EXPECT_EQ(pc_cursor().row, 21);
    scenario_keys({"C-HOME"});
    EXPECT_EQ(name_on_row(8), padded(item_code(0), 19));
}

// An index that names more records than items.asc holds: the cursor stays on the records there are.
TEST_F(ItemEditor, AnIndexLongerThanTheTable) {
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i) names.push_back(item_code(i));
    std::vector<std::string> records = item_records(names, 0);
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    records.resize(10);
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    enter();
    for (int i = 0; i < 12; ++i) scenario_keys({"DOWN"});
    EXPECT_EQ(message(), padded("At end of table...", 40));
    EXPECT_EQ(screen_text(pc_cursor().row, 4, 3), item_code(9));
    EXPECT_EQ(name_on_row(18), padded("", 19));
    for (int i = 0; i < 4; ++i) scenario_keys({"PGDN"});
    EXPECT_EQ(name_on_row(8), padded(item_code(0), 19));
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(read_file("items.asc").size(), 10u * item_line_length);
}

TEST_F(ItemEditor, FunctionKeysWriteThePageAndSwitch) {
    table(item_records(five_foods, 3));
    enter();
    scenario_keys({"TAB", "TAB", "99  ", "F9"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 8);
    EXPECT_EQ(record(0).substr(item_column_calories, 4), "99  ");
    EXPECT_EQ(test_work().display_form, DisplayForm::exchange_units);
}

// Two foods of one page changed, the upper one renamed to sort after the lower, then F2 to the Menu function:
// each record holds its own values, and every food is found by its name in the index the Menu screen uses
// and in the one on disk.
TEST_F(ItemEditor, TwoFoodsChangedAndLeftWithF2) {
    table(item_records(five_foods, 3));
    enter();
    scenario_keys({"ZUCCHINI", "TAB", "TAB", "20  ", "DOWN", "90  ", "F2"});
    EXPECT_NE(screen_dump().find("N - to begin a New Menu"), std::string::npos);
    scenario_keys({"N", "LUNCH", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), 1);
    EXPECT_EQ(record(0).substr(0, 9), "ZUCCHINI ");
    EXPECT_EQ(record(0).substr(item_column_calories, 4), "20  ");
    EXPECT_EQ(record(1).substr(0, 7), "BANANA ");
    EXPECT_EQ(record(1).substr(item_column_calories, 4), "90  ");
    for (bool from_disk : {false, true}) {
        SCOPED_TRACE(from_disk ? "the index on disk" : "the index in memory");
        if (from_disk) forget_index();
        ASSERT_EQ(open_item_file(), 0);
        for (const char* name : {"ZUCCHINI", "BANANA", "CARROT", "DATE", "EGG"}) {
            int16_t position = index_lookup(name);
            ASSERT_EQ(find_item(name, position < 0 ? 0 : position), 0) << name;
            EXPECT_EQ(std::string(current_item.name).substr(0, std::strlen(name)), name);
        }
    }
    EXPECT_EQ(find_item("APPLE", 0), -1);
}

TEST_F(ItemEditor, ThePageIsReadAgainAfterADocumentMenu) {
    table(item_records(five_foods, 3));
    enter();
    scenario_keys({"F1"});
    EXPECT_NE(screen_dump().find("N - to begin a New Diet"), std::string::npos);
    // Meanwhile the second record became another food (as a recipe saved as a food would make it).
    std::vector<std::string> records = item_records(five_foods, 3);
    records[1] = item_record("BEEF STEW");
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    scenario_keys({"ESC"});
    EXPECT_FALSE(scenario_finished());
    EXPECT_EQ(name_on_row(9), padded("BEEF STEW", 19));
    EXPECT_EQ(screen_text(3, 3, 11), "F5-Ex Units");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(record(1).substr(0, 9), "BEEF STEW");
}

TEST_F(ItemEditor, WithoutAnIndexOrATableNothingIsWritten) {
    const struct {
        const char* name;
        bool table_file, index_file;
        const char* message;
    } cases[] = {
        {"no itemsptr.dat", true, false, "Can't open item index..."},
        {"no items.asc", false, true, "Can't open item file..."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        scenario_stop();
        fresh();
        std::vector<std::string> records = item_records(five_foods, 3);
        if (test.table_file) {
            ASSERT_TRUE(write_file("items.asc", item_table(records)));
        }
        if (test.index_file) {
            ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
        }
        scenario_start(run_editor);
        EXPECT_EQ(message(), padded(test.message, 40));
        EXPECT_FALSE(scenario_finished());
        scenario_keys({"A"});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), ended_back);
        EXPECT_EQ(test_work().display_form, DisplayForm::exchange_units);
        EXPECT_EQ(file_exists("items.asc"), test.table_file);
        EXPECT_EQ(file_exists("itemsptr.dat"), test.index_file);
        if (test.table_file) {
            EXPECT_EQ(read_file("items.asc").size(), records.size() * item_line_length);
        }
    }
}

TEST_F(ItemEditor, ATableOfLoneLineEndsIsNotOpenedForChange) {
    std::vector<std::string> records = item_records(five_foods, 3);
    std::string lone_lf = item_table(records);
    for (size_t at = lone_lf.find("\r\n"); at != std::string::npos; at = lone_lf.find("\r\n", at)) lone_lf.erase(at, 1);
    ASSERT_TRUE(write_file("items.asc", lone_lf));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    scenario_start(run_editor);
    EXPECT_NE(screen_text(24, 1, 78).find("CR LF"), std::string::npos) << screen_text(24, 1, 78);
    scenario_keys({"A"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(read_file("items.asc"), std::vector<unsigned char>(lone_lf.begin(), lone_lf.end()));
}

// A food changed is on disk with its index entry as soon as the cursor leaves its line, not only when the
// editor is left.
TEST_F(ItemEditor, AFoodLeftIsWrittenWithItsIndexEntryAtOnce) {
    table(item_records(five_foods, 3));
    enter();
    scenario_keys({"ZZRENAMED", "DOWN"});
    ASSERT_FALSE(scenario_finished());
    EXPECT_EQ(record(0).substr(0, 20), padded("ZZRENAMED", 20));
    auto entries = index_entries(read_file("itemsptr.dat"));
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[4], std::make_pair(std::string("ZZRE"), uint16_t{0}));
    EXPECT_EQ(entries[0], std::make_pair(std::string("BANA"), uint16_t{1}));
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
}

// A full disk while a food is written: the message stays until a key, table and index stay as they were,
// and the food is written when the cursor leaves it again once there is room.
TEST_F(ItemEditor, AFullDiskIsReportedAndNothingIsLost) {
    table(item_records(five_foods, 3));
    std::vector<unsigned char> table_before = read_file("items.asc");
    std::vector<unsigned char> index_before = read_file("itemsptr.dat");
    enter();
    dos_fault_inject(dos_fault_disk_full, 0, 10);
    scenario_keys({"ZZRENAMED", "DOWN"});
    dos_fault_inject(dos_fault_none);
    EXPECT_EQ(message(), padded("Can't write item index...", 40));
    EXPECT_EQ(read_file("items.asc"), table_before);
    EXPECT_EQ(read_file("itemsptr.dat"), index_before);
    EXPECT_FALSE(file_exists("items.jnl"));
    scenario_keys({"UP", "DOWN"});
    EXPECT_EQ(record(0).substr(0, 20), padded("ZZRENAMED", 20));
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    forget_index();
    ASSERT_EQ(open_item_file(), 0);
    EXPECT_EQ(find_item("ZZRENAMED", index_lookup("ZZRENAMED")), 0);
    close_item_file();
}

TEST_F(ItemEditor, TheTablesScreenOpensTheEditorWithF6) {
    table(item_records(five_foods, 3));
    scenario_start(run_tables_screen);
    scenario_keys({"F6", "SPACE"});
    EXPECT_EQ(name_on_row(8), padded("APPLE", 19));
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
}

// SHIFT F8 at Locate searches the shipped table by words; the food chosen is the one located, with the
// cursor on it. SHIFT F8 in the editor itself opens the same search.
TEST_F(ItemEditor, LocateByWordsPutsTheCursorOnTheFoodChosen) {
    ASSERT_TRUE(use_shipped_table_and_words());
    enter();
    scenario_keys({"F8"});
    EXPECT_EQ(screen_text(7, 8, 28), " SHIFT F8 searches by words ");
    scenario_text("breast chicken");
    scenario_keys({"S-F8"});
    EXPECT_EQ(screen_text(4, 38, 24), "CR alone: breast chicken");
    scenario_keys({"ENTER", "ENTER"});
    EXPECT_EQ(pc_cursor().row, 8);
    EXPECT_EQ(name_on_row(8), padded("CHICKEN,BRST,RSTD", 19));
    EXPECT_EQ(screen_dump().find("Type item name"), std::string::npos);
    // The editor's own line under the table is back.
    EXPECT_EQ(screen_text(23, 3, 20), "Automatically Calcul");

    scenario_keys({"S-F8"});
    scenario_text("olive oil");
    scenario_keys({"ENTER", "DOWN", "ENTER"});
    EXPECT_EQ(screen_text(pc_cursor().row, 4, 19), padded("OIL,OLIVE", 19));
    // ESC from the search leaves the cursor where it was.
    scenario_keys({"S-F8", "ESC"});
    EXPECT_EQ(screen_text(pc_cursor().row, 4, 19), padded("OIL,OLIVE", 19));
    EXPECT_EQ(headless_beep_count(), 0);
}

}  // namespace
