// Printing and help as at program load.
#include "reports/reports_state.h"

#include <cstdlib>

#include "platform/printer.h"
#include "reports/help_text.h"
#include "reports/print_text.h"

void reports_reset() {
    printer_port = 0;
    printer_reset();
    help_line_allocator = std::malloc;
}
