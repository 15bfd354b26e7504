// The shipped allocation files hold the built-in tables exactly as the editor writes them.
#include <gtest/gtest.h>

#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "support/workdir.h"

namespace {

TEST(ShippedAllocationTables, AreTheBuiltInTablesAsSaved) {
    make_work_dir();
    allocation_tables_built_in();
    save_allocation_tables();
    for (const char* name : {allocation_eu_file, allocation_pfc_file}) {
        std::vector<unsigned char> shipped = read_file(shipped_file(name));
        ASSERT_FALSE(shipped.empty()) << name;
        EXPECT_EQ(read_file(name), shipped) << name;
    }
}

}  // namespace
