// print_document: the print box with its port toggle, the status check before starting, and the report.
#include "reports/print_document.h"

#include "choices/main_choice.h"
#include "documents/documents.h"
#include "platform/printer.h"
#include "reports/diet_report.h"
#include "reports/handouts.h"
#include "reports/menu_report.h"
#include "reports/print_box.h"
#include "reports/print_text.h"
#include "reports/recipe_report.h"
#include "screen/bios_call.h"
#include "screen/box.h"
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

// The handout goes to the printer and, whatever the printer does, to its page; the message line names the page.
int16_t print_handout_of(DayWork& work, DocumentKind kind) {
    char page[32];
    if (write_handout_page(work, kind, page, sizeof page) == 0) {
        show_lasting_message("Handout page written to ", page);
    } else {
        show_lasting_message("Can't write ", page);
    }
    switch (kind) {
    case kind_diet:
        return print_diet_handout(work.diet);
    case kind_menu:
        return print_menu_handout(work.menu, work.diet);
    default:
        return print_recipe_handout(work.recipe);
    }
}

// Runs the box until the report is printed or the user leaves.
void print_box_loop(DayWork& work, DocumentKind kind) {
    printer_port = 0;
    bool handout = false;
    for (;;) {
        draw_print_box(documents[kind].kind_name, documents[kind].name, printer_port, handout);
        for (;;) {
            int key = read_key();
            clear_print_prompt();
            if (key == key_escape) return;
            if (key == key_f6) {
                printer_port = static_cast<int16_t>(printer_port ^ 1);
                break;
            }
            if (key == key_f7) {
                handout = !handout;
                break;
            }
            if (printer_status() & printer_trouble) {
                show_not_ready_prompt();
                continue;
            }
            if ((handout ? print_handout_of(work, kind) : print_report_of(work, kind)) == 0) {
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
