// The document menu: its two boxes, its keys, the list of saved documents and the name entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "documents/document_menu.h"
#include "documents/documents.h"
#include "documents_scenario.h"
#include "plan/diet_basis.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/video.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

// Drives the document menu with keys on a headless machine and checks the screen, the beeps, the
// files and the shared `documents` table. A test sets up files and documents, starts the menu as a
// scenario, and feeds it keys. It then either reads the screen while the menu waits for another
// key, or asserts that the scenario has finished before it reads the result. The three fixtures
// add nothing to DocumentsTest and just group the tests into menu, list and name entry. Fixture
// set-up runs once per test, so loops that start several menus call documents_fresh() themselves.
class DocumentMenu : public DocumentsTest {};

// Gives the scenario a plain function without arguments; ending_code turns the way the menu ended
// into an int the tests can compare.
int diet_document_menu() { return ending_code(document_menu(kind_diet)); }

// Text expected from `column` on; rows and columns count from 0, and a box-drawing character takes
// one column although it is several bytes in the source.
struct PlacedText {
    int row;
    int column;
    const char* text;
};

TEST_F(DocumentMenu, ShowsTheShortBoxForADocumentNotLoaded) {
    scenario_start(diet_document_menu);
    // The frame spans rows 5 to 17 and columns 4 to 41, so the text inside begins at column 5.
    const PlacedText texts[] = {
        {5, 4, "╔"},   {5, 41, "╗"},  {17, 4, "╚"}, {17, 41, "╝"},
        {6, 5, "Press:"},
        {8, 5, "N - to begin a New Diet"},
        {10, 5, "O - to retrieve an Old Diet"},
        {12, 5, "L - to see a List of old Diet"},
        {14, 5, "D - to Delete an old Diet"},
        {16, 5, "ESC - to do nothing "},
    };
    for (const PlacedText& placed : texts) {
        EXPECT_SHOWN(placed.row, placed.column, placed.text);
        // Looks at the colour of the first cell of each text only.
        EXPECT_EQ(screen_attribute(placed.row, placed.column), 0x02) << placed.row;
    }
    EXPECT_FALSE(pc_cursor_visible());
}

TEST_F(DocumentMenu, ShowsTheTallBoxForALoadedDocument) {
    // The last argument is the document's changed flag; false means there is nothing to save.
    set_document(kind_menu, "WEEK1", false);
    scenario_start([] { return ending_code(document_menu(kind_menu)); });
    // ENTER with the name below it, and S, come before the other choices. They push N from row 8
    // to row 13, and the bottom border by the same five rows from 17 to 22.
    const PlacedText texts[] = {
        {5, 4, "╔"}, {22, 4, "╚"}, {22, 41, "╝"},
        {6, 5, "Press:"},
        {8, 5, "ENTER - to continue with Menu"},
        {9, 13, "(WEEK1)"},
        {11, 5, "S - to Save Menu (WEEK1)"},
        {13, 5, "N - to begin a New Menu"},
        {15, 5, "O - to retrieve an Old Menu"},
        {17, 5, "L - to see a List of old Menu"},
        {19, 5, "D - to Delete an old Menu"},
        {21, 5, "ESC - to do nothing "},
    };
    for (const PlacedText& placed : texts) EXPECT_SHOWN(placed.row, placed.column, placed.text);
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_go_on);
}

