// items.asc read whole for a change, checked and written back in one piece.
#include "fooditems/item_table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_messages.h"
#include "platform/dos_files.h"

// Holds a table of 102-byte lines in memory, judges its form and hands out single records from the
// bytes. Reading and checking are separate steps: a table reported as opened may still be
// malformed until item_table_check has passed it. item_table_read closes its file before
// returning, while a successful open for a change keeps the file until item_table_close.
ItemTableFault item_table_check(const char* bytes, size_t size) {
    size_t records = size / item_line_length;
    for (size_t record = 0; record < records; ++record) {
        const char* end = bytes + record * item_line_length + item_record_length;
        if (end[0] != '\r' || end[1] != '\n') return {item_table_bad_line_end, static_cast<int32_t>(record)};
        // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
        // control bytes.
        for (const char* at = end - item_record_length; at < end - 1; ++at)
            if (static_cast<unsigned char>(*at) < 0x20 || *at == 0x7F)
                return {item_table_control_byte, static_cast<int32_t>(record)};
    }
    // Tested last, so a fault in an earlier whole record is the one returned. With 250 bytes, two
    // records pass, 46 bytes remain and the fault names record 2.
    if (size % item_line_length != 0) return {item_table_cut_short, static_cast<int32_t>(records)};
    return {item_table_whole, 0};
}

void item_table_fault_text(const ItemTableFault& fault, const char* name, char* text, size_t size) {
    if (fault.check == item_table_bad_line_end)
        std::snprintf(text, size, "%s: line %ld does not end in CR LF; nothing changed.", name,
                      static_cast<long>(fault.record) + 1);
    else if (fault.check == item_table_control_byte)
        std::snprintf(text, size, "%s: line %ld holds a control character; nothing changed.", name,
                      static_cast<long>(fault.record) + 1);
    else if (fault.record < 0)
        std::snprintf(text, size, "%s could not be read; nothing changed.", name);
    else
        std::snprintf(text, size, "%s: line %ld is cut short; nothing changed.", name,
                      static_cast<long>(fault.record) + 1);
}

namespace {

// Reads the whole of `file` into `bytes`; false on a read error or when it is no regular file (a
// directory opens, and tells a size that is none).
bool read_whole(FILE* file, std::vector<char>& bytes) {
    bytes.clear();
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    // The size is tested before the resize below, which bounds the memory taken. An empty file
    // passes and gives no bytes.
    if (static_cast<uint64_t>(status.st_size) > item_table_largest) return false;
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return false;
    bytes.resize(static_cast<size_t>(size));
    return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace

bool item_table_reported_whole(const std::vector<char>& bytes) {
    ItemTableFault fault = item_table_check(bytes.data(), bytes.size());
    if (fault.check == item_table_whole) return true;
    char text[100];
    item_table_fault_text(fault, item_file_name, text, sizeof text);
    item_report_text(text);
    return false;
}

ItemTableOpen item_table_read(const char* name, std::vector<char>& bytes, DiskStamp* stamp) {
    FILE* file = dos_open_data(name, "rb");
    if (!file) return errno == ENOENT ? item_table_not_found : item_table_not_read;
    // Stamped before reading, so bytes changed during the read are not kept under a later stamp.
    if (stamp) *stamp = file_stamp(fileno(file));
    bool read = read_whole(file, bytes);
    std::fclose(file);
    if (!read) bytes.clear();
    return read ? item_table_opened : item_table_not_read;
}

ItemTableOpen item_table_open(const char* name, ItemTableFile* table) {
    return item_table_open_known(name, table, {}, DiskStamp{});
}

ItemTableOpen item_table_open_known(const char* name, ItemTableFile* table, const std::vector<char>& known,
                                    const DiskStamp& known_stamp) {
    // Cleared first, so after a failed open item_table_close has nothing to close. A table still
    // open must be closed before this call, or its handle is lost.
    table->file = nullptr;
    table->bytes.clear();
    table->records = 0;
    table->stamp = DiskStamp{};
    FILE* file = dos_open_data(name, "r+b");
    if (!file) return item_table_not_found;
    // Write permission is a matter of the file's bits, not of who runs the program.
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        std::fclose(file);
        return item_table_read_only;
    }
    table->stamp = file_stamp(fileno(file));
    // On a match nothing is read, so `known` must be the bytes that belong to `known_stamp`. The
    // file position differs between the two paths, so a writer must seek first.
    if (file_stamps_equal(table->stamp, known_stamp)) {
        table->bytes = known;
    } else if (!read_whole(file, table->bytes)) {
        std::fclose(file);
        table->bytes.clear();
        return item_table_not_read;
    }
    table->file = file;
    table->records = static_cast<int32_t>(table->bytes.size() / item_line_length);
    return item_table_opened;
}

void item_table_close(ItemTableFile* table) {
    if (table->file) std::fclose(table->file);
    table->file = nullptr;
}

int item_table_record(const void* bytes, uint16_t record, char* text) {
    const std::vector<char>& table = *static_cast<const std::vector<char>*>(bytes);
    size_t offset = static_cast<size_t>(item_record_offset(record));
    // Only the record's 100 characters must be present; a last record lacking its line end is
    // still returned.
    if (offset + item_record_length > table.size()) {
        std::memset(text, 0, item_record_length + 1);
        return -1;
    }
    std::memcpy(text, table.data() + offset, item_record_length);
    text[item_record_length - 1] = '\0';
    text[item_record_length] = '\0';
    return 0;
}
