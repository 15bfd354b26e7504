// The BIOS printer service of interrupt 0x17 for LPT1 and LPT2, and where the printed bytes go on this machine.
//
// By default LPT1 is the file lpt1.prn and LPT2 the file lpt2.prn of the current directory; each report is
// appended to its port's file, as paper keeps coming out of a printer. KORVALE_LPT1 and KORVALE_LPT2 may
// name another file or a device instead, or, beginning with "|", a print command run through /bin/sh -c
// that receives each finished report on its standard input.
//
// The bytes sent are written in blocks: to a file when the report ends, to a device at each line end, and
// before the status is read; a block the port does not take whole is answered, at the byte that ended it,
// with its trouble, and what it did not take is written before the next byte.
//
// Nothing waits for a printer without end: a port is opened without waiting, a device or FIFO that takes
// no byte for KORVALE_PRINT_TIMEOUT seconds (30 unless set) answers time-out, and so does a print command
// that has not ended by then; the command is left to end on its own. A hang-up during such a wait is acted
// on at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/pc.h"

constexpr int printer_ports = 2;

// The functions of the service, in AH.
constexpr uint8_t printer_send = 0;
constexpr uint8_t printer_initialise = 1;
constexpr uint8_t printer_read_status = 2;

// Bits of the status byte, returned in AH.
constexpr uint8_t printer_time_out = 0x01;
constexpr uint8_t printer_io_error = 0x08;
constexpr uint8_t printer_selected = 0x10;
constexpr uint8_t printer_out_of_paper = 0x20;
constexpr uint8_t printer_not_busy = 0x80;
// What a ready printer answers.
constexpr uint8_t printer_ready = printer_not_busy | printer_selected;
// The bits that stop printing.
constexpr uint8_t printer_trouble = printer_time_out | printer_io_error | printer_out_of_paper;

// Interrupt 0x17: AH 0 sends the byte in AL, AH 1 initialises and AH 2 reads the status of the port in DX
// (0 LPT1, 1 LPT2). The status comes back in AH. A port that cannot be opened or written (a reader gone:
// EPIPE) answers time-out, a full disk or a file at its size limit out of paper; a byte is sent only when its
// status has no trouble bit.
void bios_printer_service(Registers& regs);

// Sends the `length` bytes of `bytes` to `port` (0 LPT1, 1 LPT2) as AH 0 would send each in turn, without a
// call of the service for each: stops at the first byte answered with a trouble bit, that byte not sent.
// `sent` counts the bytes sent before it; returns that byte's status, or printer_ready once all are sent.
uint8_t printer_send_bytes(uint16_t port, const char* bytes, size_t length, size_t& sent);

// Ends the report sent to `port` since its last end: a file port has it written and closed, a print
// command is run with it on its standard input. Returns printer_ready, or time-out when the report did not
// get through (the disk did not take it, or the command could not run, failed or outlasted the wait); the
// report is then kept, so that ending it again tries again, until it gets through or is dropped. A file
// whose close reports a late write error answers time-out until the report is dropped.
uint8_t printer_end_report(uint16_t port);

// Drops a report given up: what a print command has gathered is not run; a file or device keeps what it
// took, and the bytes it did not take are forgotten.
void printer_drop_report(uint16_t port);

// Closes both ports and forgets what they gathered, as at program load.
void printer_reset();
