// A document file of any bytes, loaded as the document menu's Old loads it: whatever it holds, the
// document written back from it afterwards has its kind's layout.
#include <cstdio>
#include <cstring>
#include <string>

#include "documents/document_files.h"
#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "fuzz_support.h"
#include "plan/entry_blocks.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "shell/program_state.h"
#include "soak/data_file_checks.h"

// The input: a first byte choosing the kind (diet, menu, recipe), then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz_work_dir();
    headless_reset();
    pc_record_port_writes(false);
    korvale_reset();
    fuzz_check(allocate_entry_blocks() == 0, "no memory for the menu lines");
    int16_t kind = static_cast<int16_t>(data[0] % document_kinds);
    const DocumentKindRow& row = document_kind_rows[kind];
    if (!row.read || !row.write) return 0;  // a kind not built yet

    std::string name = std::string("FUZZ") + documents[kind].extension;
    fuzz_write(name.c_str(), data + 1, size - 1);
    std::snprintf(documents[kind].name, sizeof documents[kind].name, "FUZZ");
    fuzz_check(load_document(kind) == 0, "a file that opens does not load");

    DosSafeFile file;
    std::string again = std::string("AGAIN") + documents[kind].extension;
    fuzz_check(dos_safe_create(again.c_str(), &file) == 0, "cannot write the document back");
    row.write(&file);
    fuzz_check(dos_safe_commit(&file) == 0, "cannot write the document back");
    FileBytes bytes = fuzz_read(again);
    std::string fault = kind == kind_diet ? diet_file_fault(bytes)
                        : kind == kind_menu ? menu_file_fault(bytes)
                                            : recipe_file_fault(bytes);
    fuzz_check(fault.empty(), ("the document written back: " + fault).c_str());
    return 0;
}
