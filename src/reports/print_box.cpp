// The print box, the box saying there is nothing to print, and the printer prompts on the box's row 8.
#include "reports/print_box.h"

#include "screen/cp437_text.h"
#include "screen/video.h"

namespace {

// Draws the boxes of printing as full-width rows at fixed screen positions, then writes the
// changing values over them at fixed columns. The rows are drawn through box_row, which starts
// them at print_box_left, and both boxes share the same borders and empty row. The prompts
// overwrite row 8 of a box that is already up, so draw_print_box has to run first, and it alone
// brings back that row's own text.
const char* rule_top() { return cp437("╔═════════════════════════════════════════════════════════════╗"); }
const char* rule_bottom() { return cp437("╚═════════════════════════════════════════════════════════════╝"); }
const char* empty_row() { return cp437("║                                                             ║"); }

void box_row(const char* text, int16_t row) { put_text(text, row, print_box_left, 0, attribute_box, screen_last_column); }

}  // namespace

void draw_print_box(const char* kind_name, const char* document_name, int16_t port, PrintChoice choice,
                    const char* client_name) {
    // Indexed by the value of PrintChoice, so the names must stay in the order of its enumerators;
    // the longest takes 13 characters and the ending null.
    static constexpr char choice_names[3][14] = {"Report", "Handout", "Shopping list"};
    box_row(rule_top(), 3);
    box_row(cp437("║ Printing                                                    ║"), 4);
    int16_t after = put_text(kind_name, 4, 14, 0, attribute_box, screen_last_column);
    put_text(document_name, 4, static_cast<int16_t>(after + 1), 0, attribute_box, screen_last_column);
    box_row(empty_row(), 5);
    box_row(cp437("║   Printing on: LPT1           F6 - to toggle                ║"), 6);
    put_text(port == 0 ? "LPT1" : "LPT2", 6, 20, 0, attribute_box, screen_last_column);
    // Drawing the whole row again wipes the former choice, so "Report" written after "Shopping
    // list" leaves no tail behind.
    box_row(cp437("║   Printing:                   F7 - to toggle                ║"), 7);
    put_text(choice_names[static_cast<int>(choice)], 7, 20, 0, attribute_box, screen_last_column);
    box_row(cp437("║   Press Any Key when ready to start, or ESC to exit...      ║"), 8);
    // Row 9 is blanked first and then overwritten for a handout or shopping list, so going back to
    // the report with F7 removes the client's name.
    box_row(empty_row(), 9);
    if (choice != PrintChoice::report) {
        box_row(cp437("║   Client:                                  F8 - to change   ║"), print_client_row);
        put_text(client_name, print_client_row, print_client_column, 0, attribute_box,
                 print_client_column + print_client_width - 1);
    }
    box_row(rule_bottom(), 10);
}

void draw_no_document_box() {
    box_row(rule_top(), 3);
    box_row(empty_row(), 4);
    box_row(cp437("║   Must load a Diet, Menu, or Recipe to print first.         ║"), 5);
    box_row(empty_row(), 6);
    box_row(cp437("║   Press any key to continue...                              ║"), 7);
    box_row(empty_row(), 8);
    box_row(rule_bottom(), 9);
}

void show_not_ready_prompt() {
    box_row(cp437("║          Printer not ready, press Any Key when ready...     ║"), print_prompt_row);
}

void show_out_of_paper_prompt() {
    box_row(cp437("║          Printer out of paper, press Any Key when ready...  ║"), print_prompt_row);
}

void show_client_name_prompt() {
    box_row(cp437("║   Type the client's name for the handout, then ENTER...     ║"), print_prompt_row);
}

// Leaves the row blank rather than putting back the "Press Any Key" text.
void clear_print_prompt() { box_row(empty_row(), print_prompt_row); }
