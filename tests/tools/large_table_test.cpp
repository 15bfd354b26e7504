// A table of 4000 records, more than the 3000 the shipped table has: reindex indexes every record, and
// a food far down the table is found as korvale finds it, after reindex and still after additems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fooditems/item_file.h"
#include "fooditems/item_fixture.h"
#include "fooditems/item_index.h"
#include "support/workdir.h"
#include "tools/tool_run.h"

namespace {

// Finds `name` as the Menu function does: the lookup, then the record search; the name found or "".
std::string found_by_korvale(const std::string& name) {
    forget_index();
    if (open_item_file() != 0) return "";
    std::string found;
    int16_t position = index_lookup(name.c_str());
    if (position >= 0 && find_item(name.c_str(), position) == 0) found = current_item.name;
    close_item_file();
    return found;
}

TEST(LargeTable, The3500thFoodIsFoundAfterReindexAndAfterAdditems) {
    ASSERT_FALSE(make_work_dir().empty());
    // Foods in reverse order of their names, so that the index differs from the record order.
    std::vector<std::string> names;
    for (int i = 0; i < 3990; ++i) names.push_back(item_code(3989 - i) + " food " + std::to_string(3989 - i));
    ASSERT_TRUE(write_file("items.asc", item_table(item_records(names, 10))));
    ASSERT_TRUE(write_file("itemsptr.dat", std::string("old")));
    // The 3500th food in the order of names, beyond the 3000 entries an index used to hold.
    const std::string far_food = names[3989 - 3499].substr(0, item_name_length);
    ASSERT_EQ(far_food, "FEP food 3499");

    run_tool("reindex", "  ");
    EXPECT_EQ(read_file("itemsptr.dat").size(), 4000u * 6);
    EXPECT_EQ(found_by_korvale(far_food), far_food + std::string(item_name_length - far_food.size(), ' '));

    // A revision of the far food and a new food: the index keeps all 4000 entries.
    std::string revised = item_record(names[3989 - 3499]);
    item_place(revised, item_column_measure, "slice    ");
    std::string added = item_record("ZZZ new food");
    ASSERT_TRUE(write_file("items.new", item_table({revised, added})));
    ToolRun run = run_tool("additems", " aa");
    EXPECT_NE(run.output.find("Writing new item index"), std::string::npos);
    EXPECT_EQ(read_file("itemsptr.dat").size(), 4000u * 6);
    EXPECT_EQ(found_by_korvale(far_food).substr(0, far_food.size()), far_food);
    EXPECT_EQ(std::string(current_item.measure), "slice  ");
    EXPECT_EQ(found_by_korvale("ZZZ new"), "ZZZ new food       ");
    EXPECT_EQ(found_by_korvale("AAA food 0"), "AAA food 0         ");
}

// A table of 6000 records, more than the index holds: every program names its size, the first 5000
// records are found, and additems adds into free records among them but refuses to add past them.
TEST(LargeTable, ATableOver5000RecordsIsNamedAndItsFirst5000Found) {
    const std::string over = "items.asc holds 6000 records; Korvale's index holds 5000 at most: the foods past record "
                             "5000 cannot be found.";
    // Foods at records 0-5899, free records at 5900-5999 only; record 50 free in the second run.
    for (bool free_within : {false, true}) {
        SCOPED_TRACE(free_within ? "a free record within the first 5000" : "free records past 5000 only");
        ASSERT_FALSE(make_work_dir().empty());
        std::vector<std::string> names;
        for (int i = 0; i < 5900; ++i) names.push_back(free_within && i == 50 ? "~~~~" : item_code(i) + " food");
        ASSERT_TRUE(write_file("items.asc", item_table(item_records(names, 100))));
        ASSERT_TRUE(write_file("itemsptr.dat", std::string("old")));
        ASSERT_TRUE(write_file("items.new", item_record("ZZZ new food") + "\r\n"));
        ToolRun run = run_tool("additems", " aa");
        EXPECT_NE(run.output.find(over), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("No room"), std::string::npos);
        EXPECT_EQ(run.status, free_within ? 0 : 1);
        EXPECT_EQ(read_file("itemsptr.dat").size(), 5000u * 6);
        EXPECT_EQ(found_by_korvale("ZZZ new").empty(), !free_within);
        EXPECT_EQ(found_by_korvale(item_code(10) + " food").substr(0, 8), item_code(10) + " food");
        // reindex refuses the table, and says so in its status.
        EXPECT_EQ(run_tool("reindex", "  ").status, 1);
    }
}

}  // namespace
