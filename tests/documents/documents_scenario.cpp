// Helpers of the document tests.
#include "documents_scenario.h"

#include <vector>

#include "platform/headless/headless.h"
#include "screen/video.h"
#include "shell/program_state.h"
#include "support/workdir.h"

// Puts the headless machine, the display and the program's state back to their start, in that
// order, then makes the working directory for the tests' files.
void documents_fresh() {
    headless_reset();
    select_display();
    korvale_reset();
    make_work_dir();
}

void DocumentsTest::TearDown() { scenario_stop(); }

void write_bytes_file(const std::string& name, size_t size, unsigned char fill) {
    write_file(name, std::vector<unsigned char>(size, fill));
}
