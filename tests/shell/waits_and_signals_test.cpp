// No wait without a way out and no signal that drops the work: a printer or print command that takes
// nothing, a FIFO printer whose reader goes away, a file size limit, and a hang-up during a printer's wait.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "choices/main_choice.h"
#include "documents/document_files.h"
#include "documents/documents.h"
#include "plan/diet_basis.h"
#include "platform/headless/headless.h"
#include "shell/main_menu.h"
#include "shell_scenario.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

const char* const not_ready = "Printer not ready, press Any Key when ready...";
const char* const out_of_paper = "Printer out of paper, press Any Key when ready...";

class WaitsAndSignals : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The program itself must keep these signals from ending it.
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGXFSZ, SIG_DFL);
        unsetenv("KORVALE_LPT1");
        setenv("KORVALE_PRINT_TIMEOUT", "1", 1);
    }
    void TearDown() override {
        ShellTest::TearDown();
        limit_file_size(RLIM_INFINITY);
        unsetenv("KORVALE_LPT1");
        unsetenv("KORVALE_PRINT_TIMEOUT");
    }

    // The main menu with the diet JANE changed and chosen for printing, and the print box open.
    static void print_box_over_a_changed_diet() {
        start_at_main_menu();
        set_document(kind_diet, "JANE", true);
        run_day_work().diet.basis.age = 41;
        run_day_work().active_document = kind_diet;
        scenario_keys({"F9"});
        ASSERT_EQ(shown_as(4, 3, "║ Printing Diet JANE"), "║ Printing Diet JANE");
    }
    static void limit_file_size(rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Printing ended, the program goes back into the Diet screen.
    static void expect_box_closed() { EXPECT_EQ(screen_text(4, 29, 14), "BASIS FOR DIET"); }
    static void expect_diet_kept() {
        scenario_hangup();
        std::vector<unsigned char> kept = read_file("JANE.dt.save");
        ASSERT_EQ(kept.size(), 182u);
        EXPECT_EQ(kept[0], 41);
    }
};

TEST_F(WaitsAndSignals, APrintCommandThatNeverEndsIsNotReadyAfterTheWait) {
    setenv("KORVALE_LPT1", "|exec sleep 20", 1);
    print_box_over_a_changed_diet();
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(8, 14, not_ready);
    // ESC gives the report up; the work goes on.
    scenario_keys({"ESC"});
    expect_box_closed();
    expect_diet_kept();
}

TEST_F(WaitsAndSignals, AFifoPrinterWhoseReaderGoesAwayIsNotReadyAndTheDietIsKept) {
    ASSERT_EQ(mkfifo("lpt1.prn", 0600), 0);
    // A reader that takes nothing, and a pipe already full: the report waits for room.
    int reader = open("lpt1.prn", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    int filler = open("lpt1.prn", O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    while (write(filler, "xxxxxxxxxxxxxxxx", 16) > 0) {
    }
    close(filler);
    setenv("KORVALE_PRINT_TIMEOUT", "30", 1);
    print_box_over_a_changed_diet();
    headless_queue_keys({"ENTER"});
    // The reader goes away while the report waits: the write fails with EPIPE, which ends nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    close(reader);
    scenario_keys({});
    EXPECT_SHOWN(8, 14, not_ready);
    // It was the report that failed (ESC ends it), not the check before it (ESC would go back to the box).
    scenario_keys({"ESC"});
    expect_box_closed();
    expect_diet_kept();
}

int save_diet() { return save_document(kind_diet); }

TEST_F(WaitsAndSignals, AFileSizeLimitIsOutOfPaperOrCantSaveNeverAnEnd) {
    print_box_over_a_changed_diet();
    limit_file_size(100);
    scenario_keys({"ENTER"});
    EXPECT_SHOWN(8, 14, out_of_paper);
    scenario_keys({"ESC"});
    expect_box_closed();
    EXPECT_EQ(read_file("lpt1.prn").size(), 100u);
    scenario_stop();

    // The diet's 182 bytes do not fit under the limit either.
    ASSERT_EQ(std::remove("lpt1.prn"), 0);
    scenario_start(save_diet);
    scenario_keys({"ENTER"});
    ASSERT_TRUE(scenario_finished());
    EXPECT_SHOWN(24, 1, "Can't save JANE");
    EXPECT_EQ(documents[kind_diet].changed, 1);
    EXPECT_EQ(directory_names(), std::vector<std::string>{});
}

TEST_F(WaitsAndSignals, AHangUpDuringAPrintersWaitKeepsTheWorkAtOnce) {
    // The wait would last a minute; the hang-up is acted on within it.
    setenv("KORVALE_PRINT_TIMEOUT", "60", 1);
    setenv("KORVALE_LPT1", "|exec sleep 20", 1);
    print_box_over_a_changed_diet();
    headless_queue_keys({"ENTER"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(scenario_finished());
    expect_diet_kept();
}

}  // namespace
