// The BIOS call dispatcher and the services built on it: rectangle fills and the cursor.
#include "screen/bios_call.h"

#include "platform/pc.h"

namespace {

// bios_call issues software interrupts 0x10 to 0x1A, and service 0x1B: the timer's interrupt,
// answered with the tick count's high word.
constexpr int16_t first_service = interrupt_video;
constexpr int16_t timer_high_word_service = 0x1B;

// AX with a video function in AH.
uint16_t ax_of(uint8_t video_function) { return static_cast<uint16_t>(video_function << 8); }

void set_cursor_shape(uint16_t shape) { bios_call(interrupt_video, ax_of(video_set_cursor_shape), 0, shape, 0); }

}  // namespace

int16_t bios_call(int16_t service, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
    if (service < first_service || service > timer_high_word_service) return -1;
    Registers regs{ax, bx, cx, dx};
    uint8_t number = static_cast<uint8_t>(service == timer_high_word_service ? interrupt_timer : service);
    pc_interrupt(number, regs);
    uint16_t result = regs.ax;
    if (service == interrupt_video && (ax >> 8) == video_read_cursor) result = regs.dx;
    if (service == interrupt_timer) result = regs.dx;
    if (service == timer_high_word_service) result = regs.cx;
    return static_cast<int16_t>(result);
}

void fill_rect(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t attribute) {
    bios_call(interrupt_video, ax_of(video_scroll_up), static_cast<uint16_t>((attribute & 0xFF) << 8),
              static_cast<uint16_t>(((top & 0xFF) << 8) | (left & 0xFF)),
              static_cast<uint16_t>(((bottom & 0xFF) << 8) | (right & 0xFF)));
}

void hide_cursor() { set_cursor_shape(cursor_shape_hidden); }
void underline_cursor() { set_cursor_shape(cursor_shape_underline); }
void insert_cursor() { set_cursor_shape(cursor_shape_insert); }

void place_cursor(int16_t row, int16_t column) {
    bios_call(interrupt_video, ax_of(video_set_cursor_position), 0, 0,
              static_cast<uint16_t>(((row & 0xFF) << 8) | (column & 0xFF)));
}