TEST_F(DocumentMenu, EscRestoresTheScreenUnderTheBox) {
    scenario_start([] {
        // The pattern is 43 characters wide, columns 0 to 42, so it shows on both sides of the box
        // at columns 4 to 41 and lies under the whole of it.
        for (int16_t row = 4; row <= 23; ++row) {
            put_text("0123456789012345678901234567890123456789012", row, 0, 0, 0x1E, 79);
        }
        return ending_code(document_menu(kind_diet));
    });
    EXPECT_SHOWN(8, 0, "0123║N - to begin a New Diet");
    // With no diets on disk the list shows its notice; x closes that and ESC then closes the menu,
    // so the rows are checked after both boxes have come and gone.
    scenario_keys({"L"});
    scenario_keys({"x", "ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
    // Rows 4 to 22 are as they were; the list clears the prompt line on row 23 as it closes.
    for (int row = 4; row <= 22; ++row) {
        EXPECT_SHOWN(row, 0, "0123456789012345678901234567890123456789012") << row;
        // Column 20 was covered by the box, whose texts have attribute 0x02; finding 0x1E shows
        // that colours come back along with characters.
        EXPECT_EQ(screen_attribute(row, 20), 0x1E) << row;
    }
}

// The result is a place on the key bar counted from 0, so F1 gives 0 and F10 gives 9. TAB and
// RIGHT go one place on, while BS, LEFT and S-TAB go one back: from place 2, RIGHT gives 3 and
// S-TAB gives 1. Going back from place 0 wraps round to 9.
TEST_F(DocumentMenu, KeysThatLeaveTheMenuGiveTheirChoice) {
    struct Case {
        int16_t kind;  // by its place in the tables
        const char* key;
        int result;
    };
    const Case cases[] = {
        // Left of Diet the key bar has F10-Help, which the move goes on to.
        {0, "TAB", 1}, {0, "RIGHT", 1}, {2, "RIGHT", 3}, {0, "BS", 9}, {0, "LEFT", 9}, {0, "S-TAB", 9},
        {2, "S-TAB", 1}, {1, "F1", 0}, {0, "F3", 2}, {0, "F4", 3}, {0, "F9", 8}, {0, "F10", 9}, {1, "ESC", ended_back},
    };
    for (const Case& c : cases) {
        documents_fresh();
        // Static, so that the lambda below can use it without a capture; it is set anew for each
        // case before the scenario starts.
        static DocumentKind kind;
        kind = document_kind_list[c.kind];
        scenario_start([] { return ending_code(document_menu(kind)); });
        scenario_keys({c.key});
        ASSERT_TRUE(scenario_finished()) << c.kind << " " << c.key;
        EXPECT_EQ(scenario_result(), c.result) << c.kind << " " << c.key;
        EXPECT_EQ(headless_beep_count(), 0) << c.kind << " " << c.key;
        // Ends this run before the next pass resets the machine and starts another.
        scenario_stop();
    }
}

TEST_F(DocumentMenu, KindsBeyondTheDocumentsShowNothing) {
    // The kind of Tables, Print and Help, which have no document, and a place past the tables.
    const DocumentKind kinds[] = {document_of_choice(choice_tables), document_of_choice(choice_print),
                                  document_of_choice(choice_help), static_cast<DocumentKind>(document_kinds)};
    for (DocumentKind value : kinds) {
        documents_fresh();
        static DocumentKind kind;
        kind = value;
        scenario_start([] { return ending_code(document_menu(kind)); });
        // No key has been sent, so the menu must have returned by itself rather than waited.
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), ended_go_on);
        // Row 6 is where "Press:" would stand, so a blank row shows that no box was left there.
        EXPECT_EQ(screen_row(6), std::string(80, ' '));
    }
}

TEST_F(DocumentMenu, KeysWithoutMeaningAndContinuingOrSavingNothingSoundTheAlarm) {
    scenario_start(diet_document_menu);
    // Six keys, one beep each. ENTER and S in either case count as meaningless here because no
    // diet is loaded to continue with or save.
    scenario_keys({"ENTER", "S", "s", "x", "F5", "UP"});
    EXPECT_EQ(headless_beep_count(), 6);
    EXPECT_FALSE(scenario_finished());
    // A save under the empty name would have left a file called just ".dt".
    EXPECT_FALSE(file_exists(".dt"));
}

class DocumentList : public DocumentsTest {};

TEST_F(DocumentList, SaysWhenNoDocumentOfTheKindExists) {
    // A file of another kind is present, so the notice depends on the extension and not on an
    // empty directory.
    write_bytes_file("OTHER.mn", 4, 0);
    scenario_start([] { return ending_code(document_menu(kind_recipe)); });
    scenario_keys({"L"});
    EXPECT_SHOWN(5, 45, "No Recipes created yet");
    EXPECT_SHOWN(23, 1, "Press any key to continue...");
    EXPECT_EQ(screen_attribute(23, 1), 0x71);
    EXPECT_SHOWN(4, 44, "╔");
    scenario_keys({"x"});
    // The list box is gone, the menu stays.
    EXPECT_SHOWN(5, 45, "      ");
    EXPECT_SHOWN(23, 1, "                            ");
    EXPECT_SHOWN(6, 5, "Press:");
    EXPECT_FALSE(scenario_finished());
    // Any key closes the notice, so x must not sound the alarm here as it does in the menu.
    EXPECT_EQ(headless_beep_count(), 0);
}

