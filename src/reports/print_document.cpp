// print_document: the print box with its port toggle, the status check before starting, and the report.
#include "reports/print_document.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "choices/main_choice.h"
#include "fooditems/food_extras.h"
#include "fooditems/food_table.h"
#include "fooditems/item_file.h"
#include "nutrition/exchange_values.h"
#include "plan/menu_lines.h"
#include "plan/practice_file.h"
#include "documents/documents.h"
#include "platform/printer.h"
#include "reports/diet_report.h"
#include "reports/handouts.h"
#include "reports/shopping_handout.h"
#include "reports/menu_report.h"
#include "reports/print_box.h"
#include "reports/print_text.h"
#include "reports/recipe_report.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/keys.h"

namespace {

int16_t print_report_of(DayWork& work, DocumentKind kind) {
    switch (kind) {
    case kind_diet:
        return print_diet_report(work.diet);
    case kind_menu:
        return print_menu_report(work.menu);
    default:
        return print_recipe_report(work.recipe);
    }
}

// The practice's lines for the heading, read again for each handout: a damaged file is said and nothing
// of it printed. True when the message line was used for it.
bool read_practice(DayWork& work) {
    char message[practice_message_size];
    if (practice_file_read(practice_file_name, work.practice, message, sizeof message) == 0) return false;
    show_lasting_message(message, "");
    return true;
}

// The files written beside the handout: the message line names them, or the one that could not be written.
void say_written(const char* what, bool practice_said, const char* page, int16_t page_result, const char* csv,
                 int16_t csv_result) {
    if (practice_said) return;
    if (page_result != 0) return show_lasting_message("Can't write ", page);
    if (csv[0] && csv_result != 0) return show_lasting_message("Can't write ", csv);
    char both[48];
    std::snprintf(both, sizeof both, csv[0] ? "%s and %s" : "%s", page, csv);
    show_lasting_message(what, both);
}

// The handout goes to the printer and, whatever the printer does, to its page (and for a menu its
// spreadsheet); the message line names them.
int16_t print_handout_of(DayWork& work, DocumentKind kind) {
    const ExchangeValues& values = work.exchange_values.values;
    const bool practice_said = read_practice(work);
    char page[32];
    char csv[32] = {};
    PortionList portions;
    if (kind == kind_diet) diet_portion_list(work, values, portions);
    const int16_t page_result =
        write_handout_page(work, kind, values, page, sizeof page, kind == kind_diet ? &portions : nullptr);
    int16_t csv_result = 0;
    if (kind == kind_menu) {
        // The menu on screen alone, whatever days a shopping list covers.
        std::vector<MenuLines> menu(1);
        menu_lines_from_meals(work.menu.meals, documents[kind_menu].name, menu[0]);
        csv_result = write_menus_csv(menu.data(), 1, documents[kind_menu].name, csv, sizeof csv);
    }
    say_written("Handout page written to ", practice_said, page, page_result, csv, csv_result);
    switch (kind) {
    case kind_diet:
        return print_diet_handout(work, values, &portions);
    case kind_menu:
        return print_menu_handout(work, values);
    default:
        return print_recipe_handout(work);
    }
}

// The shopping list of the menus given: printed, written as NAME-shop.html, and the
// menus' spreadsheet NAME.csv beside it.
int16_t print_shopping_of(DayWork& work, const MenuLines* menus, int count) {
    const bool practice_said = read_practice(work);
    ShoppingList list;
    gather_shopping_list(menus, count, list);
    const char* name = documents[kind_menu].name;
    char page[32];
    char csv[32];
    const int16_t page_result = write_shopping_page(work, list, name, page, sizeof page);
    const int16_t csv_result = write_menus_csv(menus, count, name, csv, sizeof csv);
    say_written("Shopping list written to ", practice_said, page, page_result, csv, csv_result);
    return print_shopping_list(work, list, name);
}

int16_t print_chosen(DayWork& work, DocumentKind kind, PrintChoice choice) {
    if (choice == PrintChoice::report) return print_report_of(work, kind);
    if (choice == PrintChoice::handout) return print_handout_of(work, kind);
    const std::vector<MenuLines> menus = shopping_menus(work);
    return print_shopping_of(work, menus.data(), static_cast<int>(menus.size()));
}

// A print looks up its foods in items.asc and itemsext.asc as they are now: an items.asc held open is looked
// at again, and both files once for all the foods of the print.
int16_t print_choice(DayWork& work, DocumentKind kind, PrintChoice choice) {
    if (item_file) item_file_check_image(food_table);
    food_extras_hold(food_table);
    const int16_t result = print_chosen(work, kind, choice);
    food_extras_let_go(food_table);
    return result;
}

PrintChoice next_choice(PrintChoice choice, DocumentKind kind) {
    if (choice == PrintChoice::report) return PrintChoice::handout;
    if (choice == PrintChoice::handout && kind == kind_menu) return PrintChoice::shopping_list;
    return PrintChoice::report;
}

// The client's name as typed into the box's row 9, kept in the day's work however the field ends.
struct ClientNameField {
    DayWork& work;
    char text[print_client_width + 1];
};

void apply_client_name(void* owner) {
    ClientNameField& field = *static_cast<ClientNameField*>(owner);
    size_t length = std::strlen(field.text);
    while (length > 0 && field.text[length - 1] == ' ') field.text[--length] = 0;
    std::snprintf(field.work.client_name, sizeof field.work.client_name, "%s", field.text);
    field.work.client_name_asked = true;
}

// Asks the client's name, offering the one kept; false when ESC left it as it was.
bool ask_client_name(DayWork& work) {
    ClientNameField field{work, {}};
    std::memcpy(field.text, work.client_name, print_client_width);
    field.text[print_client_width] = 0;
    show_client_name_prompt();
    underline_cursor();
    const int key = edit_field({print_client_row, print_client_column, print_client_width}, field.text,
                               FieldType::item_name, {apply_client_name, &field});
    hide_cursor();
    clear_print_prompt();
    if (key == key_escape) return false;
    apply_client_name(&field);
    return true;
}

// Runs the box until the report is printed or the user leaves.
void print_box_loop(DayWork& work, DocumentKind kind) {
    printer_port = 0;
    PrintChoice choice = PrintChoice::report;
    for (;;) {
        draw_print_box(documents[kind].kind_name, documents[kind].name, printer_port, choice, work.client_name);
        for (;;) {
            int key = read_key();
            clear_print_prompt();
            if (key == key_escape) return;
            if (key == key_f6) {
                printer_port = static_cast<int16_t>(printer_port ^ 1);
                break;
            }
            if (key == key_f7) {
                choice = next_choice(choice, kind);
                break;
            }
            if (choice != PrintChoice::report && (key == key_f8 || !work.client_name_asked)) {
                // Asked at the first handout of the run; F8 offers the name again.
                if (!ask_client_name(work) || key == key_f8) break;
            }
            if (printer_status() & printer_trouble) {
                show_not_ready_prompt();
                continue;
            }
            if (print_choice(work, kind, choice) == 0) {
                finish_report();
            } else {
                printer_drop_report(static_cast<uint16_t>(printer_port));
            }
            return;
        }
    }
}

}  // namespace

ScreenEnd print_document(DayWork& work) {
    uint8_t saved[rect_bytes(print_area)];
    save_rect(print_area, saved);
    hide_cursor();
    if (!is_document_kind(work.active_document)) {
        draw_no_document_box();
        read_key();
    } else {
        print_box_loop(work, work.active_document);
    }
    // A port opened only to read its status is closed again.
    for (uint16_t port = 0; port < printer_ports; ++port) printer_drop_report(port);
    restore_rect(print_area, saved);
    return switch_to_or_back(choice_of_document(work.active_document));
}
