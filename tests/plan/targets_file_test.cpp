// targets.txt: a missing file is the built-in table, the shipped copy is that table, a dietitian's own rows
// hold, and a damaged file is refused naming its line.
#include "plan/targets_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/workdir.h"

namespace {

// Checks how a target table is read from text or from a file, chosen for a person, shown, and
// written back. Text goes through parsed and files through load_targets_file, and the rows that
// result are compared here field by field. A refused load must still carry the built-in table, so
// the same comparison serves the failure tests. A row's line number is not compared, because equal
// tables may come from different places. Tests that write, remove or replace the targets file call
// make_work_dir first.
void expect_same_rows(const TargetTable& a, const TargetTable& b, const char* what) {
    // ASSERT_EQ leaves only this helper, not the calling test. It keeps the loop from comparing
    // rows that one of the tables does not have.
    ASSERT_EQ(a.count, b.count) << what;
    for (int index = 0; index < a.count; ++index) {
        const TargetRow& x = a.rows[index];
        const TargetRow& y = b.rows[index];
        EXPECT_EQ(x.nutrient, y.nutrient) << what << " row " << index;
        EXPECT_EQ(x.group, y.group) << what << " row " << index;
        EXPECT_EQ(x.age_from, y.age_from) << what << " row " << index;
        EXPECT_EQ(x.age_to, y.age_to) << what << " row " << index;
        EXPECT_EQ(x.kind, y.kind) << what << " row " << index;
        EXPECT_EQ(x.form, y.form) << what << " row " << index;
        EXPECT_EQ(x.amount, y.amount) << what << " row " << index;
        EXPECT_STREQ(x.label, y.label) << what << " row " << index;
        EXPECT_STREQ(x.source, y.source) << what << " row " << index;
    }
}

// The size is passed along with the data, so a NUL byte inside the text reaches the parser instead
// of ending the text. The name given here is the one the expected messages begin with.
TargetsLoad parsed(const std::string& text) { return parse_targets_text(text.data(), text.size(), "targets.txt"); }

std::string target_shown(const TargetTable& table, const DietBasis& diet, int nutrient) {
    // The day is fixed at 2000 kcal, and the expected texts for amounts relative to kcal depend on
    // it: 12.5 g per 1000 kcal becomes 25.0 g.
    DayTargets targets = targets_for_basis(table, diet, 2000);
    char text[target_text_size];
    target_text(targets.target[nutrient], nutrient, text, sizeof text);
    return text;
}

// At 58 he falls within 51-70 but outside 19-50 and the single age 30, so the tests can tell a
// matching row from one that must be passed over.
DietBasis man_of_58() {
    DietBasis diet{};
    diet.age = 58;
    diet.sex = 'M';
    diet.pregnant = diet.lactating = 'N';
    return diet;
}

TEST(TargetsFile, AMissingFileIsTheBuiltInTable) {
    make_work_dir();
    TargetsLoad load = load_targets_file(targets_file_name);
    EXPECT_EQ(load.origin, targets_built_in);
    EXPECT_STREQ(load.message, "");
    expect_same_rows(load.table, built_in_targets(), "missing file");
}

// The shipped file is the built-in table as the writer writes it, so the two never drift apart.
TEST(TargetsFile, TheShippedFileIsTheBuiltInTable) {
    make_work_dir();
    ASSERT_EQ(write_targets_file(targets_file_name, built_in_targets()), 0);
    // The comparison is byte for byte, so a change in comments or spacing counts as a difference
    // even where the rows are equal.
    EXPECT_EQ(read_file(targets_file_name), read_file(shipped_file("targets.txt")))
        << "data/targets.txt differs from what write_targets_file writes of the built-in table";
    ASSERT_TRUE(copy_into_work_dir(shipped_file("targets.txt"), "TARGETS.TXT"));
    // With the lower-case file gone, only the upper-case copy is left where the file system tells
    // case apart, so the load must find the file whatever the case of its name.
    std::remove(targets_file_name);
    TargetsLoad load = load_targets_file(targets_file_name);
    EXPECT_EQ(load.origin, targets_from_file) << load.message;
    expect_same_rows(load.table, built_in_targets(), "shipped file");
    // Line numbers count every line of the file, not just rows, so 33 lines stand before the first
    // row.
    EXPECT_EQ(load.table.rows[0].line, 34);
}

TEST(TargetsFile, ADietitiansOwnRowsHold) {
    // The rows mix upper and lower case, doubled spaces, tabs, a CRLF ending and UTF-8 text, and
    // the last line has no newline. All of these must be accepted.
    TargetsLoad load = parsed(
        "# a renal client\n"
        "\n"
        "Potassium | ALL | At  Most | 2000 mg | renal | Renal diet, own prescription\r\n"
        "\tsodium\t|\tmale 51-70\t|\tat most\t|\t1500\t|\t-\t|\tLow-sodium diet\n"
        "sodium | male 71+ | at most | 1800 mg | - | Low-sodium diet\n"
        "folate | male | reference | 400 \xC2\xB5g | RDA in DFE | Dietary Reference Intakes\n"
        "sugars | 19-50 | at most | 10 % of kcal | added? | Guideline for added sugars, applied to total\n"
        "fibre | 30 | at least | 12.5 g per 1000 kcal | goal | Clinic's own, M\xC3\xBCller 2024");
    ASSERT_EQ(load.origin, targets_from_file) << load.message;
    ASSERT_EQ(load.table.count, 6);
    EXPECT_EQ(load.table.rows[0].line, 3);
    EXPECT_EQ(load.table.rows[5].line, 8);
    EXPECT_STREQ(load.table.rows[5].source, "Clinic's own, M\xC3\xBCller 2024");
    DietBasis man = man_of_58();
    EXPECT_EQ(target_shown(load.table, man, nutrient_potassium), "at most 2,000 mg (renal)");
    // The 51-70 row applies and the 71+ row does not. A label of - leaves out the parentheses.
    EXPECT_EQ(target_shown(load.table, man, nutrient_sodium), "at most 1,500 mg");
    // The micro sign is two UTF-8 bytes in the file but the single byte E6 in the shown text, as
    // in code page 437.
    EXPECT_EQ(target_shown(load.table, man, nutrient_folate), "reference 400 \xE6g (RDA in DFE)");
    // The file replaces the built-in table instead of adding to it, so a nutrient without a row of
    // its own has no target.
    EXPECT_EQ(target_shown(load.table, man, nutrient_calcium), "no target");
    EXPECT_EQ(target_shown(load.table, man, nutrient_fibre), "no target");
    man.age = 30;
    EXPECT_EQ(target_shown(load.table, man, nutrient_fibre), "at least 25.0 g (goal)");
    // 10 % of 2000 kcal is 200 kcal, and at 4 kcal a gram that makes 50.0 g.
    EXPECT_EQ(target_shown(load.table, man, nutrient_sugars), "at most 50.0 g (added?)");
}

// Each damaged line is refused by its number, whatever came before it, and the built-in table is used.
TEST(TargetsFile, ADamagedFileIsRefusedNamingItsLine) {
    // One message answers an unknown word, an age of 0, a range running backwards and an age above
    // 150.
    const std::string stage_refused = "the stage is not like all, 4-8, female 19-50, pregnant";
    // An array, not a pointer, so that sizeof counts the bytes after the NUL. The string built
    // from it below drops only the closing terminator.
    const char nul_line[] = "iron | all | at least | 7 mg | RDA | nul\0byte";
    const std::string good = "# comment\nsodium | all | at most | 2300 mg | CDRR | Reference intakes\n";
    struct Case {
        std::string line;
        std::string reason;  // after "targets.txt line 3: "
    } cases[] = {
        {"salt | all | at most | 2300 mg | - | x", "no such nutrient"},
        {"iron | women | at least | 18 mg | RDA | x", stage_refused},
        {"iron | 0-3 | at least | 7 mg | RDA | x", stage_refused},
        {"iron | 50-19 | at least | 7 mg | RDA | x", stage_refused},
        {"iron | 151+ | at least | 7 mg | RDA | x", stage_refused},
        {"iron | all | minimum | 7 mg | RDA | x", "the kind is not at least, at most, reference or shown"},
        {"iron | all | at least | seven | RDA | x", "the amount is not a number like 2300 or 1.5"},
        {"iron | all | at least | 7.25 mg | RDA | x", "the amount is not a number like 2300 or 1.5"},
        {"iron | all | at least | 1234567 mg | RDA | x", "the amount is not a number like 2300 or 1.5"},
        {"iron | all | at least | 0 mg | RDA | x", "the amount is not above 0"},
        {"potassium | all | at most | 2 g | renal | x", "the amount is not in mg, as \"2300 mg\""},
        {"sodium | 1-3 | at most | 5 % of kcal | - | x", "only saturated fat and sugars go by % of kcal"},
        {"sugars | all | at most | 101 % of kcal | - | x", "a percent of kcal is at most 100"},
        {"sugars | all | shown | 50 g | - | x", "a shown row's amount is -"},
        {"calcium | all | at least | - | RDA | x", "no amount"},
        {"iron | all | at least | 7 mg | Recommended | x", "the label is not up to 10 plain characters"},
        {"iron | all | at least | 7 mg | RDA | ", "the source is not up to 80 characters of text"},
        {"iron | all | at least | 7 mg | RDA | bad \xFF byte", "the source is not up to 80 characters of text"},
        {"iron | all | at least | 7 mg | RDA | " + std::string(81, 's'),
         "the source is not up to 80 characters of text"},
        {"iron | all | at least | 7 mg", "not six fields between bars"},
        {"sodium | 51+ | at most | 1500 mg | - | x", "its ages overlap those of line 2"},
        {std::string(nul_line, sizeof nul_line - 1), "a NUL byte: not a text file"},
        {"# " + std::string(300, '#'), "the line is too long"},
    };
    for (const Case& c : cases) {
        // The line added after the damaged one is bad as well, so the test also proves that
        // reading stops at the first bad line.
        TargetsLoad load = parsed(good + c.line + "\nsodium | 1-3 | at most | x | - | never read\n");
        EXPECT_EQ(load.origin, targets_refused) << c.line;
        EXPECT_EQ(load.line, 3) << c.line;
        EXPECT_EQ(load.message, "targets.txt line 3: " + c.reason) << c.line;
        expect_same_rows(load.table, built_in_targets(), c.reason.c_str());
    }
}

TEST(TargetsFile, ATooLargeOrUnreadableFileIsRefused) {
    make_work_dir();
    std::string rows;
    // The <= makes one row more than the limit. Rows 0 to 149 take the ages 1 to 150 for everyone,
    // and the remaining 51 take 1 to 51 for males, so no two rows overlap within a group and only
    // the count can be refused.
    for (int row = 0; row <= target_rows_most; ++row)
        rows += std::string("sodium | ") + (row < 150 ? "" : "male ") + std::to_string(row % 150 + 1) +
                " | at most | 2300 | - | x\n";
    TargetsLoad load = parsed(rows);
    EXPECT_EQ(load.origin, targets_refused);
    EXPECT_STREQ(load.message, "targets.txt line 201: more than 200 rows");

    // Blank lines are valid, so only the size, one byte over the limit, can cause the refusal.
    ASSERT_TRUE(write_file(targets_file_name, std::string(targets_file_largest + 1, '\n')));
    load = load_targets_file(targets_file_name);
    EXPECT_EQ(load.origin, targets_refused);
    EXPECT_STREQ(load.message, "targets.txt: the file is too large");

    std::remove(targets_file_name);
    // A directory of that name exists but cannot be read as a file. This must be refused, not
    // treated like a missing file, which would quietly give the built-in table.
    ASSERT_EQ(mkdir(targets_file_name, 0755), 0);
    load = load_targets_file(targets_file_name);
    EXPECT_EQ(load.origin, targets_refused);
    EXPECT_STREQ(load.message, "targets.txt: the file cannot be read");
    expect_same_rows(load.table, built_in_targets(), "a directory");
}

// What the writer writes of a table of the dietitian's own is read back as the same table.
TEST(TargetsFile, AWrittenTableIsReadBackTheSame) {
    make_work_dir();
    // The rows cover what a writer could lose: fractions, pregnant and lactating stages, a single
    // age, a percent of kcal, and a shown row without an amount.
    TargetsLoad own = parsed(
        "potassium | lactating 14-18 | at most | 2000.5 mg | renal | Renal diet\n"
        "potassium | pregnant | at most | 2000 mg | renal | Renal diet\n"
        "saturated fat | female 30 | at most | 7.5 % of kcal | - | Lipid clinic\n"
        "cholesterol | all | shown | - | - | Shown only\n");
    ASSERT_EQ(own.origin, targets_from_file) << own.message;
    ASSERT_EQ(write_targets_file(targets_file_name, own.table), 0);
    TargetsLoad back = load_targets_file(targets_file_name);
    ASSERT_EQ(back.origin, targets_from_file) << back.message;
    expect_same_rows(back.table, own.table, "read back");
}

// Damaged copies of the shipped file (bytes changed, cut short) load or are refused with the built-in table,
// the line named being one the file has; never another outcome.
TEST(TargetsFile, DamagedCopiesOfTheShippedFileLoadOrAreRefused) {
    std::vector<unsigned char> shipped = read_file(shipped_file("targets.txt"));
    ASSERT_FALSE(shipped.empty());
    // A fixed seed damages the same bytes on every run, so a failure can be repeated.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t below) {
        // The unsigned product wraps modulo 2^32 by design. The low eight bits are dropped because
        // they repeat after short cycles.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    const TargetTable built_in = built_in_targets();
    for (int round = 0; round < 400; ++round) {
        std::string bytes(shipped.begin(), shipped.end());
        int changes = 1 + static_cast<int>(next(4));
        for (int change = 0; change < changes; ++change)
            bytes[next(static_cast<uint32_t>(bytes.size()))] = static_cast<char>(next(256));
        // Every fifth copy is also cut, to anything from no bytes at all to one byte less than the
        // whole.
        if (round % 5 == 0) bytes.resize(next(static_cast<uint32_t>(bytes.size())));
        // Starting at 1 counts a last line without a newline, which a refusal may name.
        int32_t lines = 1;
        for (char byte : bytes) lines += byte == '\n';
        TargetsLoad load = parsed(bytes);
        if (load.origin == targets_refused) {
            EXPECT_GE(load.line, 1);
            EXPECT_LE(load.line, lines);
            EXPECT_EQ(load.table.count, built_in.count);
        } else {
            // Text was handed in, so even an empty copy must not be reported as built in.
            EXPECT_EQ(load.origin, targets_from_file);
            EXPECT_STREQ(load.message, "");
        }
    }
}

}  // namespace
