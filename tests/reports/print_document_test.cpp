// Print as the user meets it: the box and its port toggle, nothing open, a printer not ready or out of
// paper, giving up at a prompt, and a print command receiving the report.
#include "reports/print_document.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "platform/headless/headless.h"
#include "reports_scenario.h"
#include "screen/frame.h"
#include "screen/video.h"
#include "support/screen_end_code.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

// The screen a function leaves under the box, then Print over it.
int print_over_a_screen() {
    show_title_bar();
    put_text("UNDER THE BOX", 5, 10, 0, attribute_body, screen_last_column);
    return ending_code(print_document(test_work()));
}

const char* const not_ready = "║          Printer not ready, press Any Key when ready...     ║";
const char* const out_of_paper = "║          Printer out of paper, press Any Key when ready...  ║";

class PrintDocument : public ReportsTest {
protected:
    void start_with_diet() {
        load_fixture_diet();
        test_work().active_document = kind_diet;
        scenario_start(print_over_a_screen);
    }
    void expect_left(int result) {
        ASSERT_TRUE(scenario_finished());
        EXPECT_EQ(scenario_result(), result);
        EXPECT_SHOWN(5, 10, "UNDER THE BOX");
        EXPECT_SHOWN(3, 3, "  ");
    }
};

TEST_F(PrintDocument, NothingOpenSaysSoAndPrintsNothing) {
    scenario_start(print_over_a_screen);
    EXPECT_SHOWN(3, 3, "╔═════════════════════════════════════════════════════════════╗");
    EXPECT_SHOWN(5, 3, "║   Must load a Diet, Menu, or Recipe to print first.         ║");
    EXPECT_SHOWN(7, 3, "║   Press any key to continue...                              ║");
    EXPECT_SHOWN(9, 3, "╚═════════════════════════════════════════════════════════════╝");
    scenario_keys({"ENTER"});
    expect_left(ended_back);
    EXPECT_FALSE(file_exists("lpt1.prn"));
}

TEST_F(PrintDocument, TheBoxTogglesThePortAndEscPrintsNothing) {
    start_with_diet();
    EXPECT_SHOWN(4, 3, "║ Printing Diet JANE                                          ║");
    EXPECT_SHOWN(6, 3, "║   Printing on: LPT1           F6 - to toggle                ║");
    EXPECT_SHOWN(8, 3, "║   Press Any Key when ready to start, or ESC to exit...      ║");
    EXPECT_SHOWN(10, 3, "╚═════════════════════════════════════════════════════════════╝");
    EXPECT_EQ(screen_attribute(6, 20), 0x02);
    scenario_keys({"F6"});
    EXPECT_SHOWN(6, 3, "║   Printing on: LPT2           F6 - to toggle                ║");
    scenario_keys({"F6"});
    EXPECT_SHOWN(6, 3, "║   Printing on: LPT1           F6 - to toggle                ║");
    scenario_keys({"ESC"});
    expect_left(kind_index(kind_diet));
    EXPECT_FALSE(file_exists("lpt1.prn"));
    EXPECT_FALSE(file_exists("lpt2.prn"));
}

TEST_F(PrintDocument, AnyKeyPrintsOnThePortChosen) {
    start_with_diet();
    scenario_keys({"F6", "ENTER"});
    expect_left(kind_index(kind_diet));
    EXPECT_EQ(file_text("lpt2.prn"), fixture_diet_report());
    EXPECT_FALSE(file_exists("lpt1.prn"));
    // A second report comes after the first, as paper out of a printer.
    scenario_start(print_over_a_screen);
    scenario_keys({"F6", "X"});
    EXPECT_EQ(file_text("lpt2.prn"), fixture_diet_report() + fixture_diet_report());
}

TEST_F(PrintDocument, APrinterNotReadyIsWaitedForUntilItIs) {
    // The port's file cannot be written while a directory stands in its place.
    ASSERT_EQ(mkdir("lpt1.prn", 0755), 0);
    start_with_diet();
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(8, 3, not_ready);
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(8, 3, not_ready);
    ASSERT_EQ(rmdir("lpt1.prn"), 0);
    scenario_keys({"ENTER"});
    expect_left(kind_index(kind_diet));
    EXPECT_EQ(file_text("lpt1.prn"), fixture_diet_report());
}

TEST_F(PrintDocument, EscAtTheNotReadyPromptLeavesWithNothingPrinted) {
    ASSERT_EQ(mkdir("lpt1.prn", 0755), 0);
    start_with_diet();
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(8, 3, not_ready);
    scenario_keys({"ESC"});
    expect_left(kind_index(kind_diet));
}

// A file that may grow no further than `bytes`: the printer runs out of paper there.
void limit_file_size(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(PrintDocument, OutOfPaperInTheMiddleGoesOnAfterAKeyOrEndsWithEsc) {
    const std::string report = fixture_diet_report();
    // The paper runs out within a line, and on the CR and the LF of the first line's end ("Diet JANE"),
    // which are waited for like any other byte.
    for (rlim_t room : {rlim_t{100}, rlim_t{9}, rlim_t{10}}) {
        for (bool give_up : {true, false}) {
            SCOPED_TRACE(std::to_string(room) + (give_up ? " bytes, ESC" : " bytes, a key"));
            ASSERT_TRUE(write_file("lpt1.prn", ""));
            limit_file_size(room);
            start_with_diet();
            scenario_keys({"ENTER"});
            EXPECT_SHOWN(8, 3, out_of_paper);
            EXPECT_EQ(file_text("lpt1.prn"), report.substr(0, room));
            limit_file_size(RLIM_INFINITY);
            scenario_keys({give_up ? "ESC" : "SPACE"});
            expect_left(kind_index(kind_diet));
            EXPECT_EQ(file_text("lpt1.prn"), give_up ? report.substr(0, room) : report);
            scenario_stop();
        }
    }
}

TEST_F(PrintDocument, APrintCommandReceivesTheReport) {
    setenv("KORVALE_LPT1", "|cat > got.txt", 1);
    start_with_diet();
    scenario_keys({"ENTER"});
    expect_left(kind_index(kind_diet));
    EXPECT_EQ(file_text("got.txt"), fixture_diet_report());
    EXPECT_FALSE(file_exists("lpt1.prn"));
}

TEST_F(PrintDocument, AFailingPrintCommandGetsTheNotReadyPrompt) {
    // It fails until the flag file is there; the report is given to it again after the key.
    setenv("KORVALE_LPT1", "|test -f ready && cat > got.txt", 1);
    start_with_diet();
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(8, 3, not_ready);
    ASSERT_TRUE(write_file("ready", ""));
    scenario_keys({"ENTER"});
    expect_left(kind_index(kind_diet));
    EXPECT_EQ(file_text("got.txt"), fixture_diet_report());
    // Given up at the prompt, the command never gets the report.
    ASSERT_EQ(std::remove("ready"), 0);
    ASSERT_EQ(std::remove("got.txt"), 0);
    scenario_start(print_over_a_screen);
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(8, 3, not_ready);
    ASSERT_TRUE(write_file("ready", ""));
    scenario_keys({"ESC"});
    expect_left(kind_index(kind_diet));
    EXPECT_FALSE(file_exists("got.txt"));
}

}  // namespace
