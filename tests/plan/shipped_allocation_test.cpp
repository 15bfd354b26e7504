// The shipped allocation files hold the built-in tables exactly as the editor writes them.
#include <gtest/gtest.h>

#include "plan/allocation_files.h"
#include "plan/allocation_tables.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

namespace {

TEST(ShippedAllocationTables, AreTheBuiltInTablesAsSaved) {
    make_work_dir();
    test_work().allocation.tables = built_in_allocation_tables();
    save_allocation_tables(test_work().allocation);
    for (const char* name : {allocation_eu_file, allocation_pfc_file}) {
        std::vector<unsigned char> shipped = read_file(shipped_file(name));
        ASSERT_FALSE(shipped.empty()) << name;
        EXPECT_EQ(read_file(name), shipped) << name;
    }
}

}  // namespace
