// The exchange-unit and PFC tables of the diet and menu reports, one row a meal and one for the day.
#include "reports/meal_tables.h"

#include "nutrition/exchange_groups.h"
#include "plan/meal_labels.h"
#include "reports/print_text.h"
#include "reports/report_line.h"

// Sends two tables of seven rows to the printer, building each row in a fresh ReportLine and
// printing it before the next is started. The first nonzero print_text result ends the work, so
// nothing more is sent once the user gives up.
int16_t print_meal_tables(const uint16_t exchange_units[7][6], const int32_t pfc_grams[7][3], const char* row_end) {
    if (print_text("   Meal     Milk    Vegtbl   Fruit    Bread     Meat     Fat", 1) ||
        print_text(" -------- -------- -------- -------- -------- -------- --------", 1))
        return print_given_up;
    for (int row = 0; row < 7; ++row) {
        ReportLine line;
        line_start(line);
        line_add(line, meal_labels[row]);
        for (int group = 0; group < exchange_groups; ++group) line_add_short_hundredths(line, exchange_units[row][group], 9);
        line_add(line, row_end);
        if (print_text(line.text, 1)) return print_given_up;
    }
    // print_text sends this LF and then CR LF, so the paper moves on two lines between the tables.
    if (print_text("\n", 1) || print_text("   Meal   Protein    Fat    Carbohyd", 1) ||
        print_text(" -------- -------- -------- --------", 1))
        return print_given_up;
    for (int row = 0; row < 7; ++row) {
        ReportLine line;
        line_start(line);
        line_add(line, meal_labels[row]);
        // The cast expects grams of zero or more: -1 would go in as 4294967295.
        for (int part = 0; part < 3; ++part) line_add_hundredths(line, static_cast<uint32_t>(pfc_grams[row][part]), 9);
        line_add(line, row_end);
        if (print_text(line.text, 1)) return print_given_up;
    }
    return 0;
}
