// Helpers of the report and help tests.
#include "reports_scenario.h"

#include <cstdio>
#include <cstdlib>

#include "documents/document_kinds.h"
#include "documents/documents.h"
#include "nutrition/pfc_display.h"
#include "plan/diet_basis.h"
#include "plan/diet_document.h"
#include "plan/diet_plan.h"
#include "plan/menu_document.h"
#include "plan/recipe_document.h"
#include "platform/ending_signals.h"
#include "platform/headless/headless.h"
#include "reports/reports_state.h"
#include "screen/video.h"
#include "support/workdir.h"
#include "support/day_work_fixture.h"

// Brings the headless machine, document store, report state and working directory to a known
// start, and supplies a small diet with the exact bytes its report prints. A test begins with
// reports_fresh, fills the diet with load_fixture_diet, and can compare a printed file read by
// file_text with fixture_diet_report. The diet and the report text must agree number for number,
// so a change to one needs the same change in the other.
void reports_fresh() {
    headless_reset();
    // As the program does: a printer whose reader went away is an error of the write.
    ignore_write_signals();
    select_display();
    // The rows are tied to fields of the test_work() record before the loop below resets the
    // kinds; load_fixture_diet later writes into that same record.
    install_document_kind(kind_diet, diet_document_row(), &test_work().diet);
    install_document_kind(kind_menu, menu_document_row(), &test_work().menu);
    install_document_kind(kind_recipe, recipe_document_row(), &test_work().recipe);
    documents_reset();
    for (DocumentKind kind : document_kind_list) reset_document(kind);
    fresh_test_work();
    reports_reset();
    // The environment belongs to the whole process, so a port setting left by an earlier test
    // would otherwise carry over.
    unsetenv("KORVALE_LPT1");
    unsetenv("KORVALE_LPT2");
    make_work_dir();
}

void ReportsTest::TearDown() {
    // Stopped first, so that no program thread is still running while the report state is reset.
    scenario_stop();
    reports_reset();
}

void load_fixture_diet() {
    reset_document(kind_diet);
    std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "JANE");
    documents[kind_diet].loaded = 1;
    test_work().diet.basis.age = 30;
    test_work().diet.basis.sex = 'F';
    test_work().diet.basis.pregnant = 'N';
    test_work().diet.basis.lactating = 'Y';
    test_work().diet.basis.weight = 130;
    test_work().diet.basis.height = 64;
    test_work().diet.basis.activity = 'M';
    test_work().diet.basis.suggested_calories = 2300;
    test_work().diet.basis.input_calories = 1800;
    // Units and grams are held in hundredths and printed with one decimal: 250 prints as 2.5, 1234
    // as 12.3. The first index is the meal, 6 being the total row.
    test_work().diet.plan.exchange_units[0][0] = 250;
    test_work().diet.plan.exchange_units[2][3] = 1234;
    test_work().diet.plan.exchange_units[6][0] = 250;
    test_work().diet.plan.exchange_units[6][3] = 1234;
    test_work().diet.plan.pfc_grams[0][0] = 2700;
    test_work().diet.plan.pfc_grams[6][0] = 2700;
    // No meal has carbohydrate, so the printed 250.0 must come from this stored total and not from
    // adding up the meals.
    test_work().diet.plan.pfc_grams[6][2] = 25000;
}

std::string fixture_diet_report() {
    // A column is nine characters wide and a zero prints as nine blanks, not as 0.0.
    const std::string blank(9, ' ');
    const std::string end = "\r\n";
    std::string report;
    report += "Diet JANE" + end;
    report += "\nBASIS\n" + end;
    report += "AGE: 30  SEX: F  PREG: N  LACT: Y  WEIGHT: 130  HEIGHT: 64" + end;
    report += "ACTIVITY: M  SUG CALS: 2300  ACT CALS: 1800" + end;
    report += "\nDiet\n" + end;
    report += "   Meal     Milk    Vegtbl   Fruit    Bread     Meat     Fat" + end;
    report += " -------- -------- -------- -------- -------- -------- --------" + end;
    report += "Breakfast      2.5" + blank + blank + blank + blank + blank + " " + end;
    report += "AM Snack " + blank + blank + blank + blank + blank + blank + " " + end;
    report += "Lunch    " + blank + blank + blank + "     12.3" + blank + blank + " " + end;
    for (const char* label : {"PM Snack ", "Supper   ", "Bedtime  "})
        report += label + blank + blank + blank + blank + blank + blank + " " + end;
    report += "Total          2.5" + blank + blank + "     12.3" + blank + blank + " " + end;
    report += "\n" + end;
    report += "   Meal   Protein    Fat    Carbohyd" + end;
    report += " -------- -------- -------- --------" + end;
    report += "Breakfast     27.0" + blank + blank + " " + end;
    for (const char* label : {"AM Snack ", "Lunch    ", "PM Snack ", "Supper   ", "Bedtime  "})
        report += label + blank + blank + blank + " " + end;
    report += "Total         27.0" + blank + "    250.0" + " " + end;
    report += "\n" + end;
    return report;
}

std::string file_text(const std::string& name) {
    std::vector<unsigned char> bytes = read_file(name);
    return std::string(bytes.begin(), bytes.end());
}
