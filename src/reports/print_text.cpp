// print_text: the report through the printer service, each byte until the printer takes it.
#include "reports/print_text.h"

#include <cstring>

#include "platform/printer.h"
#include "reports/print_box.h"
#include "screen/bios_call.h"
#include "screen/keys.h"

int16_t printer_port = 0;

namespace {

// The prompt of a status in trouble and the user's answer: false when the user gave up with ESC.
bool wait_for_printer(uint8_t status) {
    if (status & printer_out_of_paper && !(status & (printer_time_out | printer_io_error))) {
        show_out_of_paper_prompt();
    } else {
        show_not_ready_prompt();
    }
    int key = read_key();
    clear_print_prompt();
    return key != key_escape;
}

// Sends the bytes in turn, each until the printer takes it; false when the user gave up.
bool print_bytes(const char* bytes, size_t length) {
    size_t at = 0;
    while (at < length) {
        size_t sent = 0;
        const uint8_t status = printer_send_bytes(static_cast<uint16_t>(printer_port), bytes + at, length - at, sent);
        at += sent;
        if ((status & printer_trouble) && !wait_for_printer(status)) return false;
    }
    return true;
}

}  // namespace

uint8_t printer_status() {
    int16_t ax = bios_call(interrupt_printer, static_cast<uint16_t>(printer_read_status << 8), 0, 0,
                           static_cast<uint16_t>(printer_port));
    return static_cast<uint8_t>(static_cast<uint16_t>(ax) >> 8);
}

int16_t print_text(const char* text, int16_t line_end) {
    if (!print_bytes(text, std::strlen(text))) return print_given_up;
    // The line end is a part of the report like any other byte: one the printer did not take is not printed.
    if (line_end == 1 && !print_bytes("\r\n", 2)) return print_given_up;
    return 0;
}

int16_t finish_report() {
    for (;;) {
        uint8_t status = printer_end_report(static_cast<uint16_t>(printer_port));
        if (!(status & printer_trouble)) return 0;
        if (!wait_for_printer(status)) {
            printer_drop_report(static_cast<uint16_t>(printer_port));
            return print_given_up;
        }
    }
}
