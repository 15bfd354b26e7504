// The model as at program load, for the model's tests that need no particular document installed.
#pragma once

#include "documents/documents.h"
#include "nutrition/pfc_display.h"
#include "platform/headless/headless.h"
#include "support/day_work_fixture.h"

// A fresh machine; the documents, the whole model and the display form as at program load.
inline void plan_fresh() {
    headless_reset();
    documents_reset();
    fresh_test_work();
}