// Writes `count` one-byte diets D00, D01 and so on, whose sorted order is their number order up to
// D99. `first_name`, when given, replaces D00 and must sort before D01 for the paging tests to
// hold.
void write_diets(int count, const char* first_name = nullptr) {
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "D%02d.dt", i);
        if (i == 0 && first_name) std::snprintf(name, sizeof name, "%s.dt", first_name);
        write_bytes_file(name, 1, 0);
    }
}

TEST_F(DocumentList, ShowsAFullPageWithoutPaging) {
    // A page is 16 rows by 3 columns, 48 names, filled downwards. Columns start at 45, 54 and 63,
    // so D16 heads the second and D47, being 2 * 16 + 15, ends the third.
    write_diets(48);
    write_bytes_file("NOTADIET.mn", 1, 0);
    scenario_start(diet_document_menu);
    scenario_keys({"l"});
    EXPECT_SHOWN(5, 45, "D00");
    EXPECT_SHOWN(20, 45, "D15");
    EXPECT_SHOWN(5, 54, "D16");
    EXPECT_SHOWN(5, 63, "D32");
    EXPECT_SHOWN(20, 63, "D47");
    EXPECT_SHOWN(23, 1, "Press any key to continue...");
    // With everything on one page PGDN is just any key, and closes the list.
    scenario_keys({"PGDN"});
    EXPECT_SHOWN(6, 5, "Press:");
    EXPECT_SHOWN(5, 45, "   ");
}

TEST_F(DocumentList, PagesThroughMoreThanAPage) {
    // The first name is longer than the rest, so a page written over it shows whether it was cleared.
    write_diets(49, "AAAAAAAA");
    scenario_start(diet_document_menu);
    scenario_keys({"L"});
    EXPECT_SHOWN(5, 45, "AAAAAAAA");
    EXPECT_SHOWN(20, 63, "D47");
    EXPECT_SHOWN(23, 1, "More ... Press ↑↓ PgUp PgDn or ESC");
    // The arrows are the code page 437 characters 0x18 and 0x19, stored as single cells after the
    // 15 characters of "More ... Press " that begin at column 1.
    EXPECT_EQ(screen_char(23, 16), 0x18);
    EXPECT_EQ(screen_char(23, 17), 0x19);

    // `first_shown` is padded to eight characters so that remains of AAAAAAAA would be noticed;
    // `beeps` counts what this one key adds.
    struct Step {
        const char* key;
        const char* first_shown;  // at row 5, column 45
        const char* message;
        int beeps;
    };
    // The steps depend on their order, each starting from the page the last one left. DOWN moves
    // by one name and reports the end only when it can't move. PGDN stops at the last full page,
    // starting at name 1, and reports the end at once; UP and PGUP mirror this. A key without
    // meaning beeps, keeps the page and clears the message.
    const Step steps[] = {
        {"DOWN", "D01     ", "           ", 0},
        {"DOWN", "D01     ", "End of list", 0},
        {"UP", "AAAAAAAA", "           ", 0},
        {"UP", "AAAAAAAA", "Top of list", 0},
        {"PGDN", "D01     ", "End of list", 0},
        {"PGUP", "AAAAAAAA", "Top of list", 0},
        {"x", "AAAAAAAA", "           ", 1},
        {"HOME", "AAAAAAAA", "           ", 1},
    };
    int beeps = 0;
    for (const Step& step : steps) {
        scenario_keys({step.key});
        // The machine's beep count is a running total, so the expected beeps are summed too.
        beeps += step.beeps;
        EXPECT_SHOWN(5, 45, step.first_shown) << step.key;
        EXPECT_SHOWN(24, 1, step.message) << step.key;
        EXPECT_EQ(headless_beep_count(), beeps) << step.key;
        EXPECT_SHOWN(23, 1, "More ... Press ↑↓ PgUp PgDn or ESC") << step.key;
    }
    scenario_keys({"PGDN"});
    // The page now starts at name 1, so its last place holds name 1 + 47 = 48.
    EXPECT_SHOWN(20, 63, "D48");
    scenario_keys({"ESC"});
    EXPECT_SHOWN(6, 5, "Press:");
    EXPECT_SHOWN(23, 1, "                                  ");
    EXPECT_FALSE(scenario_finished());
}

