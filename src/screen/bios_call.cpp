// The BIOS call dispatcher and the services built on it: rectangle fills and the cursor.
#include "platform/pc.h"
#include "screen/video.h"

int16_t bios_call(int16_t service, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    if (service < 0x10 || service > 0x1B) return -1;
    Registers regs{ax, bx, cx, dx};
    // Service 0x1B is the timer's high word: it issues 0x1A and answers with CX.
    uint8_t number = static_cast<uint8_t>(service == 0x1B ? 0x1A : service);
    pc_interrupt(number, regs);
    uint16_t result = regs.ax;
    if (service == 0x10 && (ax >> 8) == 3) result = regs.dx;
    if (service == 0x1A) result = regs.dx;
    if (service == 0x1B) result = regs.cx;
    return static_cast<int16_t>(result);
}

void fill_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute) {
    bios_call(0x10, 0x0600, static_cast<uint16_t>((attribute & 0xFF) << 8),
              static_cast<uint16_t>(((top & 0xFF) << 8) | (left & 0xFF)),
              static_cast<uint16_t>(((bottom & 0xFF) << 8) | (right & 0xFF)));
}

void hide_cursor() { bios_call(0x10, 0x0100, 0, 0x3007, 0); }
void underline_cursor() { bios_call(0x10, 0x0100, 0, 0x0607, 0); }
void insert_cursor() { bios_call(0x10, 0x0100, 0, 0x0407, 0); }

void place_cursor(int16_t row, int16_t column) {
    bios_call(0x10, 0x0200, 0, 0, static_cast<uint16_t>(((row & 0xFF) << 8) | (column & 0xFF)));
}
