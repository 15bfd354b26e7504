// A save that fails at any step of writing its file (the temporary made, a write, the flush, the sync,
// the close, the rename, a full disk) leaves the old file whole, says so, and never says "Saved...".
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/document_files.h"
#include "documents/documents.h"
#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "plan/entry_blocks.h"
#include "platform/dos_files.h"
#include "platform/headless/headless.h"
#include "shell_scenario.h"
#include "support/workdir.h"
#include "shell/program_state.h"

namespace {

// Arms a fault at each of seven steps of a file save, runs the save, then checks the old file, the
// directory listing and the unsaved mark. Documents are saved through the scripted screen, so the
// message shown is checked too; the allocation tables are saved by a direct call. The fault is
// armed only once the old file exists and is disarmed before the checks.
class SaveFaults : public ShellTest {};

// Lists dot files too, so a temporary left under a hidden name is seen. readdir gives names in no
// set order; sorting lets the result be compared with a fixed list.
std::vector<std::string> files_here() {
    std::vector<std::string> names;
    DIR* directory = opendir(".");
    while (dirent* entry = readdir(directory)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
    return names;
}

const DosFaultStep fault_steps[] = {dos_fault_create, dos_fault_write, dos_fault_flush, dos_fault_sync,
                                    dos_fault_close,  dos_fault_rename, dos_fault_disk_full};

// scenario_start is given a function without parameters, so the kind to save reaches
// save_fault_kind through this variable, set before each start.
DocumentKind fault_kind = kind_diet;
int save_fault_kind() { return save_document(fault_kind); }

TEST_F(SaveFaults, EveryStepOfEveryDocumentSave) {
    const struct {
        DocumentKind kind;
        const char* file;
    } kinds[] = {{kind_diet, "OLD.dt"}, {kind_menu, "OLD.mn"}, {kind_recipe, "OLD.rc"}};
    for (const auto& kind : kinds) {
        for (DosFaultStep step : fault_steps) {
            SCOPED_TRACE(std::string(kind.file) + " step " + std::to_string(step));
            shell_fresh();
            const std::string old_content(150, 'o');
            ASSERT_TRUE(write_file(kind.file, old_content));
            set_document(kind.kind, "OLD", true);
            // Every document writes bytes: the menu a food for breakfast.
            MealEntry& first = run_day_work().menu.meals.entries[0][0];
            if (kind.kind == kind_menu) std::snprintf(first.name, sizeof first.name, "%s", "APPLE");
            fault_kind = kind.kind;
            // The 0 makes the first save fail; the tables test below passes 1 to let one save
            // through.
            dos_fault_inject(step, 0, 10);
            scenario_start(save_fault_kind);
            // Y is for the question asked because OLD exists already.
            scenario_keys({"ENTER", "Y"});
            ASSERT_TRUE(scenario_finished());
            dos_fault_inject(dos_fault_none);
            EXPECT_EQ(scenario_result(), save_failed);
            EXPECT_SHOWN(24, 1, "Can't save OLD ");
            EXPECT_EQ(documents[kind.kind].changed, 1);
            EXPECT_EQ(read_file(kind.file), std::vector<unsigned char>(old_content.begin(), old_content.end()));
            // A temporary left behind would add a second name here.
            EXPECT_EQ(files_here(), std::vector<std::string>{kind.file});
        }
    }
}

TEST_F(SaveFaults, EveryStepOfTheAllocationTablesSave) {
    for (DosFaultStep step : fault_steps) {
        SCOPED_TRACE("step " + std::to_string(step));
        shell_fresh();
        save_allocation_tables(run_day_work().allocation);
        std::vector<unsigned char> old_eu = read_file("alloctab.eu");
        // Without this edit the new bytes would equal the old, and a replaced file would go
        // unnoticed.
        std::snprintf(run_day_work().allocation.tables.eu[0][0], allocation_cell_size, "%s", "42");
        // The second save of the two, alloctab.eu, fails.
        dos_fault_inject(step, 1, 10);
        EXPECT_STREQ(save_allocation_tables(run_day_work().allocation), "alloctab.eu");
        dos_fault_inject(dos_fault_none);
        EXPECT_EQ(read_file("alloctab.eu"), old_eu);
        EXPECT_EQ(files_here(), (std::vector<std::string>{"alloctab.eu", "alloctab.pfc"}));
        EXPECT_TRUE(run_day_work().allocation.edits_unsaved);
    }
}

}  // namespace
