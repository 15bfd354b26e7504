// Helpers of the shell scenarios: a fresh machine and directory, the program brought to its main menu, document files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/document_fixture.h"
#include "support/screen_shown.h"

// A fresh headless machine, display and documents as at program load, and a new empty working directory made current.
void shell_fresh();

// The same, in the working directory the test already has.
void shell_fresh_keeping_directory();

// Each test starts fresh and ends whatever program it left waiting for keys.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { shell_fresh(); }
    void TearDown() override;
};

// Runs the whole program up to the main menu: past the welcome screen and out of the Diet document menu with ESC.
void start_at_main_menu();

// The position 0 to 6 of the key bar shown highlighted, or -1 when none is.
int highlighted_key_bar_position();

// The whole row as text, trailing blanks kept.
std::string row_text(int row);

