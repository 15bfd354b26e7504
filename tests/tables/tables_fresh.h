// The Tables function's state as at program load, for every case of the tables tests.
#pragma once

#include <gtest/gtest.h>

#include "documents/documents.h"
#include "fooditems/item_fixture.h"
#include "fooditems/screen/item_messages_screen.h"
#include "nutrition/pfc_display.h"
#include "platform/headless/headless.h"
#include "tables/tables_screen.h"
#include "support/day_work_fixture.h"
#include "support/workdir.h"

// A fresh machine; the documents, the whole model (the allocation tables among it), the editors' help
// boxes and the display form as at program load.
inline void tables_fresh() {
    headless_reset();
    documents_reset();
    fresh_test_work();
    tables_reset();
    fresh_test_work();
}

// A fresh machine and working directory holding the shipped food table, its index and (`with_side`) its
// side file, the food table forgotten and its messages on the screen.
inline void tables_fresh_on_shipped_table(bool with_side) {
    tables_fresh();
    forget_index();
    item_messages_use_screen();
    make_work_dir();
    ASSERT_TRUE(copy_into_work_dir(shipped_file("items.asc"), "items.asc"));
    ASSERT_TRUE(copy_into_work_dir(shipped_file("itemsptr.dat"), "itemsptr.dat"));
    if (with_side) {
        ASSERT_TRUE(copy_into_work_dir(shipped_file("itemsext.asc"), "itemsext.asc"));
    }
}
