// The diet report byte for byte: the basis letters, values in hundredths in 9 columns, a new diet's blank rows.
#include <gtest/gtest.h>

#include <string>

#include "documents/documents.h"
#include "platform/printer.h"
#include "reports/diet_report.h"
#include "reports/print_text.h"
#include "reports_scenario.h"
#include "support/day_work_fixture.h"

namespace {

// Prints the diet held in the shared test work and compares the text that reaches the printer
// file, once for a loaded fixture diet and once for a reset one. Each test sets up the diet first,
// then calls printed().
class DietReport : public ReportsTest {
protected:
    std::string printed() {
        EXPECT_EQ(print_diet_report(test_work().diet), 0);
        EXPECT_EQ(printer_end_report(0), printer_ready);
        return file_text("lpt1.prn");
    }
};

TEST_F(DietReport, BasisAndPlanAsPrinted) {
    load_fixture_diet();
    EXPECT_EQ(printed(), fixture_diet_report());
}

TEST_F(DietReport, ANewDietPrintsItsPlanRowsBlank) {
    reset_document(kind_diet);
    std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "NEW");
    std::string report = printed();
    const std::string end = "\r\n";
    // The line end on both sides pins the whole line, so extra text before or after it fails too.
    EXPECT_NE(report.find(end + "AGE: 0  SEX:    PREG: N  LACT: N  WEIGHT: 0  HEIGHT: 0" + end), std::string::npos);
    EXPECT_NE(report.find(end + "ACTIVITY: L  SUG CALS: 0  ACT CALS: 0" + end), std::string::npos);
    // Label of 9, then six blank fields of 9 (54) and one space; Bedtime below has three fields
    // (27).
    EXPECT_NE(report.find(end + "Breakfast" + std::string(54, ' ') + " " + end), std::string::npos);
    EXPECT_NE(report.find(end + "Total    " + std::string(54, ' ') + " " + end), std::string::npos);
    EXPECT_NE(report.find(end + "Bedtime  " + std::string(27, ' ') + " " + end), std::string::npos);
    // The last line is empty; a report under 3 bytes would make substr throw.
    EXPECT_EQ(report.substr(report.size() - 3), "\n" + end);
}

}  // namespace