// Beyond the 200 names the directory search of old gave: every diet is listed and known.
void write_many_diets() {
    for (int i = 0; i <= 200; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "A%03d.dt", i);
        write_bytes_file(name, 1, 0);
    }
}

TEST_F(DocumentList, PagesThroughEveryDocumentThereIs) {
    write_many_diets();
    scenario_start(diet_document_menu);
    // The page starts go 0, 48, 96, 144, and the fourth PGDN, which would reach 192, is held back
    // to 201 - 48 = 153.
    scenario_keys({"L", "PGDN", "PGDN", "PGDN", "PGDN"});
    EXPECT_SHOWN(24, 1, "End of list");
    // The last page ends on the 201st name: A153 to A200.
    EXPECT_SHOWN(5, 45, "A153");
    EXPECT_SHOWN(20, 63, "A200");
}

class NameEntry : public DocumentsTest {};

TEST_F(NameEntry, TheReplaceQuestionComesForANameBeyondTheFirst200) {
    write_many_diets();
    set_document(kind_diet, "A200", true);
    scenario_start(diet_document_menu);
    // S opens the name entry already filled with A200, so ENTER alone accepts that name.
    scenario_keys({"S", "ENTER"});
    EXPECT_SHOWN(24, 1, "Diet already exists, replace it (Y/N):");
    // While the question waits the old one-byte file must be untouched; a saved diet is 182 bytes,
    // which tells the two apart.
    EXPECT_EQ(read_file("A200.dt").size(), 1u);
    scenario_keys({"y"});
    EXPECT_SHOWN(24, 1, "Saved...");
    EXPECT_EQ(read_file("A200.dt").size(), 182u);
}

// The name typed starts after "Type name of Diet: ".
constexpr int diet_input_column = 16 + 19;

TEST_F(NameEntry, TakesLettersAndDigitsUpToEightAndStoresThemInUpperCase) {
    scenario_start(diet_document_menu);
    scenario_keys({"N"});
    EXPECT_SHOWN(12, 16, "Type name of Diet: ");
    EXPECT_SHOWN(11, 14, "┌");
    EXPECT_TRUE(pc_cursor_visible());
    scenario_keys({"ab1"});
    // Letters stay on screen as typed; upper case appears only in the stored name, checked at the
    // end.
    EXPECT_SHOWN(12, diet_input_column, "ab1     ");
    EXPECT_EQ(pc_cursor().column, diet_input_column + 3);

    struct Step {
        const char* keys;
        const char* shown;
        const char* message;
        int beeps;
    };
    // Each step goes on from the text the last one left. A ninth character gives a message without
    // a beep, while a full stop gives both. BS and LEFT each take off the last character, and
    // HOME, TAB and S-TAB empty the field. BS and ENTER on an empty field beep, and the next key
    // clears an earlier message.
    const Step steps[] = {
        {"defgh", "ab1defgh", "", 0},
        {"i", "ab1defgh", "Eight char max for name", 0},
        {".", "ab1defgh", "Do not type file name extension", 1},
        {"BS", "ab1defg ", "", 0},
        {"LEFT", "ab1def  ", "", 0},
        {"-", "ab1def  ", "", 1},
        {"F2", "ab1def  ", "", 1},
        {"HOME", "        ", "", 0},
        {"BS", "        ", "", 1},
        {"ENTER", "        ", "", 1},
        {"xy", "xy      ", "", 0},
        {"TAB", "        ", "", 0},
        {"q", "q       ", "", 0},
        {"S-TAB", "        ", "", 0},
    };
    int beeps = 0;
    for (const Step& step : steps) {
        scenario_keys({step.keys});
        beeps += step.beeps;
        EXPECT_SHOWN(12, diet_input_column, step.shown) << step.keys;
        std::string message = step.message;
        // Padding to 32 makes an empty message check that the line was cleared. A message longer
        // than 32 would make the unsigned subtraction wrap; the longest here has 31 characters.
        EXPECT_SHOWN(24, 1, message + std::string(32 - message.size(), ' ')) << step.keys;
        EXPECT_EQ(headless_beep_count(), beeps) << step.keys;
    }
    scenario_text("new1");
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_go_on);
    EXPECT_STREQ(documents[kind_diet].name, "NEW1");
    EXPECT_EQ(documents[kind_diet].loaded, 1);
    EXPECT_FALSE(pc_cursor_visible());
}

