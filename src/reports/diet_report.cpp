// The diet report: the basis for the diet and its plan as exchange units and as PFC grams.
#include "reports/diet_report.h"

#include "documents/documents.h"
#include "plan/diet.h"
#include "reports/meal_tables.h"
#include "reports/print_text.h"
#include "reports/report_line.h"

namespace {

// A basis letter as printed; a new diet's NUL letter is printed as a blank.
void add_letter(ReportLine& line, char letter) {
    // A NUL letter would make an empty string and close up the gap after its label, so a blank
    // takes its place.
    char text[2] = {letter ? letter : ' ', 0};
    line_add(line, text);
}

// Prints the basis as two lines and gives up after the first if that one can't be printed.
int16_t print_basis(const DietBasis& diet_basis) {
    ReportLine line;
    line_start(line);
    line_add(line, "AGE: ");
    line_add_number(line, diet_basis.age);
    line_add(line, "  SEX: ");
    add_letter(line, diet_basis.sex);
    line_add(line, "  PREG: ");
    add_letter(line, diet_basis.pregnant);
    line_add(line, "  LACT: ");
    add_letter(line, diet_basis.lactating);
    line_add(line, "  WEIGHT: ");
    line_add_number(line, diet_basis.weight);
    line_add(line, "  HEIGHT: ");
    line_add_number(line, diet_basis.height);
    if (print_text(line.text, 1)) return print_given_up;
    // The same buffer serves both lines, so it is started afresh once the first is printed;
    // otherwise the second would follow on from the old text.
    line_start(line);
    line_add(line, "ACTIVITY: ");
    add_letter(line, diet_basis.activity);
    line_add(line, "  SUG CALS: ");
    line_add_number(line, diet_basis.suggested_calories);
    line_add(line, "  ACT CALS: ");
    line_add_number(line, diet_basis.input_calories);
    return print_text(line.text, 1);
}

int16_t print_plan(const DietPlan& diet_plan) {
    // Units and grams are handed over together, and the closing newline is printed only when the
    // tables went through.
    if (print_meal_tables(diet_plan.exchange_units, diet_plan.pfc_grams, " ")) return print_given_up;
    return print_text("\n", 1);
}

}  // namespace

int16_t print_diet_report(const Diet& diet) {
    ReportLine title;
    line_start(title);
    line_add(title, "Diet ");
    // The name comes from the documents table, not from `diet`, so the caller should pass the diet
    // that is loaded there.
    line_add(title, documents[kind_diet].name);
    // The || chain prints the parts in order and stops at the first nonzero result, so nothing
    // more is sent after printing is given up.
    if (print_text(title.text, 1) || print_text("\nBASIS\n", 1) || print_basis(diet.basis) || print_text("\nDiet\n", 1))
        return print_given_up;
    return print_plan(diet.plan);
}
