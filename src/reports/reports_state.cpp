// Printing as at program load.
#include "reports/reports_state.h"

#include "platform/printer.h"
#include "reports/print_text.h"

void reports_reset() {
    printer_port = 0;
    printer_reset();
}
