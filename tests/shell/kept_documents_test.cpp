// Work kept when the terminal goes away: the changed documents written beside their files, and the notice
// of kept files at the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/documents.h"
#include "plan/diet_basis.h"
#include "plan/entry_blocks.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"

namespace {

class KeptDocuments : public ShellTest {};

TEST_F(KeptDocuments, AHangUpKeepsEveryChangedDocumentBesideItsFile) {
    write_file("JANE.dt", std::string(182, 'x'));
    start_at_main_menu();
    set_document(kind_diet, "JANE", true);
    diet_basis.age = 41;
    set_document(kind_menu, "LUNCH", true);
    std::snprintf(menu_meals.blocks[0][2]->name, sizeof menu_meals.blocks[0][2]->name, "%s", "APPLES,RAW,W/SKIN");
    menu_meals.blocks[0][2]->quantity = 150;
    menu_meals.last_line[2] = 1;
    set_document(kind_recipe, "SOUP", false);
    scenario_hangup();

    std::vector<unsigned char> diet = read_file("JANE.dt.save");
    ASSERT_EQ(diet.size(), 182u);
    EXPECT_EQ(diet[0], 41);
    EXPECT_EQ(read_file("JANE.dt"), std::vector<unsigned char>(182, 'x'));
    // Column 2 with lines 0 and 1: the column, its last line, then two names and quantities.
    EXPECT_EQ(read_file("LUNCH.mn.save").size(), 4u + 2 * 22);
    EXPECT_FALSE(file_exists("LUNCH.mn"));
    EXPECT_FALSE(file_exists("SOUP.rc.save"));

    // At the next start the welcome screen gives way to the names of the kept files.
    shell_fresh_keeping_directory();
    scenario_start(korvale_run);
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(24, 1, "Kept when the terminal went away: JANE.dt.save LUNCH.mn.save");
    // A kept file is no document: the list shows the diet alone.
    scenario_keys({"L"});
    EXPECT_SHOWN(5, 45, "JANE    ");
    EXPECT_SHOWN(6, 45, "        ");
}

TEST_F(KeptDocuments, ADocumentNeverNamedIsKeptAsKorvale) {
    start_at_main_menu();
    documents[kind_diet].loaded = 1;
    documents[kind_diet].changed = 1;
    scenario_hangup();
    EXPECT_EQ(read_file("KORVALE.dt.save").size(), 182u);
}

TEST_F(KeptDocuments, NothingKeptNothingSaid) {
    start_at_main_menu();
    set_document(kind_diet, "SAME", false);
    scenario_hangup();
    EXPECT_FALSE(file_exists("SAME.dt.save"));
    shell_fresh_keeping_directory();
    ASSERT_TRUE(write_file("words.txt", "WHOLE,WHL\n"));  // no word of its own on the message line
    scenario_start(korvale_run);
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(24, 1, std::string(78, ' ').c_str());
}

}  // namespace
