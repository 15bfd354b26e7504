// The spreadsheet of menus: fields quoted where they need it, names in UTF-8, a row for each line of the
// six meals, and the whole read back by Python's csv module.
#include "reports/week_csv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plan/menu_lines_fixture.h"
#include "support/workdir.h"

namespace {

// Checks the CSV text made from menus at three levels: one field through csv_field, one small menu
// through week_csv compared byte for byte, and two full menus written to a file and read by a
// Python script. The food helper gives the menu lines the same nutrient figures, so the expected
// cells depend only on the name, measure and quantity passed in. The expected values are worked
// out here independently, with the rounding that each column uses.
MealEntry food(const char* name, const char* measure, int16_t quantity) {
    MealEntry entry = named_line(name, measure, quantity);
    // Grams are whole numbers; the calories and the figures below are hundredths, so at quantity
    // 100 they show as 149 calories, 0.96 milk units and 7.7 g of protein.
    entry.grams = 244;
    entry.calories = 14900;
    entry.eu[0] = 96;
    entry.eu[5] = 158;
    entry.protein = 770;
    entry.fat = 790;
    entry.carbohydrate = 1170;
    return entry;
}

TEST(WeekCsv, FieldsAreQuotedOnlyWhereTheyNeedItAndFormulasAreNotTaken) {
    // The last flag tells text from numbers: "-2 EGGS" as text gets an apostrophe and quotes so
    // that a spreadsheet does not calculate it, while "-1.5" as a number is left alone.
    struct Case {
        const char* text;
        bool is_text;
        const char* field;
    } cases[] = {
        {"MILK", true, "MILK"},
        {"MILK,WHL", true, "\"MILK,WHL\""},
        {"5\" PIE", true, "\"5\"\" PIE\""},
        {"\"", true, "\"\"\"\""},
        {"A\r\nB", true, "\"A\r\nB\""},
        {"A\nB", true, "\"A\nB\""},
        {"", true, ""},
        {"=1+2", true, "\"'=1+2\""},
        {"+CMD", true, "\"'+CMD\""},
        {"-2 EGGS", true, "\"'-2 EGGS\""},
        {"@SUM(A1)", true, "\"'@SUM(A1)\""},
        {"-1.5", false, "-1.5"},  // a number stays a number
        {"A=B", true, "A=B"},
    };
    for (const Case& c : cases) {
        std::string row;
        csv_field(row, c.text, c.is_text);
        EXPECT_EQ(row, c.field) << c.text;
        // A row that already holds something gets a comma before the new field; the empty row
        // above gets none.
        std::string two = "X";
        csv_field(two, c.text, c.is_text);
        EXPECT_EQ(two, std::string("X,") + c.field);
    }
}

TEST(WeekCsv, ARowForEachLineOfTheSixMeals) {
    std::unique_ptr<MenuLines> menu(new MenuLines);
    menu_lines_clear(*menu, "MONDAY");
    // Quantity is in hundredths, so 50 halves the figures: 244 g becomes 122, and 149 calories
    // become 74.5, of which 74 is shown.
    put_menu_entry(*menu, 0, 0, food("MILK,WHL", "cup", 50));
    put_menu_entry(*menu, 0, 2, food("CAF\x90 AU LAIT", "cup", 100));  // line 1 empty; code page 437 E acute
    put_menu_entry(*menu, 6, 0, food("BREAD", "slice", 100));           // the column of no meal
    std::string bytes = week_csv(menu.get(), 1, nullptr);
    const std::string header =
        "Menu,Meal,Food,Quantity,Measure,Grams,Calories,Protein g,Fat g,Carbohydrate g,Milk EU,Vegetable EU,"
        "Fruit EU,Bread EU,Meat EU,Fat EU\r\n";
    EXPECT_EQ(bytes, header +
                         "MONDAY,Breakfast,\"MILK,WHL\",0.5,cup,122,74,3.85,3.95,5.85,0.48,0,0,0,0,0.79\r\n"
                         "MONDAY,Breakfast,CAF\xC3\x89 AU LAIT,1,cup,244,149,7.7,7.9,11.7,0.96,0,0,0,0,1.58\r\n");
}

// The hex of a text's bytes, as the checker reads the fields meant.
std::string hex(const std::string& text) {
    std::string out;
    char pair[3];
    // Taken as unsigned char, so a byte such as 0xC3 gives "c3" and is not sign-extended to a
    // longer number that the three-byte buffer would cut short.
    for (unsigned char c : text) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        out += pair;
    }
    return out;
}

// Fills the extra columns from the quantity alone, so the test can predict them: a quantity of 103
// gives "103" in column 0 and "n,104" in column 1, whose comma forces quoting.
void nutrient_value(const MealEntry& line, int column, char* text, size_t size) {
    std::snprintf(text, size, column == 0 ? "%d" : "n,%d", line.quantity + column);
}

