// A menu remembers its diet: menudiet.txt kept in step by saves and deletes, the diet loaded with its menu
// or asked for when another is on screen, and a damaged or foreign pairing file left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "documents/document_files.h"
#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "menu/menu_pairing.h"
#include "plan/menu_diets.h"
#include "plan/menu_fixture.h"
#include "platform/headless/headless.h"
#include "screen/video.h"
#include "support/workdir.h"

namespace {

std::string pairing_file() {
    std::vector<unsigned char> bytes = read_file(menu_diets_file_name);
    return std::string(bytes.begin(), bytes.end());
}
std::string message_line() {
    std::string text = screen_text(message_row, 1, 79);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void name_document(DocumentKind kind, const char* name, bool loaded) {
    std::snprintf(documents[kind].name, sizeof documents[kind].name, "%s", name);
    documents[kind].loaded = loaded ? 1 : 0;
}

int save_menu() { return save_document(kind_menu); }
int load_menu() {
    if (load_document(kind_menu) != 0) return -1;
    menu_pairing_loaded(test_work(), documents[kind_menu].name);
    return 0;
}
int save_diet() { return save_document(kind_diet); }

class MenuPairing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(make_work_dir().empty());
        fresh_menu();
        install_document_kind(kind_menu, menu_kind_row(), &test_work().menu, &test_work());
    }
    void TearDown() override { scenario_stop(); }

    // Saves the document of the kind under its name; Y to replacing a file of that name.
    static void save(int (*saver)(), const char* file) {
        bool replacing = file_exists(file);
        scenario_start(saver);
        scenario_keys({"ENTER"});
        if (replacing) scenario_keys({"Y"});
        ASSERT_TRUE(scenario_finished());
    }
    // The diet RAMOS (1800 calories typed) and the menus TUESDAY planned for it and MONDAY planned
    // without a diet, on disk; then nothing loaded, as in a new run.
    static void two_menus() {
        name_document(kind_diet, "RAMOS", true);
        test_work().diet.basis.input_calories = 1800;
        save(save_diet, "RAMOS.dt");
        name_document(kind_menu, "TUESDAY", true);
        save(save_menu, "TUESDAY.mn");
        name_document(kind_diet, "RAMOS", false);
        name_document(kind_menu, "MONDAY", true);
        save(save_menu, "MONDAY.mn");
        new_run();
    }
    static void new_run() {
        documents_reset();
        fresh_test_work();
    }
    static void load(const char* menu) {
        name_document(kind_menu, menu, false);
        scenario_start(load_menu);
    }
};

TEST_F(MenuPairing, SavesRecordTheDietAndALoadBringsItBack) {
    two_menus();
    EXPECT_EQ(pairing_file(), "TUESDAY RAMOS\r\nMONDAY *\r\n");
    load("TUESDAY");
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(message_line(), "Diet loaded with its menu: RAMOS");
    EXPECT_STREQ(documents[kind_diet].name, "RAMOS");
    EXPECT_EQ(documents[kind_diet].loaded, 1);
    EXPECT_EQ(test_work().diet.basis.input_calories, 1800);

    // A menu planned without a diet loads alone; so does one with no line.
    new_run();
    load("MONDAY");
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(documents[kind_diet].loaded, 0);

    // The list notes each menu's diet.
    char note[20];
    menu_pairing_note(test_work(), "TUESDAY", note, sizeof note);
    EXPECT_STREQ(note, "RAMOS");
    menu_pairing_note(test_work(), "MONDAY", note, sizeof note);
    EXPECT_STREQ(note, "(none)");
    menu_pairing_note(test_work(), "FRIDAY", note, sizeof note);
    EXPECT_STREQ(note, "");
}

