// print_text: the report byte by byte through the BIOS printer service, each byte until the printer takes it.
#include "reports/print_text.h"

#include "platform/printer.h"
#include "reports/print_box.h"
#include "screen/bios_call.h"
#include "screen/keys.h"

int16_t printer_port = 0;

namespace {

// Sends one byte; its status byte.
uint8_t send_to_printer(uint8_t byte) {
    int16_t ax = bios_call(interrupt_printer, static_cast<uint16_t>(printer_send << 8 | byte), 0, 0,
                           static_cast<uint16_t>(printer_port));
    return static_cast<uint8_t>(static_cast<uint16_t>(ax) >> 8);
}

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

// Sends one byte until the printer takes it; false when the user gave up.
bool print_byte(uint8_t byte) {
    for (;;) {
        uint8_t status = send_to_printer(byte);
        if (!(status & printer_trouble)) return true;
        if (!wait_for_printer(status)) return false;
    }
}

}  // namespace

uint8_t printer_status() {
    int16_t ax = bios_call(interrupt_printer, static_cast<uint16_t>(printer_read_status << 8), 0, 0,
                           static_cast<uint16_t>(printer_port));
    return static_cast<uint8_t>(static_cast<uint16_t>(ax) >> 8);
}

int16_t print_text(const char* text, int16_t line_end) {
    for (const char* byte = text; *byte; ++byte)
        if (!print_byte(static_cast<uint8_t>(*byte))) return print_given_up;
    // The line end is a part of the report like any other byte: one the printer did not take is not printed.
    if (line_end == 1 && (!print_byte('\r') || !print_byte('\n'))) return print_given_up;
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
