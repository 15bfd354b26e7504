// The shopping list printed and as a page, and the spreadsheet of the menus.
#include "reports/shopping_handout.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "documents/documents.h"
#include "fooditems/food_extras.h"
#include "fooditems/food_table.h"
#include "plan/household_amounts.h"
#include "plan/nutrients.h"
#include "reports/fractions.h"
#include "reports/handout_lines.h"
#include "reports/handout_page.h"
#include "reports/handout_text_parts.h"
#include "reports/print_text.h"
#include "reports/report_line.h"
#include "reports/week_csv.h"

namespace {

// Turns menus into a shopping list, printed and as a page, and into a spreadsheet. shopping_menus
// chooses the menus and gather_shopping_list makes one list of them; print_shopping_list and
// write_shopping_page then walk that list in the same way, sharing the heading, the plain food
// names and the amount texts. Both start a new heading whenever the group changes, so the foods
// must arrive with those of a group together. write_menus_csv works from the menus themselves and
// has week_csv call nutrient_column for the added columns.
std::string plain_name_of(const MealEntry& food) {
    char name[sizeof food.name + 1];
    field_text(food.name, sizeof food.name, name, sizeof name);
    return food_plain_name(food_table, name);
}

// handout_heading fills the heading as for a menu handout, and the title is written afterwards so
// that it replaces the one of the menu. One menu is called by its name, several by their count, as
// in "Shopping list for 7 days".
HandoutHeading shopping_heading(const DayWork& work, const ShoppingList& list, const char* name) {
    HandoutHeading heading;
    handout_heading(kind_menu, work, heading);
    if (list.menus == 1)
        std::snprintf(heading.title, sizeof heading.title, "Shopping list for %s", name);
    else
        std::snprintf(heading.title, sizeof heading.title, "Shopping list for %d days", list.menus);
    return heading;
}

// Column `column` of a line's nutrients, its quantity's share of the food's values per measure.
void nutrient_column(const MealEntry& line, int column, char* text, size_t size) {
    // The name is a fixed-width field, so the copy has one byte more for the ending null. The food
    // is looked up again for each cell, since week_csv asks for one column at a time.
    char name[sizeof line.name + 1];
    field_text(line.name, sizeof line.name, name, sizeof name);
    const FoodNutrients per_measure = food_nutrients_of(food_extras_named(food_table, name));
    const NutrientSum sum = nutrient_line(per_measure, line.quantity);
    // A value the food lacks is said in words, as a number here would read as a real amount.
    if (sum.lines > 0 && sum.lacking[column] > 0) {
        std::snprintf(text, size, "unknown");
        return;
    }
    const int64_t tenths = nutrient_sum_tenths(sum, column);
    // With one decimal 123 tenths become "12.3"; otherwise they are rounded to the nearest whole,
    // 123 giving "12" and 125 giving "13".
    if (nutrient_info(column).decimals == 1)
        std::snprintf(text, size, "%lld.%lld", static_cast<long long>(tenths / 10), static_cast<long long>(tenths % 10));
    else
        std::snprintf(text, size, "%lld", static_cast<long long>((tenths + 5) / 10));
}

}  // namespace

std::vector<MenuLines> shopping_menus(const DayWork& work) {
    const char* open_name = documents[kind_menu].name;
    const WeekMarks& marks = work.week_marks;
    // The marks count only while the diet they were made for is the one loaded; under another diet
    // the menu on screen is used instead.
    const bool week_used = marks.used && !marks.menus.empty() && documents[kind_diet].loaded &&
                           std::strcmp(marks.diet, documents[kind_diet].name) == 0;
    if (!week_used) {
        std::vector<MenuLines> menus(1);
        menu_lines_from_meals(work.menu.meals, open_name, menus[0]);
        return menus;
    }
    // The days marked on the week screen; the menu open among them as it stands on screen.
    std::vector<MenuLines> menus;
    // A marked menu that cannot be read is passed over, so the result can hold fewer menus than
    // were marked, or none at all. The open menu is not read from its file, so changes not yet
    // saved are in the list.
    for (const std::string& name : marks.menus) {
        MenuLines menu;
        if (std::strcmp(name.c_str(), open_name) == 0)
            menu_lines_from_meals(work.menu.meals, open_name, menu);
        else if (menu_lines_read(name.c_str(), menu, nullptr) != 0)
            continue;
        menus.push_back(menu);
    }
    return menus;
}

void gather_shopping_list(const MenuLines* menus, int count, ShoppingList& list) {
    build_shopping_list_from_files(menus, count, list);
}