// New refuses a name that is taken, while Old and Delete refuse one that is not there. In each
// case the entry stays open for another try.
TEST_F(NameEntry, RefusesNamesThatDoOrDoNotExistAsItsModeAsks) {
    struct Case {
        const char* menu_key;
        const char* name;
        const char* prompt;
        const char* message;
    };
    const Case cases[] = {
        {"N", "here", "Type name of Diet: ", "Diet already exists, please re-enter"},
        {"O", "gone", "Type name of Diet to Retrieve: ", "Diet does not exist, please re-enter"},
        {"D", "gone", "Type name of Diet to Delete: ", "Diet does not exist, please re-enter"},
        // A menu file of the name is no diet.
        {"O", "meal", "Type name of Diet to Retrieve: ", "Diet does not exist, please re-enter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu_key);
        documents_fresh();
        write_bytes_file("here.dt", 182, 0);
        write_bytes_file("MEAL.mn", 4, 0);
        scenario_start(diet_document_menu);
        scenario_text(c.menu_key);
        scenario_text(c.name);
        scenario_keys({"ENTER"});
        EXPECT_SHOWN(24, 1, c.message);
        EXPECT_EQ(screen_attribute(24, 1), 0x74);
        // Back to a fresh prompt, the name started afresh.
        EXPECT_SHOWN(12, 16, c.prompt);
        // The blanks are looked for just after the prompt, whose length differs with the mode.
        EXPECT_SHOWN(12, 16 + static_cast<int>(std::string(c.prompt).size()), "        ");
        EXPECT_FALSE(scenario_finished());
        scenario_keys({"ESC"});
        // The entry box lay over this row from the middle of the menu; the first ESC closes it and
        // the menu's text must be whole again.
        EXPECT_SHOWN(12, 5, "L - to see a List of old Diet       ");
        scenario_keys({"ESC"});
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), ended_back);
        // A refused name must leave no trace in the document table.
        EXPECT_EQ(documents[kind_diet].name[0], '\0');
        EXPECT_EQ(documents[kind_diet].loaded, 0);
        EXPECT_TRUE(file_exists("here.dt"));
        scenario_stop();
    }
}

TEST_F(NameEntry, SavingOverAnExistingNameAsksFirst) {
    // Five bytes, unlike the 182 of a saved diet, so the file's size alone tells whether it was
    // overwritten.
    write_bytes_file("ABC.dt", 5, 0xEE);
    set_document(kind_diet, "ABC", true);
    scenario_start(diet_document_menu);
    scenario_keys({"S"});
    EXPECT_SHOWN(12, 16, "Type name of Diet: ABC");
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(24, 1, "Diet already exists, replace it (Y/N):");
    // Any answer but Y goes back to the name entry, filled with the document's name again.
    scenario_keys({"F1"});
    EXPECT_SHOWN(12, 16, "Type name of Diet: ABC");
    EXPECT_EQ(read_file("ABC.dt").size(), 5u);
    scenario_keys({"ENTER", "n"});
    EXPECT_SHOWN(12, 16, "Type name of Diet: ABC");
    scenario_keys({"ENTER", "y"});
    EXPECT_SHOWN(24, 1, "Saved...");
    EXPECT_EQ(read_file("ABC.dt").size(), 182u);
    EXPECT_EQ(documents[kind_diet].changed, 0);
    // Back in the menu, which stays.
    EXPECT_SHOWN(11, 5, "S - to Save Diet (ABC)");
    EXPECT_FALSE(scenario_finished());
}

