// Scenarios of the item table editor's nutrients screen on the shipped table: a plain name and values typed,
// a value blanked, a value refused, and a directory without the side file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fooditems/item_fixture.h"
#include "fooditems/screen/item_messages_screen.h"
#include "fooditems/side_file.h"
#include "platform/headless/headless.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "tables/item_editor.h"
#include "tables/tables_fresh.h"

namespace {

// Takes no arguments so that scenario_start can run it. The help_shown state lives outside the
// run, which lets a second start in one test skip help already put away.
int run_editor() { return ending_code(item_table_editor(read_exchange_values_file(), test_work().help_shown)); }

// Each test drives the editor by keys, then compares screen text and the files on disk with byte
// copies taken before the editor started.
class NutrientsScreen : public ::testing::Test {
protected:
    // The copies must be read after the tables are laid down and before any key is sent, or they
    // would not be a baseline.
    void SetUp() override {
        tables_fresh_on_shipped_table(true);
        table = read_file("items.asc");
        side = read_file("itemsext.asc");
    }
    // Runs even when an ASSERT ends a test early, so no editor is left running for the next test.
    void TearDown() override { scenario_stop(); }

    // The editor on the nutrients screen (each screen's help put away), at ACORNS,RAW.
    static void open_at_acorns() {
        // Needs help not yet shown: each SPACE puts one help text away. A failed ASSERT here
        // returns from this helper only, and the calling test carries on.
        scenario_start(run_editor);
        scenario_keys({"SPACE", "F5", "SPACE", "F5"});
        EXPECT_EQ(screen_text(3, 3, 19), "F5-Main Item screen");
        EXPECT_NE(screen_dump().find("from the side file itemsext.asc."), std::string::npos);  // its help, once
        scenario_keys({"SPACE", "F8", "ACORNS,RAW", "ENTER"});
        ASSERT_EQ(screen_text(8, 4, 19), "ACORNS,RAW         ");
    }
    static std::string message() { return screen_text(24, 1, 79); }
    // The side file's row of ACORNS,RAW as it is on disk.
    static std::string acorns_row() {
        std::vector<unsigned char> bytes = read_file("itemsext.asc");
        std::string text(bytes.begin(), bytes.end());
        // The newline ties the match to a line start and the trailing space rules out longer names
        // with the same beginning. The returned row starts one past the newline.
        size_t at = text.find("\nACORNS,RAW ");
        return at == std::string::npos ? "" : text.substr(at + 1, side_row_length);
    }
    // Values sit side by side in equal columns, counted from 0: at a width of 8, value 2 starts 16
    // characters after side_column_values. The row must not be empty, or substr throws.
    static std::string value(const std::string& row, int which) {
        return row.substr(static_cast<size_t>(side_column_values + which * side_value_width), side_value_width);
    }
    std::vector<unsigned char> table;
    std::vector<unsigned char> side;
};

TEST_F(NutrientsScreen, APlainNameAndASodiumTypedAreWrittenToTheSideFileAsTheLineIsLeft) {
    const std::string before = acorns_row();
    ASSERT_EQ(before.substr(side_column_plain_name, 11), "Acorns, raw");
    open_at_acorns();
    EXPECT_EQ(screen_text(9, 27, 11), "Acorns, raw");
    EXPECT_EQ(screen_text(15, 26, 10), " Sodium, m");
    // The plain name, then sodium (five fields on), then saturated fat blanked: unknown.
    scenario_keys({"TAB", "Oak nuts, raw (acorns)", "TAB", "TAB", "TAB", "TAB", "TAB", "250", "S-TAB", "S-TAB",
                   "   "});
    EXPECT_EQ(read_file("itemsext.asc"), side);  // nothing written before the line is left
    // Leaving the line is what triggers the write, so the row is read from disk only after this
    // key.
    scenario_keys({"DOWN"});
    const std::string after = acorns_row();
    EXPECT_EQ(after.substr(side_column_plain_name, side_plain_name_length),
              "Oak nuts, raw (acorns)" + std::string(side_plain_name_length - 22, ' '));
    // On disk a number is right-aligned in its 8 characters, and a blanked value becomes the word
    // unknown, not zero or spaces.
    EXPECT_EQ(value(after, side_sodium), "     250");
    EXPECT_EQ(value(after, side_saturated_fat), " unknown");
    // Everything else as it was: the key, the other values, every other row, and the food's record.
    EXPECT_EQ(after.substr(0, side_column_plain_name), before.substr(0, side_column_plain_name));
    // Saturated fat and sodium are left out because they are the two values changed.
    for (int which : {side_fibre, side_sugars, side_cholesterol, side_potassium, side_phosphorus, side_calcium,
                      side_iron, side_folate})
        EXPECT_EQ(value(after, which), value(before, which)) << which;
    std::vector<unsigned char> now = read_file("itemsext.asc");
    std::string old_text(side.begin(), side.end()), new_text(now.begin(), now.end());
    size_t at = old_text.find("\nACORNS,RAW ") + 1;
    EXPECT_EQ(new_text.substr(0, at), old_text.substr(0, at));
    // Using one offset for both texts also proves that the rewritten row kept its length; a longer
    // or shorter one would shift every later row.
    EXPECT_EQ(new_text.substr(at + side_line_length), old_text.substr(at + side_line_length));
    EXPECT_EQ(read_file("items.asc"), table);
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());

