// Shared set-up of the report and help tests: a fresh machine and directory, a diet to print, what was printed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/screen_shown.h"

// A fresh headless machine, no document open, no function entered, both ports as at program load and
// on their default files, in a new empty working directory.
void reports_fresh();

// The diet JANE: a woman of 30, not pregnant, lactating, moderately active, with a small plan.
void load_fixture_diet();
// Its report as the printer receives it.
std::string fixture_diet_report();

// A file of the working directory as text; empty when it is not there.
std::string file_text(const std::string& name);

class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override { reports_fresh(); }
    void TearDown() override;
};
