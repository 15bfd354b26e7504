// additems over an items.new of any bytes, with the shipped table: the table stays whole records of the
// same number and the index names every record once.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fooditems/item_reset.h"
#include "fuzz_support.h"
#include "soak/data_file_checks.h"
#include "tools/additems/additems.h"

namespace {

// The keys of a run that merges: any key to go on, then drive a for items.new and for the table.
void answer_on_standard_input(const char* keys) {
    int pipe_ends[2];
    fuzz_check(pipe(pipe_ends) == 0, "no pipe for the keys");
    ssize_t length = static_cast<ssize_t>(std::char_traits<char>::length(keys));
    fuzz_check(write(pipe_ends[1], keys, static_cast<size_t>(length)) == length, "the keys not written");
    close(pipe_ends[1]);
    dup2(pipe_ends[0], STDIN_FILENO);
    close(pipe_ends[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_work_dir();
    static const FileBytes table = fuzz_read("items.asc");
    static const FileBytes index = fuzz_read("itemsptr.dat");
    static bool quiet = false;
    if (!quiet) {
        // What additems says goes nowhere; the fuzzer's own reports go to standard error.
        quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    }
    fuzz_write("items.asc", table.data(), table.size());
    fuzz_write("itemsptr.dat", index.data(), index.size());
    fuzz_write("items.new", data, size);
    item_tables_reset();
    answer_on_standard_input(" aa");
    additems_run();
    std::fflush(stdout);
    FileBytes after = fuzz_read("items.asc");
    fuzz_check(after.size() == table.size(), "records added to or removed from items.asc");
    fuzz_check(item_table_fault(after).empty(), "items.asc damaged");
    fuzz_check(item_index_fault(fuzz_read("itemsptr.dat"), after).empty(), "itemsptr.dat out of step with items.asc");
    return 0;
}