    // Read again: the form shows what was written.
    scenario_stop();
    forget_index();
    scenario_start(run_editor);
    // No SPACE is sent this time, because both help texts were put away in the first run.
    scenario_keys({"F5", "F5", "F8", "ACORNS,RAW", "ENTER"});
    EXPECT_EQ(screen_text(9, 27, 22), "Oak nuts, raw (acorns)");
    // The form left-aligns what the file right-aligns, and shows unknown as blanks. Sodium, five
    // fields after the plain name, is on row 15; saturated fat, three after it, is on row 13.
    EXPECT_EQ(screen_text(15, 44, 8), "250     ");
    EXPECT_EQ(screen_text(13, 44, 8), "        ");
}

TEST_F(NutrientsScreen, AValueNotOfItsFormIsRefusedSayingWhy) {
    const struct {
        const char* name;
        int tabs;
        // The spaces after the lone point overwrite digits already in the field, so that only the
        // point remains.
        const char* typed;
        const char* says;
    } cases[] = {
        {"a decimal in sodium", 5, "12.5", "Sodium takes a whole number"},
        {"two decimals in fibre", 1, "2.45", "Fibre takes a number with at most one decimal"},
        {"a point alone in iron", 9, ".      ", "Iron takes a number with at most one decimal"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Every case starts from fresh tables and an ended editor, since open_at_acorns expects
        // the help again. On the first pass no editor is running yet.
        scenario_stop();
        tables_fresh();
        forget_index();
        open_at_acorns();
        scenario_keys({"TAB"});
        // Counted from the plain name, which the TAB above reaches: sodium's 5 makes six TABs in
        // all.
        for (int tab = 0; tab < test.tabs; ++tab) scenario_keys({"TAB"});
        // The closing TAB leaves the field, and the refusal is read from the message line straight
        // after it.
        scenario_keys({test.typed, "TAB"});
        EXPECT_NE(message().find(test.says), std::string::npos) << message();
        // Leaving the line after a refusal must write nothing, so both files are compared whole.
        scenario_keys({"DOWN", "ESC"});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(read_file("itemsext.asc"), side);
        EXPECT_EQ(read_file("items.asc"), table);
    }
}

TEST_F(NutrientsScreen, WithoutTheSideFileNothingIsOfferedToWrite) {
    // Removed before the editor starts, so that the screen opens without it.
    ASSERT_EQ(std::remove("itemsext.asc"), 0);
    open_at_acorns();
    EXPECT_NE(screen_dump().find("No itemsext.asc: every value unknown."), std::string::npos);
    // Six TABs lead to sodium, and 250 is a value accepted when the file exists, so the message
    // can only be about the missing file.
    scenario_keys({"TAB", "TAB", "TAB", "TAB", "TAB", "TAB", "250", "TAB"});
    EXPECT_NE(message().find("itemsext.asc is missing"), std::string::npos);
    scenario_keys({"DOWN", "ESC"});
    ASSERT_TRUE(scenario_finished());
    // Leaving the line must not create the file either.
    EXPECT_FALSE(file_exists("itemsext.asc"));
    EXPECT_EQ(read_file("items.asc"), table);
}

}  // namespace
