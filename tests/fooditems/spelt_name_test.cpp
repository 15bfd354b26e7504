// A food's name spelt out for a client by the words file's lines.
#include "fooditems/spelt_name.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A words file of the given lines, each of forms as the file's reader keeps them (words joined by blanks).
WordsFile words_of(std::initializer_list<std::initializer_list<const char*>> lines) {
    WordsFile words;
    int16_t line = 0;
    for (const auto& forms : lines) {
        ++line;
        for (const char* form : forms) {
            WordForm& entry = words.forms[words.count++];
            std::snprintf(entry.words, sizeof entry.words, "%s", form);
            entry.line = line;
        }
    }
    words.state = words_file_read;
    return words;
}

TEST(SpeltName, AbbreviationsSpeltOutEachPartInLowerCaseAndTheRestAsItIs) {
    const WordsFile words = words_of({{"WHOLE", "WHL"}, {"HARD BOILED", "HARD BLD"}, {"WITH", "W/"}, {"COOKED", "CKD"},
                                      {"WHOLE WHEAT", "WHL WHT"}, {"CKD"}});
    const struct {
        const char* name;
        const char* spelt;
    } cases[] = {
        {"EGG,WHL,HARD-BLD", "Egg, whole, hard boiled"},
        {"BREAD,WHL-WHT", "Bread, whole wheat"},          // the longest run first
        {"APPLES,RAW,W/SKIN", "Apples, raw, with skin"},
        {"RICE,BRN,CKD  ", "Rice, brn, cooked"},           // a word no line holds stays as it is
        {"WHL,CKD", "Whole, cooked"},                      // a run never crosses a comma
        {"A<B> & CO", "A<b> & co"},                        // nothing but letters changes
        {"MILK, 1% FAT", "Milk, 1% fat"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(spelt_out_name(words, c.name), c.spelt) << c.name;
    // The first form is what a shorter one is spelt as; the first form itself stays.
    EXPECT_EQ(spelt_out_name(words, "WHOLE MILK"), "Whole milk");
}

}  // namespace
