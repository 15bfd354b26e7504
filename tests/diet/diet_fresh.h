// The Diet function's state as at program load, for every case of the diet tests.
#pragma once

#include "diet/diet_screen.h"
#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_document.h"
#include "platform/headless/headless.h"
#include "support/day_work_fixture.h"

// A fresh machine; the documents, the whole model (the diet and the allocation tables among it), the
// display form and the screen's help box as at program load.
inline void diet_fresh() {
    headless_reset();
    documents_reset();
    install_document_kind(kind_diet, diet_document_row(), &test_work().diet);
    fresh_test_work();
    fresh_test_work();
}
