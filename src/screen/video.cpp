// The display state and put_text, the one way every character reaches the screen.
#include "screen/video.h"

#include "platform/pc.h"
#include "screen/bios_call.h"

VideoState video_state{colour_text_segment, 1};

namespace {

constexpr int16_t row_bytes = screen_columns * 2;

// Stores one cell of the direct-mode buffer; a cell outside the 25 x 80 buffer is not stored,
// so a stray position can never write beyond the buffer.
void video_store_cell(int32_t offset, uint8_t character, uint8_t attribute) {
    uint8_t* buffer = pc_text_buffer(video_state.segment);
    if (buffer == nullptr || offset < 0 || offset + 1 >= text_buffer_bytes) return;
    buffer[offset] = character;
    buffer[offset + 1] = attribute;
}

int16_t put_text_direct(const uint8_t* text, int16_t row, int16_t column, int16_t vertical, uint8_t attribute,
                        int16_t last) {
    int32_t offset = (static_cast<int32_t>(row) * screen_columns + column) * 2;
    if (vertical == 0) {
        while (*text != 0 && column <= last) {
            video_store_cell(offset, *text++, attribute);
            offset += 2;
            ++column;
        }
        return column;
    }
    while (*text != 0 && row <= last) {
        video_store_cell(offset, *text++, attribute);
        offset += row_bytes;
        ++row;
    }
    return column;
}

// The BIOS way: the moving coordinate is held to `last` (a signed byte comparison, as the 8-bit
// registers compare), so characters past `last` pile up in the cell at `last`.
int16_t put_text_bios(const uint8_t* text, int16_t row, int16_t column, int16_t vertical, uint8_t attribute,
                      int16_t last) {
    int16_t& moving = vertical == 0 ? column : row;
    for (;;) {
        if (static_cast<int8_t>(moving & 0xFF) > static_cast<int8_t>(last & 0xFF)) moving = last;
        place_cursor(row, column);
        uint8_t character = *text++;
        if (character == 0) return moving;
        bios_call(interrupt_video, static_cast<uint16_t>(video_write_character << 8 | character), attribute, 1, 0);
        moving = static_cast<int16_t>(moving + 1);
    }
}

}  // namespace

int16_t put_text(const char* text, int16_t row, int16_t column, int16_t vertical, uint16_t attribute, int16_t last) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text);
    uint8_t attribute_byte = static_cast<uint8_t>(attribute & 0xFF);
    if (video_state.direct != 0) return put_text_direct(bytes, row, column, vertical, attribute_byte, last);
    return put_text_bios(bytes, row, column, vertical, attribute_byte, last);
}

void select_display() {
    video_state.segment = pc_bios_data_word(bios_crt_port_offset) == crt_port_mono ? mono_text_segment
                                                                              : colour_text_segment;
    video_state.direct = 1;
}

void toggle_direct_video() { video_state.direct = video_state.direct == 1 ? 0 : 1; }

void toggle_video_buffer() {
    video_state.segment = video_state.segment == mono_text_segment ? colour_text_segment : mono_text_segment;
}
