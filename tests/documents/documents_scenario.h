// Shared set-up of the document tests: the whole program's state as at load, in a fresh working directory.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/document_fixture.h"
#include "support/screen_shown.h"

// A fresh headless machine, display and documents as at program load, in a new empty working directory.
void documents_fresh();

// Each test starts fresh and ends whatever it left waiting for keys.
class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override { documents_fresh(); }
    void TearDown() override;
};

// Writes a file of `size` bytes of `fill` into the working directory.
void write_bytes_file(const std::string& name, size_t size, unsigned char fill);
