// What the screen shows where a test expects a text, compared cell by cell with the text's characters.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"

// What the screen shows from (row, column) over as many cells as `text` (UTF-8) has characters.
inline std::string shown_as(int row, int column, const std::string& text) {
    int characters = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) ++characters;
    }
    return screen_text(row, column, characters);
}
#define EXPECT_SHOWN(row, column, text) EXPECT_EQ(shown_as(row, column, text), std::string(text))