TEST_F(MenuPairing, AnotherDietOnScreenIsAskedAboutAndAChangedOneOfferedForSaving) {
    two_menus();
    name_document(kind_diet, "OTHER", true);
    test_work().diet.basis.input_calories = 2400;
    load("TUESDAY");
    EXPECT_EQ(message_line(), "Menu TUESDAY was planned for diet RAMOS; load RAMOS (Y/N)?");
    scenario_keys({"x"});
    EXPECT_EQ(headless_beep_count(), 1);
    scenario_keys({"N"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_STREQ(documents[kind_diet].name, "OTHER");
    EXPECT_EQ(test_work().diet.basis.input_calories, 2400);

    // Y, the diet on screen changed: it is offered for saving (ESC: not saved), then RAMOS comes.
    documents[kind_diet].changed = 1;
    load("TUESDAY");
    scenario_keys({"Y"});
    EXPECT_NE(screen_text(9, 4, 60).find("Diet OTHER changed."), std::string::npos);
    scenario_keys({"ESC"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_FALSE(file_exists("OTHER.dt"));
    EXPECT_STREQ(documents[kind_diet].name, "RAMOS");
    EXPECT_EQ(test_work().diet.basis.input_calories, 1800);
}

TEST_F(MenuPairing, DeleteAndSaveUnderANewNameKeepTheFileInStep) {
    two_menus();
    // TUESDAY saved again as WEDNESDY with RAMOS loaded: the new name gets its line, TUESDAY keeps its own.
    name_document(kind_diet, "RAMOS", true);
    name_document(kind_menu, "TUESDAY", true);
    scenario_start(save_menu);
    scenario_keys({"TAB", "WEDNESDY", "ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(pairing_file(), "TUESDAY RAMOS\r\nMONDAY *\r\nWEDNESDY RAMOS\r\n");
    // MONDAY saved again with RAMOS loaded takes it.
    name_document(kind_menu, "MONDAY", true);
    save(save_menu, "MONDAY.mn");
    EXPECT_EQ(pairing_file(), "TUESDAY RAMOS\r\nMONDAY RAMOS\r\nWEDNESDY RAMOS\r\n");

    scenario_start([] {
        delete_document(kind_menu, "TUESDAY");
        return 0;
    });
    scenario_keys({"Y"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_FALSE(file_exists("TUESDAY.mn"));
    EXPECT_EQ(pairing_file(), "MONDAY RAMOS\r\nWEDNESDY RAMOS\r\n");
    // N deletes nothing and keeps the line.
    scenario_start([] {
        delete_document(kind_menu, "MONDAY");
        return 0;
    });
    scenario_keys({"N"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(pairing_file(), "MONDAY RAMOS\r\nWEDNESDY RAMOS\r\n");
}

TEST_F(MenuPairing, ADietNoLongerHereIsSaidOnceAndTheMenuLoadsAlone) {
    two_menus();
    ASSERT_EQ(std::remove("RAMOS.dt"), 0);
    load("TUESDAY");
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(message_line(), "Menu TUESDAY was planned for diet RAMOS, which is no longer here.");
    EXPECT_EQ(documents[kind_menu].loaded, 1);
    EXPECT_EQ(documents[kind_diet].loaded, 0);
    headless_reset();
    load("TUESDAY");
    ASSERT_TRUE(scenario_finished());
    EXPECT_EQ(message_line(), "");
    EXPECT_EQ(documents[kind_menu].loaded, 1);
}

// A damaged file, one of another directory, or a directory in its place: said once, the menus load and
// save as they always could, and the file is never written over.
TEST_F(MenuPairing, ABadPairingFileIsRefusedAndLeftAlone) {
    two_menus();
    struct Case {
        const char* bytes;  // nullptr: a directory in the file's place
        const char* said;
    };
    const Case cases[] = {
        {"TUESDAY RAMOS\r\nMON\x01\xff DAY\r\n", "menudiet.txt line 2 is not a menu and its diet: not read."},
        {"OTHER1 RAMOS\r\nOTHER2 *\r\n", "menudiet.txt names no menu of this directory: not used or changed."},
        {nullptr, "menudiet.txt is not a file that can be read: menus load without diets."},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.said);
        std::remove(menu_diets_file_name);
        if (bad.bytes)
            ASSERT_TRUE(write_file(menu_diets_file_name, std::string(bad.bytes)));
        else
            ASSERT_EQ(::mkdir(menu_diets_file_name, 0755), 0);
        new_run();
        headless_reset();
        load("TUESDAY");
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(message_line(), bad.said);
        EXPECT_EQ(documents[kind_menu].loaded, 1);
        EXPECT_EQ(documents[kind_diet].loaded, 0);
        // Saved with a diet loaded: the menu is saved, the file is as it was and nothing more is said.
        name_document(kind_diet, "RAMOS", true);
        headless_reset();
        save(save_menu, "TUESDAY.mn");
        EXPECT_EQ(message_line(), "Saved...");
        if (bad.bytes) {
            EXPECT_EQ(pairing_file(), bad.bytes);
        } else {
            ASSERT_EQ(::rmdir(menu_diets_file_name), 0);
        }
    }
}

}  // namespace
