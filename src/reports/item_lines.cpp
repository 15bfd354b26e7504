// Item lines of the menu and recipe reports.
#include "reports/item_lines.h"

#include <cstddef>

#include "reports/print_text.h"
#include "reports/report_line.h"

// Prints the column heading and the item lines of a meal or recipe. Callers use entry_is_empty to
// choose between a "nothing" text and the heading followed by one print_item_line per entry. A
// nonzero result from either print method means the user gave up, so the caller stops there.
bool entry_is_empty(const MealEntry& entry) {
    for (int i = 0; i < static_cast<int>(sizeof entry.name) && entry.name[i]; ++i)
        if (entry.name[i] != ' ') return false;
    return true;
}

int16_t print_item_heading() {
    if (print_text("\n", 1) || print_text(" Item                     Quantity   Measure    Calories", 1) ||
        print_text(" ----------------------- ---------- ---------- ----------", 1))
        return print_given_up;
    return 0;
}

int16_t print_item_line(const MealEntry& entry) {
    // The name and measure are read only within their fields, whatever a damaged line holds.
    char name[sizeof entry.name + 1] = {};
    char measure[sizeof entry.measure + 1] = {};
    // The copies are zero-filled and one byte longer than the fields, so a name filling its whole
    // field still ends in a zero.
    for (size_t i = 0; i < sizeof entry.name && entry.name[i]; ++i) name[i] = entry.name[i];
    for (size_t i = 0; i < sizeof entry.measure && entry.measure[i]; ++i) measure[i] = entry.measure[i];
    ReportLine line;
    line_start(line);
    // The fields add up to 24 + 11 + 2 + 11 + 9 = 57 columns.
    line_add_left(line, name, 24);
    line_add_short_hundredths(line, static_cast<uint16_t>(entry.quantity), 11);
    line_add(line, "  ");
    line_add_left(line, measure, 11);
    line_add_hundredths(line, entry.calories, 9);
    return print_text(line.text, 1);
}