TEST_F(NameEntry, NewOnAChangedDocumentOffersTheSaveFirst) {
    set_document(kind_diet, "ABC", true);
    // A value to recognise the old diet by: it must be back to 0 once the new one has begun.
    run_day_work().diet.basis.age = 41;
    scenario_start(diet_document_menu);
    scenario_keys({"N"});
    EXPECT_SHOWN(9, 4, "Diet ABC changed.  Press ENTER TO save,");
    EXPECT_SHOWN(10, 4, "enter new name, or press ESC to continue.");
    EXPECT_SHOWN(8, 3, "╔");
    EXPECT_SHOWN(12, 16, "Type name of Diet: ABC");
    scenario_keys({"ESC"});
    EXPECT_SHOWN(24, 1, "Not saved...");
    // The New goes on with its own name entry.
    EXPECT_SHOWN(12, 16, "Type name of Diet:    ");
    scenario_text("fresh");
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_go_on);
    // ESC at the offer declined the save, so nothing may have been written.
    EXPECT_FALSE(file_exists("ABC.dt"));
    EXPECT_STREQ(documents[kind_diet].name, "FRESH");
    EXPECT_EQ(documents[kind_diet].loaded, 1);
    EXPECT_EQ(documents[kind_diet].changed, 0);
    EXPECT_EQ(run_day_work().diet.basis.age, 0);
}

TEST_F(NameEntry, NewOnAChangedDocumentCanSaveItBeforeBeginning) {
    set_document(kind_diet, "ABC", true);
    scenario_start(diet_document_menu);
    // N brings the save offer, filled with ABC, and ENTER accepts it; the name entry of New
    // follows directly.
    scenario_keys({"N", "ENTER"});
    EXPECT_SHOWN(24, 1, "Saved...");
    EXPECT_EQ(read_file("ABC.dt").size(), 182u);
    // Lower case on purpose: the check for an existing file must match ABC.dt all the same.
    scenario_text("abc");
    scenario_keys({"ENTER"});
    // The name just saved now exists.
    EXPECT_SHOWN(24, 1, "Diet already exists, please re-enter");
    EXPECT_FALSE(scenario_finished());
}

TEST_F(NameEntry, EscInTheNameEntryOfNewKeepsTheDocument) {
    // Unchanged, so N goes straight to its name entry without offering a save.
    set_document(kind_diet, "ABC", false);
    run_day_work().diet.basis.age = 41;
    scenario_start(diet_document_menu);
    scenario_keys({"N"});
    scenario_text("other");
    scenario_keys({"ESC"});
    EXPECT_SHOWN(8, 5, "ENTER - to continue with Diet");
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_back);
    EXPECT_STREQ(documents[kind_diet].name, "ABC");
    EXPECT_EQ(documents[kind_diet].loaded, 1);
    EXPECT_EQ(documents[kind_diet].changed, 0);
    // The diet is cleared only after a new name is accepted, so giving up at the entry keeps the
    // work.
    EXPECT_EQ(run_day_work().diet.basis.age, 41);
}

TEST_F(NameEntry, OldLoadsTheDocumentFoundWhateverTheCaseOnDisk) {
    // The size of a saved diet, zero but for the age in its first byte, so that reading the file
    // shows up as age 33.
    std::vector<unsigned char> bytes(182, 0);
    bytes[0] = 33;  // age
    // Disk, typing and storing each use a different case: kept.DT is found by "Kept" and becomes
    // KEPT.
    write_file("kept.DT", bytes);
    scenario_start(diet_document_menu);
    scenario_keys({"O"});
    EXPECT_SHOWN(12, 16, "Type name of Diet to Retrieve: ");
    scenario_text("Kept");
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(scenario_result(), ended_go_on);
    EXPECT_STREQ(documents[kind_diet].name, "KEPT");
    EXPECT_EQ(documents[kind_diet].loaded, 1);
    EXPECT_EQ(run_day_work().diet.basis.age, 33);
}

}  // namespace
