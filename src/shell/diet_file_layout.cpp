// The diet file: the basis and the plan as 182 little-endian bytes.
#include "diet/diet_file.h"
#include "shell/document_layouts.h"

void diet_layout_write(DosSafeFile* file) {
    uint8_t bytes[diet_file_bytes];
    diet_to_bytes(bytes);
    dos_safe_write(file, bytes, sizeof bytes);
}

void diet_layout_read(const uint8_t* bytes, int count) {
    diet_from_bytes(bytes, count < diet_file_bytes ? count : diet_file_bytes);
}
