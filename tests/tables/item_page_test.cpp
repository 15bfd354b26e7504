// The food item table editor's page: reading and writing records, keeping the index right, and moving through the table.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "fooditems/table_kills.h"
#include "nutrition/pfc_display.h"
#include "support/workdir.h"
#include "tables/item_exchange_units.h"
#include "tables/item_fields.h"
#include "tables/item_page.h"
#include "tables/item_page_moves.h"

namespace {

// The editor the cases work on, as the screen function owns it.
ItemEditor editor;

// Writes items.asc and its index (records already in sorted order) and opens the table as the editor does.
void open_table(const std::vector<std::string>& records) {
    forget_index();
    editor = ItemEditor{};
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_in_record_order(records)));
    ASSERT_EQ(open_item_file(), 0);
    index_lookup("A");
    ASSERT_TRUE(index_loaded);
}

// `count` foods named by item_code, then `free_records` free records.
std::vector<std::string> coded_records(int count, int free_records) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(item_code(i));
    return item_records(names, free_records);
}

std::string file_record(const std::vector<unsigned char>& bytes, int record) {
    return std::string(bytes.begin() + record * item_line_length, bytes.begin() + record * item_line_length + item_line_length);
}

// Types `text` into `field` of page line `line` as the editing loop stores it (main item screen).
void type_into(int16_t line, int16_t field, const char* text) {
    editor.screen = ItemScreen::main;
    store_item_field(editor, editor.page[line], field, text);
}

// Every entry's key is its record's first four characters, and the keys are in order.
void expect_index_matches_file() {
    std::vector<unsigned char> bytes = read_file("items.asc");
    for (int i = 0; i <= index_count; ++i) {
        std::string record = file_record(bytes, index_records[i]);
        EXPECT_EQ(std::string(index_keys[i], 4), record.substr(0, 4)) << "position " << i;
        if (i > 0) {
            EXPECT_LE(index_key_compare(index_keys[i - 1], index_keys[i], 4), 0) << "position " << i;
        }
    }
}

TEST(ItemPage, ReadsThePageInIndexOrderAndHoldsEachRecordAsInTheFile) {
    std::vector<std::string> records = item_records({"BANANA", "APPLE", "CARROT"}, 2);
    forget_index();
    editor = ItemEditor{};
    ASSERT_FALSE(make_work_dir().empty());
    ASSERT_TRUE(write_file("items.asc", item_table(records)));
    ASSERT_TRUE(write_file("itemsptr.dat", index_bytes({{"APPL", 1}, {"BANA", 0}, {"CARR", 2}, {"~~~~", 3}, {"~~~~", 4}})));
    ASSERT_EQ(open_item_file(), 0);
    index_lookup("A");
    read_item_page(editor, 0);
    // An index of fewer than 51 entries gives a page of the entries there are.
    ASSERT_EQ(editor.page_lines, 5);
    EXPECT_EQ(editor.page[0].record, 1);
    EXPECT_EQ(std::string(editor.page[0].text, 99), records[1].substr(0, 99));
    EXPECT_EQ(editor.page[0].text[99], '\0');
    EXPECT_EQ(editor.page[1].record, 0);
    EXPECT_EQ(page_start_bound(), 0);
    for (int16_t k = 5; k < item_page_lines; ++k) EXPECT_EQ(editor.page[k].text[0], '\0');
}

TEST(ItemPage, TheBoundLetsThePageEndOnTheLastEntry) {
    open_table(coded_records(120, 0));
    EXPECT_EQ(page_start_bound(), 70);
    read_item_page(editor, page_start_bound());
    EXPECT_EQ(editor.page_lines, 50);
    EXPECT_EQ(editor.page[49].record, 119);
}

