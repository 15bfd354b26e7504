// The Tables function's state as at program load, for every case of the tables tests.
#pragma once

#include "documents/documents.h"
#include "nutrition/pfc_display.h"
#include "platform/headless/headless.h"
#include "tables/tables_screen.h"
#include "support/day_work_fixture.h"

// A fresh machine; the documents, the whole model (the allocation tables among it), the editors' help
// boxes and the display form as at program load.
inline void tables_fresh() {
    headless_reset();
    documents_reset();
    test_work() = DayWork{};
    tables_reset();
    test_work() = DayWork{};
}
