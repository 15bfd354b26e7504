// alloctab.pfc and alloctab.eu: every cell a fixed field of 8 bytes, row by row, then CR LF.
#include "plan/allocation_files.h"

#include <cstdio>
#include <cstring>

#include "documents/kept_documents.h"
#include "plan/allocation_tables.h"
#include "platform/dos_files.h"

namespace {

// The cells of one table in file order.
int allocation_cells(AllocationTables& allocation_tables, int pfc, char* cells[36]) {
    int count = 0;
    for (int meal = 0; meal < 6; ++meal) {
        if (pfc)
            for (auto& cell : allocation_tables.pfc[meal]) cells[count++] = cell;
        else
            for (auto& cell : allocation_tables.eu[meal]) cells[count++] = cell;
    }
    return count;
}

// 0, or -1 when the file is not there.
int allocation_read_file(AllocationTables& tables, const char* file_name, int pfc) {
    FILE* file = dos_open_data(file_name, "r+b");
    if (!file) return -1;
    char* cells[36];
    int count = allocation_cells(tables, pfc, cells);
    for (int index = 0; index < count; ++index) {
        char field[allocation_field_bytes];
        int got = 0;
        bool interrupted = false;
        while (got < allocation_field_bytes) {
            int byte = std::fgetc(file);
            if (byte == EOF || byte == '\r' || byte == '\n' || byte == '\0') {
                interrupted = true;
                break;
            }
            field[got++] = static_cast<char>(byte);
        }
        char* cell = cells[index];
        if (!interrupted) {
            // The eighth byte of a field is dropped: a cell comes back with at most 7 characters.
            std::memcpy(cell, field, allocation_field_bytes - 1);
            cell[allocation_field_bytes - 1] = '\0';
            continue;
        }
        // The bytes read before the interruption replace the start of the cell's text.
        size_t old_length = std::strlen(cell);
        std::memcpy(cell, field, static_cast<size_t>(got));
        if (old_length < static_cast<size_t>(got)) cell[got] = '\0';
        break;
    }
    std::fclose(file);
    return 0;
}

void allocation_write_cells(DosSafeFile* file, const void* tables, int pfc) {
    // The cells are only read here.
    AllocationTables& written = *static_cast<AllocationTables*>(const_cast<void*>(tables));
    char* cells[36];
    int count = allocation_cells(written, pfc, cells);
    for (int index = 0; index < count; ++index) {
        char field[allocation_field_bytes];
        const char* text = cells[index];
        size_t length = std::strlen(text);
        for (size_t at = 0; at < sizeof field; ++at) field[at] = at < length ? text[at] : ' ';
        dos_safe_write(file, field, sizeof field);
    }
    dos_safe_write(file, "\r\n", 2);
}

void allocation_write_pfc(DosSafeFile* file, const void* tables) { allocation_write_cells(file, tables, 1); }
void allocation_write_eu(DosSafeFile* file, const void* tables) { allocation_write_cells(file, tables, 0); }

int allocation_write_file(const AllocationTables& tables, const char* file_name,
                          void (*write)(DosSafeFile* file, const void* tables)) {
    DosSafeFile file;
    if (dos_safe_create(file_name, &file) != 0) return -1;
    write(&file, &tables);
    return dos_safe_commit(&file);
}

}  // namespace

const char* load_allocation_tables(Allocation& allocation) {
    // Edits that could not be saved are newer than the files: they stay in use until a save succeeds.
    if (allocation.edits_unsaved) return nullptr;
    const char* missing = nullptr;
    if (allocation_read_file(allocation.tables, allocation_pfc_file, 1) != 0) missing = allocation_pfc_file;
    if (allocation_read_file(allocation.tables, allocation_eu_file, 0) != 0) missing = allocation_eu_file;
    return missing;
}

const char* save_allocation_tables(Allocation& allocation) {
    bool pfc_saved = allocation_write_file(allocation.tables, allocation_pfc_file, allocation_write_pfc) == 0;
    bool eu_saved = allocation_write_file(allocation.tables, allocation_eu_file, allocation_write_eu) == 0;
    allocation.edits_unsaved = !pfc_saved || !eu_saved;
    if (!allocation.edits_unsaved) return nullptr;
    return pfc_saved ? allocation_eu_file : allocation_pfc_file;
}

void keep_allocation_tables(const Allocation& allocation) {
    if (!allocation.edits_unsaved) return;
    keep_file(allocation_pfc_file, allocation_write_pfc, &allocation.tables);
    keep_file(allocation_eu_file, allocation_write_eu, &allocation.tables);
}