// Two foods of one page changed, the upper one renamed to sort after the lower: each record keeps its own
// values and every food is found by its name afterwards.
TEST(ItemPage, RenamingPastAnotherFoodKeepsEveryEntryWithItsRecord) {
    open_table(item_records({"APPLE", "BANANA", "CARROT", "DATE", "EGG"}, 3));
    read_item_page(editor, 0);
    type_into(0, 0, "ZUCCHINI");
    type_into(0, 2, "20");
    type_into(1, 2, "90");
    ASSERT_EQ(write_item_page(editor), 0);
    EXPECT_FALSE(editor.page_dirty);

    std::vector<unsigned char> bytes = read_file("items.asc");
    EXPECT_EQ(file_record(bytes, 0).substr(0, 20), "ZUCCHINI            ");
    EXPECT_EQ(file_record(bytes, 0).substr(item_column_calories, 4), "20  ");
    EXPECT_EQ(file_record(bytes, 1).substr(0, 20), "BANANA              ");
    EXPECT_EQ(file_record(bytes, 1).substr(item_column_calories, 4), "90  ");
    expect_index_matches_file();
    for (const char* name : {"ZUCCHINI", "BANANA", "CARROT", "DATE", "EGG"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(find_item(name, index_lookup(name) < 0 ? 0 : index_lookup(name)), 0);
        EXPECT_EQ(std::string(current_item.name).substr(0, std::strlen(name)), name);
    }
}

// Entries of equal keys keep the order they were shipped in when a food's name changes after its fourth letter.
TEST(ItemPage, AChangeAfterTheFourthLetterLeavesTheEntryInPlace) {
    open_table(item_records({"BEAN, BLACK", "BEAN, GREEN", "BEAN, RED"}, 1));
    read_item_page(editor, 0);
    type_into(2, 0, "BEANS, KIDNEY");
    ASSERT_EQ(write_item_page(editor), 0);
    EXPECT_EQ(index_records[0], 0);
    EXPECT_EQ(index_records[1], 1);
    EXPECT_EQ(index_records[2], 2);
}

TEST(ItemPage, AWrittenRecordHoldsItsFieldsBlankPaddedAndLeavesItsNeighbours) {
    std::vector<std::string> records = item_records({"APPLE", "BANANA", "CARROT"}, 0);
    records[1][item_column_kept] = 'K';
    open_table(records);
    std::vector<unsigned char> before = read_file("items.asc");
    read_item_page(editor, 0);
    type_into(1, 0, "FIG");          // shorter than the old name
    type_into(1, 1, "SLICE");        // measure
    type_into(1, 8, "vex");          // three letters typed into a two-column field
    type_into(1, 4, "2");            // protein, shorter than " 8.1"
    ASSERT_EQ(write_item_page(editor), 0);

    std::vector<unsigned char> after = read_file("items.asc");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(file_record(after, 0), file_record(before, 0));
    EXPECT_EQ(file_record(after, 2), file_record(before, 2));
    std::string record = file_record(after, 1);
    EXPECT_EQ(record.substr(0, 20), "FIG                 ");
    EXPECT_EQ(record.substr(item_column_measure, 9), "SLICE    ");
    EXPECT_EQ(record.substr(item_column_protein, 4), "2   ");
    EXPECT_EQ(record.substr(item_column_primary_eu, 3), "VE ");
    EXPECT_EQ(record[item_column_kept], 'K');
    EXPECT_EQ(record[item_column_filler], '\0');
    EXPECT_EQ(record.substr(100), "\r\n");
    EXPECT_EQ(record.find('\0'), static_cast<size_t>(item_column_filler));
    // Everything not typed over is as it was.
    std::string old = file_record(before, 1);
    for (int column : {20, 25, 29, 39, 40, 45, 49, 55, 60, 65, 90, 94, 97})
        EXPECT_EQ(record[column], old[column]) << "column " << column;
}

TEST(ItemPage, AnUnchangedTextIsNotStored) {
    open_table(item_records({"Apple"}, 1));
    read_item_page(editor, 0);
    char text[item_field_longest];
    editor.screen = ItemScreen::main;
    item_field_text(true, editor.page[0], 0, text);
    EXPECT_STREQ(text, "Apple");
    EXPECT_FALSE(store_item_field(editor, editor.page[0], 0, "APPLE"));  // only the case differs
    item_field_text(true, editor.page[0], 3, text);
    EXPECT_STREQ(text, " 245");
    EXPECT_FALSE(store_item_field(editor, editor.page[0], 3, " 245"));
    EXPECT_FALSE(editor.page[0].line_changed);
    EXPECT_FALSE(editor.page_dirty);
    EXPECT_FALSE(editor.index_changed);
}

TEST(ItemPage, AFailedWriteIsReportedAndItsEntryStays) {
    open_table(item_records({"APPLE", "BANANA"}, 1));
    read_item_page(editor, 0);
    type_into(0, 0, "ZUCCHINI");
    // The table can be read but no longer written.
    ASSERT_EQ(chmod("items.asc", 0444), 0);
    EXPECT_EQ(write_item_page(editor), -1);
    ASSERT_EQ(chmod("items.asc", 0644), 0);
    EXPECT_TRUE(editor.page[0].line_changed);  // tried again when the next line is left
    EXPECT_EQ(std::string(index_keys[0], 4), "APPL");
    EXPECT_EQ(index_records[0], 0);
    EXPECT_EQ(file_record(read_file("items.asc"), 0).substr(0, 5), "APPLE");
}

// The editor's write killed at each step of its change: the renamed food and the one changed with it are
// found, both as they were or both as written, and the other foods with them.
TEST(ItemPage, AKillAtAnyStepOfAWriteLosesNoFood) {
    kill_at_every_step(
        [] { open_table(item_records({"APPLE", "BANANA", "CARROT"}, 2)); },
        [] {
            read_item_page(editor, 0);
            type_into(0, 0, "ZZRENAMED");
            type_into(1, 3, "99");
            write_item_page(editor);
        },
        [](bool whole) {
            EXPECT_TRUE(food_found("CARROT"));
            bool renamed = food_found("ZZRENAMED");
            EXPECT_NE(renamed, food_found("APPLE"));
            ASSERT_TRUE(food_found("BANANA"));
            EXPECT_EQ(current_item.grams == 99, renamed);
            if (whole) {
                EXPECT_TRUE(renamed);
            }
        });
}

// Moves as the editing loop makes them: a move that leaves the page writes it and reads the new one.
struct Moves {
    std::string message;
    void press(PageMove (*move)(ItemEditor&)) {
        PageMove made = move(editor);
        if (made.read_page) {
            if (editor.page_dirty) write_item_page(editor);
            read_item_page(editor, editor.page_start);
            keep_cursor_on_page(editor);
        }
        message = made.message ? made.message : "";
    }
};

int16_t position() { return static_cast<int16_t>(editor.page_start + current_line(editor)); }

TEST(ItemPage, MovesThroughTheTable) {
    using Move = PageMove (*)(ItemEditor&);
    const struct {
        const char* name;
        int foods, free_records;
        std::vector<Move> moves;
        int times;  // the moves are made this many times
        int position, row;
        const char* message;
    } cases[] = {
        {"down", 120, 0, {move_down}, 3, 3, 3, ""},
        {"down scrolls at the last row", 120, 0, {move_down}, 14, 14, 13, ""},
        {"down across the page's end", 120, 0, {move_down}, 60, 60, 13, ""},
        {"down to the last food", 120, 0, {move_down}, 119, 119, 13, ""},
        {"down at the last food", 120, 0, {move_down}, 130, 119, 13, "At end of table..."},
        {"up at the top", 120, 0, {move_up}, 1, 0, 0, "At top of item list..."},
        {"page down to the last screen", 120, 0, {move_page_down}, 20, 106, 0, ""},
        {"the last food on the last screen", 120, 0, {move_page_down, move_last_row}, 10, 119, 13, ""},
        {"page down then up", 120, 0, {move_down, move_page_down, move_page_up}, 1, 1, 1, ""},
        {"page up at the top", 120, 0, {move_down, move_page_up}, 1, 1, 1, ""},
        {"CTRL PgDn and PgUp", 120, 0, {move_last_row, move_down, move_first_row}, 1, 1, 0, ""},
        {"CTRL Home", 120, 0, {move_page_down, move_page_down, move_page_down, move_page_down, move_table_start}, 1, 0, 0, ""},
        {"CTRL End: the last food before the free records", 100, 200, {move_last_food}, 1, 99, 13, ""},
        {"CTRL End in a table without a free record", 120, 0, {move_last_food}, 1, 119, 13, ""},
        {"CTRL End with a few foods", 5, 60, {move_last_food}, 1, 4, 4, ""},
        {"F6: the last foods and the free records", 100, 200, {move_to_free_records}, 1, 94, 0, ""},
        {"F6 with a few foods", 3, 60, {move_to_free_records}, 1, 0, 0, ""},
        {"F6 without a free record", 120, 0, {move_to_free_records}, 1, 70, 0, ""},
        {"a small index: down stops at its end", 12, 8, {move_down}, 30, 19, 13, "At end of table..."},
        {"a small index: page down", 12, 8, {move_page_down}, 3, 6, 0, ""},
        {"a tiny index", 3, 1, {move_down, move_last_row}, 6, 3, 3, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        open_table(coded_records(test.foods, test.free_records));
        read_item_page(editor, 0);
        Moves moves;
        for (int i = 0; i < test.times; ++i)
            for (Move move : test.moves) moves.press(move);
        EXPECT_EQ(position(), test.position);
        EXPECT_EQ(editor.cursor_row, test.row);
        EXPECT_EQ(moves.message, test.message);
        EXPECT_LT(current_line(editor), editor.page_lines);
        EXPECT_EQ(std::string(editor.page[current_line(editor)].text, 3), test.position < test.foods ? item_code(test.position) : "~~~");
    }
}

TEST(ItemPage, UpAcrossThePageStartShowsTheLineBefore) {
    open_table(coded_records(120, 0));
    read_item_page(editor, 0);
    Moves moves;
    for (int i = 0; i < 50; ++i) moves.press(move_down);
    for (int i = 0; i < 50; ++i) {
        int16_t before = position();
        moves.press(move_up);
        ASSERT_EQ(position(), before - 1) << i;
    }
    EXPECT_EQ(position(), 0);
}

TEST(ItemPage, PageDownShowsTheLastEntryOfAFullIndex) {
    open_table(coded_records(3000, 0));
    read_item_page(editor, 0);
    Moves moves;
    for (int i = 0; i < 240; ++i) moves.press(move_page_down);
    EXPECT_EQ(editor.page_start + editor.screen_top, 2986);
    moves.press(move_last_row);
    EXPECT_EQ(position(), 2999);
    moves.press(move_to_free_records);
    EXPECT_EQ(position(), 2950);
}

TEST(ItemPage, AFoundEntryIsTheCurrentLine) {
    open_table(coded_records(120, 0));
    read_item_page(editor, 0);
    for (int found : {0, 1, 60, 110, 119}) {
        SCOPED_TRACE(found);
        PageMove made = move_to_found(editor, static_cast<int16_t>(found));
        EXPECT_TRUE(made.read_page);
        read_item_page(editor, editor.page_start);
        EXPECT_EQ(position(), found);
        EXPECT_EQ(std::string(editor.page[current_line(editor)].text, 3), item_code(found));
    }
}

TEST(ItemPageExchangeUnits, AChangedLineGetsItsExchangeUnits) {
    open_table(item_records({"MILK", "CHEESE"}, 1));
    read_item_page(editor, 0);
    // "MILK" holds 8.1 g protein, 8.1 g fat, 11.4 g carbohydrate and 150 calories a cup, primary group MI.
    compute_exchange_units(editor, 0);
    EXPECT_EQ(std::string(editor.page[0].text + item_column_eu, 29), " 1.0                         ");  // unchanged: untouched
    type_into(0, 4, "8");
    type_into(0, 5, "8");
    type_into(0, 6, "12");
    compute_exchange_units(editor, 0);
    EXPECT_EQ(std::string(editor.page[0].text + item_column_eu, 29), "1    0    0    0    0    1.6 ");
}

TEST(ItemPageExchangeUnits, NumberFieldsReadAsTheComputationReadsThem) {
    const struct {
        const char* field;
        float value;
    } cases[] = {
        {" 8.1", 8.1f}, {"12  ", 12.0f}, {".5  ", 0.5f}, {"    ", 0.0f}, {"abc ", 0.0f}, {"1.5x", 1.5f}, {"-2  ", -2.0f},
    };
    for (const auto& test : cases) EXPECT_EQ(item_field_value(test.field, 4), test.value) << test.field;
}

// Every food of the shipped table, its nutrients typed over in the editor, gets back the very units the
// food table tool wrote for it.
TEST(ItemPageExchangeUnits, EveryShippedFoodGetsBackItsShippedUnits) {
    std::vector<unsigned char> bytes = read_file(shipped_file("items.asc"));
    const std::string items(bytes.begin(), bytes.end());
    editor = ItemEditor{};
    editor.page_lines = 1;
    int foods = 0;
    for (size_t at = 0; at + item_record_length <= items.size(); at += item_line_length) {
        if (items.compare(at, item_key_length, item_free_key) == 0) continue;
        ++foods;
        ItemPageLine& line = editor.page[0];
        std::memcpy(line.text, items.data() + at, item_record_length);
        line.text[item_column_filler] = '\0';
        std::memset(line.text + item_column_eu, ' ', 29);
        line.units_source_changed = true;
        compute_exchange_units(editor, 0);
        EXPECT_EQ(std::string(line.text + item_column_eu, 29), items.substr(at + item_column_eu, 29))
            << items.substr(at, 20);
    }
    EXPECT_GE(foods, 2500);
    editor = ItemEditor{};
}

}  // namespace