void shopping_amount_text(const ShoppingFood& food, char* text, size_t size) {
    char measure[sizeof food.food.measure + 1];
    field_text(food.food.measure, sizeof food.food.measure, measure, sizeof measure);
    // household_amount is given a 16-bit quantity, and 32767 hundredths, or 327.67 measures, is
    // the largest that fits. A larger one is rounded to whole measures: 40000 becomes (40000 + 50)
    // / 100, or 400.
    if (food.quantity <= 32767) {
        const HouseholdAmount said = household_amount(static_cast<int16_t>(food.quantity), FoodMeasure{measure, food.food.grams});
        std::snprintf(text, size, "%s", said.text);
        return;
    }
    std::snprintf(text, size, "%lld %s", static_cast<long long>((food.quantity + 50) / 100), measure);
}

// Stops at the first line that reports a nonzero result and passes print_given_up on, so nothing
// more is sent after the user leaves at a printer prompt.
int16_t print_shopping_list(const DayWork& work, const ShoppingList& list, const char* name) {
    handout_page_start();
    if (print_heading_of(shopping_heading(work, list, name))) return print_given_up;
    // No group is -1, as the group indexes shopping_group_names, so the first food always brings
    // up its heading.
    int16_t group = -1;
    for (const ShoppingFood& food : list.foods) {
        if (food.group != group) {
            group = food.group;
            // Checked before the heading is printed, so that a page break made here comes ahead of
            // the heading and not after it.
            if (handout_page_break_before(3)) return print_given_up;
            if (handout_line(shopping_group_names[group])) return print_given_up;
        }
        char amount[40];
        shopping_amount_text(food, amount, sizeof amount);
        std::string shown = plain_name_of(food.food);
        // line_add_left writes a text wider than its field whole, which would push the amount out
        // of its column. Cut to 44 in a field of 46, a name keeps at least two blanks before the
        // amount.
        if (shown.size() > 44) shown.resize(44);
        ReportLine line;
        line_start(line);
        line_add(line, "  [ ] ");
        line_add_left(line, shown.c_str(), 46);
        line_add(line, amount);
        if (handout_line(line.text)) return print_given_up;
    }
    if (list.foods.empty() && handout_line("No foods in these menus.")) return print_given_up;
    if (list.recipes_not_read > 0) {
        char text[96];
        std::snprintf(text, sizeof text, "%d recipe servings whose recipe could not be read are listed as servings.",
                      list.recipes_not_read);
        if (handout_line("") || print_wrapped(text, "", "")) return print_given_up;
    }
    return handout_line("");
}

int16_t write_shopping_page(const DayWork& work, const ShoppingList& list, const char* name, char* file_name,
                            size_t size) {
    // The file name is set before anything is written, so the caller can name the file even when
    // writing fails. A menu without a name gets a fixed one.
    std::snprintf(file_name, size, "%s-shop.html", name[0] ? name : "KORVALE");
    std::string file;
    page_head(file, shopping_heading(work, list, name));
    int16_t group = -1;
    for (const ShoppingFood& food : list.foods) {
        if (food.group != group) {
            // The table of the group before is closed here, except at the first group, when none
            // is open yet. The last one is closed after the loop; with an empty list the group is
            // still -1 and there is nothing to close.
            if (group >= 0) page_markup(file, "</table></div></section>\n");
            group = food.group;
            page_format(file, "<section class=\"shop\"><div><h2>%s</h2><table><tr><th>Food</th><th>Amount</th></tr>",
                        shopping_group_names[group]);
        }
        char amount[40];
        shopping_amount_text(food, amount, sizeof amount);
        page_markup(file, "<tr><td>");
        page_text(file, plain_name_of(food.food).c_str());
        page_markup(file, "</td><td>");
        page_text(file, amount);
        page_markup(file, "</td></tr>");
    }
    if (group >= 0) page_markup(file, "</table></div></section>\n");
    if (list.foods.empty()) page_markup(file, "<p>No foods in these menus.</p>\n");
    page_foot(file);
    return write_file_whole(file_name, file);
}

int16_t write_menus_csv(const MenuLines* menus, int count, const char* name, char* file_name, size_t size) {
    std::snprintf(file_name, size, "%s.csv", name[0] ? name : "KORVALE");
    // These strings own the characters that nutrient_headers points to, so they must stay alive
    // and unchanged until week_csv has returned.
    std::string headers[nutrient_count];
    const char* nutrient_headers[nutrient_count];
    for (int nutrient = 0; nutrient < nutrient_count; ++nutrient) {
        const NutrientInfo& info = nutrient_info(nutrient);
        headers[nutrient] = std::string(info.name) + " " + info.file_unit;
        nutrient_headers[nutrient] = headers[nutrient].c_str();
    }
    const CsvExtraColumns extra{nutrient_count, nutrient_headers, nutrient_column};
    return write_file_whole(file_name, week_csv(menus, count, &extra));
}
