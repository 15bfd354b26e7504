// The byte layouts of the document files, one set of functions per kind.
#pragma once

#include <cstdint>

#include "platform/dos_files.h"

// No layout reads more than this from a file: a menu of 7 full columns is the largest.
constexpr int document_file_max_bytes = 8192;

struct DocumentLayout {
    // Writes the document; a failed write is remembered by the file.
    void (*write)(DosSafeFile* file);
    // Takes the first `count` bytes of a file into the document, which was reset before.
    void (*read)(const uint8_t* bytes, int count);
    // Refills what the file does not hold (the lines' food values) once the bytes are read; may be null.
    void (*rebuild)();
    // Runs after a successful save; -1 when it left a message that stands instead of "Saved...". May be null.
    int16_t (*after_save)();
};

// Indexed by DocumentKind; a kind whose layout is not built yet has a null write and read.
extern const DocumentLayout document_layouts[3];

void diet_layout_write(DosSafeFile* file);
void diet_layout_read(const uint8_t* bytes, int count);

void menu_layout_write(DosSafeFile* file);
void menu_layout_read(const uint8_t* bytes, int count);
void menu_layout_rebuild();
