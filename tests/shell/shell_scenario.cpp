// Helpers of the shell scenarios.
#include "shell_scenario.h"

#include <cstdio>
#include <cstring>

#include "documents/documents.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "screen/video.h"
#include "shell/main_menu.h"
#include "shell/program_state.h"
#include "support/workdir.h"

// Resets the machine, the display and the program's documents, brings the program to its main menu
// and reads its screen back for the tests.
void shell_fresh_keeping_directory() {
    headless_reset();
    select_display();
    korvale_reset();
}

void shell_fresh() {
    shell_fresh_keeping_directory();
    make_work_dir();
}

void ShellTest::TearDown() { scenario_stop(); }

void start_at_main_menu() {
    scenario_start(korvale_run);
    scenario_keys({"ENTER", "ESC"});
}

// Labels start 11 columns apart on row 1, so position 3 is read at column 33.
int highlighted_key_bar_position() {
    for (int position = 0; position <= 6; ++position) {
        if (screen_attribute(1, 11 * position) == 0x70) return position;
    }
    return -1;
}

std::string row_text(int row) { return screen_row(row); }
