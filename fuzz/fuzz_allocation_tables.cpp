// An allocation table file of any bytes: loaded into cells that each end within their size, and saved
// back as whole tables.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "shell/program_state.h"
#include "soak/data_file_checks.h"

// The input: a first byte choosing the file (alloctab.eu or alloctab.pfc), then its bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz_work_dir();
    headless_reset();
    pc_record_port_writes(false);
    korvale_reset();
    const char* name = data[0] % 2 ? allocation_pfc_file : allocation_eu_file;
    fuzz_write(name, data + 1, size - 1);
    load_allocation_tables();
    for (const auto& meal : allocation_tables.eu)
        for (const auto& cell : meal) fuzz_check(std::memchr(cell, '\0', allocation_cell_size), "a cell without its end");
    for (const auto& meal : allocation_tables.pfc)
        for (const auto& cell : meal) fuzz_check(std::memchr(cell, '\0', allocation_cell_size), "a cell without its end");
    allocation_table_sum(0);
    allocation_table_sum(1);
    fuzz_check(save_allocation_tables() == 0, "the tables cannot be saved");
    fuzz_check(allocation_file_fault(fuzz_read(allocation_eu_file), 36).empty(), "alloctab.eu saved damaged");
    fuzz_check(allocation_file_fault(fuzz_read(allocation_pfc_file), 18).empty(), "alloctab.pfc saved damaged");
    return 0;
}
