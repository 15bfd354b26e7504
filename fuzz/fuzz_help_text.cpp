// help.txt of any bytes: loaded into at most 800 lines, each shorter than a bad record.
#include <cstdio>
#include <cstring>

#include "fuzz_support.h"
#include "help/help_text.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "shell/program_state.h"

// Puts the input through the real loader as a file on disk, then checks the line count before
// using it as the bound for checking each line's length. The HelpText is static and outlives the
// call, so each input ends by releasing what it loaded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_work_dir();
    headless_reset();
    pc_record_port_writes(false);
    korvale_reset();
    fuzz_write("help.txt", data, size);
    FILE* file = std::fopen("help.txt", "rb");
    fuzz_check(file != nullptr, "help.txt cannot be read");
    static HelpText text;
    load_help_text(file, text);
    std::fclose(file);
    fuzz_check(text.count >= 0 && text.count <= help_max_lines, "more lines than the viewer holds");
    for (int16_t line = 0; line < text.count; ++line)
        fuzz_check(std::strlen(text.lines[line]) < static_cast<size_t>(help_bad_record), "a line longer than a bad record");
    free_help_text(text);
    return 0;
}
