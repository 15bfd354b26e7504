// One record of items.asc read or written where it stands.
#include "fooditems/item_record.h"

#include <cstring>

#include <unistd.h>

#include "fooditems/food_item.h"
#include "fooditems/item_messages.h"
#include "fooditems/unsettled_change.h"

int read_item_record(FILE* file, uint16_t record, char* text) {
    text[0] = '\0';
    if (!file) return -1;
    // The disk holds every change of this program once it is settled.
    table_change_settle();
    // Read where it stands, past the stream's buffer: one call, and nothing buffered from before a change.
    ssize_t got = pread(fileno(file), text, item_record_length, item_record_offset(record));
    if (got != static_cast<ssize_t>(item_record_length)) {
        // Beyond the end of the file, or cut short: nothing of it is kept.
        std::memset(text, 0, item_record_length + 1);
        std::clearerr(file);
        return -1;
    }
    text[item_record_length - 1] = '\0';
    text[item_record_length] = '\0';
    return 0;
}

int write_item_record(FILE* file, uint16_t record, const char* text) {
    bool written = false;
    if (file && std::fseek(file, 0, SEEK_END) == 0) {
        long size = std::ftell(file);
        long offset = item_record_offset(record);
        // The size test keeps the table from growing: fseek beyond the end succeeds, and fwrite
        // there would lengthen the file. The flush brings a disk error out here, while it can
        // still be returned, instead of at a later close.
        written = size >= offset + item_record_length && std::fseek(file, offset, SEEK_SET) == 0 &&
                  std::fwrite(text, 1, item_record_length, file) == static_cast<size_t>(item_record_length) &&
                  std::fflush(file) == 0;
    }
    if (!written) {
        if (file) std::clearerr(file);
        item_report(item_message_record_not_written);
        return -1;
    }
    return 0;
}
