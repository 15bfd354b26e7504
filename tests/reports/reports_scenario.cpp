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

void reports_fresh() {
    headless_reset();
    // As the program does: a printer whose reader went away is an error of the write.
    ignore_write_signals();
    select_display();
    install_document_kind(kind_diet, diet_document_row, nullptr);
    install_document_kind(kind_menu, menu_document_row, &test_work().menu);
    install_document_kind(kind_recipe, recipe_document_row, &test_work().recipe);
    documents_reset();
    for (int16_t kind = 0; kind < document_kinds; ++kind) reset_document(kind);
    test_work() = DayWork{};
    reports_reset();
    unsetenv("KORVALE_LPT1");
    unsetenv("KORVALE_LPT2");
    make_work_dir();
}

void ReportsTest::TearDown() {
    scenario_stop();
    reports_reset();
}

void load_fixture_diet() {
    reset_document(kind_diet);
    std::snprintf(documents[kind_diet].name, sizeof documents[kind_diet].name, "%s", "JANE");
    documents[kind_diet].loaded = 1;
    diet_basis.age = 30;
    diet_basis.sex = 'F';
    diet_basis.pregnant = 'N';
    diet_basis.lactating = 'Y';
    diet_basis.weight = 130;
    diet_basis.height = 64;
    diet_basis.activity = 'M';
    diet_basis.suggested_calories = 2300;
    diet_basis.input_calories = 1800;
    diet_plan.exchange_units[0][0] = 250;
    diet_plan.exchange_units[2][3] = 1234;
    diet_plan.exchange_units[6][0] = 250;
    diet_plan.exchange_units[6][3] = 1234;
    diet_plan.pfc_grams[0][0] = 2700;
    diet_plan.pfc_grams[6][0] = 2700;
    diet_plan.pfc_grams[6][2] = 25000;
}

std::string fixture_diet_report() {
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