TEST(WeekCsv, PythonsCsvModuleReadsBackEveryField) {
    ASSERT_FALSE(make_work_dir().empty());
    std::unique_ptr<MenuLines[]> week(new MenuLines[2]);
    menu_lines_clear(week[0], "MONDAY");
    menu_lines_clear(week[1], "TUESDAY");
    // One name for each of the seven lines of a meal: a comma, quotes, a formula, line breaks and
    // a tab, code page 437 letters, a leading minus, and a plain name.
    const char* names[] = {"MILK,WHL", "5\" PIE, \"BIG\"", "=HYPERLINK(\"X\")", "CR\rLF\nTAB\t", "\x82\x8A\xE1\xAB",
                           "-3 EGGS", "PLAIN"};
    std::vector<std::vector<std::string>> expected = {{"Menu", "Meal", "Food", "Quantity", "Measure", "Grams",
                                                       "Calories", "Protein g", "Fat g", "Carbohydrate g", "Milk EU",
                                                       "Vegetable EU", "Fruit EU", "Bread EU", "Meat EU", "Fat EU",
                                                       "Sodium mg", "Fibre, g"}};
    const char* meal_names[] = {"Breakfast", "Morning snack", "Lunch", "Afternoon snack", "Supper", "Bedtime"};
    // The names as they must read back. Control characters inside a name have become blanks and
    // the tab at the end is gone; csv_field itself keeps line breaks, as the first test shows.
    const char* shown[] = {"MILK,WHL", "5\" PIE, \"BIG\"", "'=HYPERLINK(\"X\")", "CR LF TAB", "\xC3\xA9\xC3\xA8\xC3\x9F\xC2\xBD",
                           "'-3 EGGS", "PLAIN"};
    for (int day = 0; day < 2; ++day)
        for (int meal = 0; meal < 6; ++meal)
            for (int line = 0; line < 7; ++line) {
                if ((meal + line + day) % 3 == 0) continue;  // empty lines between
                put_menu_entry(week[day], meal, line, food(names[line], "cup", static_cast<int16_t>(100 + line)));
                char quantity[16];
                std::snprintf(quantity, sizeof quantity, "1.0%d", line);
                std::string q = line == 0 ? "1" : quantity;
                char grams[16], calories[16];
                std::snprintf(grams, sizeof grams, "%d", (244 * (100 + line) + 50) / 100);
                std::snprintf(calories, sizeof calories, "%d", 14900 * (100 + line) / 10000);
                expected.push_back({day == 0 ? "MONDAY" : "TUESDAY", meal_names[meal], shown[line], q, "cup", grams,
                                    calories});
                // The reference holds only until the next push_back on expected, which comes in a
                // later pass of the loop.
                std::vector<std::string>& row = expected.back();
                MealEntry entry = food(names[line], "cup", static_cast<int16_t>(100 + line));
                // Drops trailing zeros and then a bare point: 770 gives "7.7", 0 gives "0". The
                // point stops the loop, so zeros of the whole part stay and 1000 gives "10".
                auto decimals = [](int64_t hundredths) {
                    char text[32];
                    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(hundredths / 100),
                                  static_cast<long long>(hundredths % 100));
                    std::string s = text;
                    while (s.back() == '0') s.pop_back();
                    if (s.back() == '.') s.pop_back();
                    return s;
                };
                int64_t q100 = entry.quantity;
                // The division drops what is below a hundredth: 770 at quantity 103 is 793.1, so
                // the cell is 7.93.
                for (int32_t per : {entry.protein, entry.fat, entry.carbohydrate}) row.push_back(decimals(per * q100 / 100));
                for (int group = 0; group < 6; ++group) row.push_back(decimals(entry.eu[group] * q100 / 100));
                row.push_back(std::to_string(100 + line));
                row.push_back("n," + std::to_string(101 + line));
            }
    const char* extra_names[] = {"Sodium mg", "Fibre, g"};
    CsvExtraColumns extra{2, extra_names, nutrient_value};
    ASSERT_EQ(csv_file_write("MONDAY.csv", week_csv(week.get(), 2, &extra)), 0);
    std::string expected_text;
    for (const std::vector<std::string>& row : expected) {
        // Fields go out as hex with blanks between them, so blanks, quotes or commas inside a
        // field cannot be mistaken for separators.
        for (size_t at = 0; at < row.size(); ++at) expected_text += (at ? " " : "") + hex(row[at]);
        expected_text += "\n";
    }
    ASSERT_TRUE(write_file("expected.txt", expected_text));
    // Needs python3 on the path. Both file names are relative, so the command must run in the
    // working directory made at the start.
    std::string command = std::string("python3 ") + KORVALE_SOURCE_DIR + "/tests/reports/check_week_csv.py MONDAY.csv expected.txt";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
