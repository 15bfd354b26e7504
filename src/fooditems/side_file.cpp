// The side file itemsext.asc: its lines checked and read against the table, and the rows a change writes.
#include "fooditems/side_file.h"

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"

namespace {

// Turns the side file's fixed-width lines into per-food values and back, one line for one table
// record in the same order. side_file_load reads the whole file and hands its bytes to
// side_file_read; side_row_read fetches a single row for a change, and side_row_for and
// side_row_added build the row to be written. These paths share side_row_valid as their test of a
// row, and fall back to unknown values rather than to part of a bad one. A row is tied to its food
// by the key it starts with, compared with the record's first bytes. No state is kept between
// calls.
constexpr char unknown_field[] = " unknown";

// A field of 8 characters: " unknown", or blanks then digits with one decimal (tenths) or none (whole).
bool read_field(const char* field, bool tenths, bool& known, int32_t& value) {
    known = false;
    value = 0;
    if (std::memcmp(field, unknown_field, side_value_width) == 0) return true;
    int at = 0;
    while (at < side_value_width && field[at] == ' ') ++at;
    int digits_end = tenths ? side_value_width - 2 : side_value_width;
    // At least one digit must stand before the point: "     0.5" is read, "      .5" and an
    // all-blank field are refused.
    if (at >= digits_end) return false;
    // Blanks are skipped just at the front, so a blank or a sign among the digits refuses the
    // field and a value read is never negative.
    for (int i = at; i < digits_end; ++i) {
        if (field[i] < '0' || field[i] > '9') return false;
        // Eight digits at most, 99999999, so 32 bits cannot overflow.
        value = value * 10 + (field[i] - '0');
    }
    if (tenths) {
        if (field[side_value_width - 2] != '.' || field[side_value_width - 1] < '0' || field[side_value_width - 1] > '9')
            return false;
        // "    12.5" has made 12 by now and becomes 125 tenths.
        value = value * 10 + (field[side_value_width - 1] - '0');
    }
    known = true;
    return true;
}

// Bytes from 0x80 up pass; the cast keeps them from comparing as negative where char is signed.
bool printable(const char* text, int length) {
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F) return false;
    return true;
}

SideFood unknown_food() {
    SideFood food;
    for (int i = 0; i < side_value_count; ++i) {
        food.known[i] = false;
        food.values[i] = 0;
    }
    return food;
}

// The blank plain name and every value unknown, after the key of `record_text`.
void blank_row(const char* record_text, char* row) {
    // The row gets neither a NUL nor CR LF; the key is copied as it stands, unchecked.
    std::memcpy(row, record_text, side_key_length);
    row[side_column_bar] = '|';
    std::memset(row + side_column_plain_name, ' ', side_plain_name_length);
    for (int i = 0; i < side_value_count; ++i)
        std::memcpy(row + side_column_values + i * side_value_width, unknown_field, side_value_width);
}

// A value into its 8 cells: blanks then the digits, with one decimal for tenths; unknown when it is not
// known or its digits do not fit.
void write_field(bool known, int32_t value, bool tenths, char* field) {
    char text[24];
    int length = -1;
    // 125 in tenths gives "12.5", set after four blanks; 10000000 gives "1000000.0", nine
    // characters, and is written as unknown. The whole part is printed even when it is 0, as
    // read_field requires a digit there.
    if (known && value >= 0)
        length = tenths ? std::snprintf(text, sizeof text, "%ld.%ld", static_cast<long>(value / 10), static_cast<long>(value % 10))
                        : std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    if (length <= 0 || length > side_value_width) {
        std::memcpy(field, unknown_field, side_value_width);
        return;
    }
    std::memset(field, ' ', side_value_width);
    std::memcpy(field + side_value_width - length, text, static_cast<size_t>(length));
}

}  // namespace

// Makes the part of a row after the bar, in the form side_row_added takes; a longer plain name is
// cut to its column, and no NUL is added.
void side_extension_of(const SideFood& food, char* extension) {
    std::memset(extension, ' ', side_plain_name_length);
    for (size_t i = 0; i < food.plain_name.size() && i < static_cast<size_t>(side_plain_name_length); ++i) {
        unsigned char c = static_cast<unsigned char>(food.plain_name[i]);
        // Narrower than printable: bytes from 0x80 up become blanks too.
        extension[i] = c >= 0x20 && c < 0x7F ? static_cast<char>(c) : ' ';
    }
    for (int i = 0; i < side_value_count; ++i)
        write_field(food.known[i], food.values[i], side_value_in_tenths(i),
                    extension + side_plain_name_length + i * side_value_width);
}

// Both reading and writing ask this, so moving a value between the two kinds changes the file
// format: a stored "      12" would be refused as tenths for want of its point.
bool side_value_in_tenths(int value) {
    return value == side_fibre || value == side_sugars || value == side_saturated_fat || value == side_iron;
}

// Looks at side_row_length characters and needs no NUL. The line ending and whether the key fits
// the table are left to the callers.
bool side_row_valid(const char* row) {
    if (row[side_column_bar] != '|' || !printable(row, side_row_length)) return false;
    for (int i = 0; i < side_value_count; ++i) {
        bool known;
        int32_t value;
        if (!read_field(row + side_column_values + i * side_value_width, side_value_in_tenths(i), known, value))
            return false;
    }
    return true;
}

// Whatever the state returned, foods has one entry for each whole record of the table, so it can
// be indexed by record number.
SideFileLoad side_file_read(const std::vector<char>& bytes, bool present, const std::vector<char>& table) {
    size_t records = table.size() / item_line_length;
    SideFileLoad load{present ? side_file_loaded : side_file_missing, 0, std::vector<SideFood>(records, unknown_food())};
    if (!present) return load;
    if (bytes.size() != records * side_line_length) {
        load.state = side_file_refused;
        // The first line that is not whole, or the first past the table's records.
        size_t whole = bytes.size() / side_line_length;
        load.line = static_cast<int32_t>(whole < records ? whole + 1 : records + 1);
        return load;
    }
    // All lines are checked before a value is taken from one, so a single bad line leaves every
    // food unknown.
    for (size_t record = 0; record < records; ++record) {
        const char* row = bytes.data() + record * side_line_length;
        if (!side_row_valid(row) || row[side_row_length] != '\r' || row[side_row_length + 1] != '\n') {
            load = SideFileLoad{side_file_refused, static_cast<int32_t>(record + 1),
                                std::vector<SideFood>(records, unknown_food())};
            return load;
        }
    }
    for (size_t record = 0; record < records; ++record) {
        const char* row = bytes.data() + record * side_line_length;
        // A line whose key is not its record's name says nothing of that food.
        if (std::memcmp(row, table.data() + item_record_offset(static_cast<uint16_t>(record)), side_key_length) != 0)
            continue;
        SideFood& food = load.foods[record];
        // The column's padding is trimmed from the end; blanks in front of the name stay.
        food.plain_name.assign(row + side_column_plain_name, side_plain_name_length);
        while (!food.plain_name.empty() && food.plain_name.back() == ' ') food.plain_name.pop_back();
        // The results can be ignored because side_row_valid has already accepted these same
        // fields.
        for (int i = 0; i < side_value_count; ++i)
            read_field(row + side_column_values + i * side_value_width, side_value_in_tenths(i), food.known[i],
                       food.values[i]);
    }
    return load;
}

SideFileLoad side_file_load(const std::vector<char>& table) {
    std::vector<char> bytes;
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the regular-file test
    // below then refuses it. A failed open of whatever cause counts as missing here, while
    // side_row_read tells ENOENT from the rest.
    int file = open(side_file_name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    bool present = file >= 0;
    if (present) {
        struct stat status;
        size_t largest = table.size() / item_line_length * side_line_length;
        bool regular = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
        // Larger than one line per record: refused by its size, never read.
        size_t size = regular ? static_cast<size_t>(status.st_size) : 0;
        if (!regular || size > largest) {
            close(file);
            SideFileLoad load = side_file_read({}, true, table);
            // For a table without records, zero bytes are the right size and side_file_read
            // reports the file loaded, so the refusal is set here. The line stays 0, which
            // side_file_fault_text words without a line number.
            if (table.empty()) load.state = side_file_refused;
            return load;
        }
        bytes.resize(size);
        // After a short or failed read the emptied bytes no longer match the table's size, so
        // side_file_read refuses them.
        if (pread(file, bytes.data(), size, 0) != static_cast<ssize_t>(size)) bytes.clear();
        close(file);
    }
    return side_file_read(bytes, present, table);
}

std::string side_file_fault_text(const SideFileLoad& load) {
    char text[100];
    if (load.line > 0)
        std::snprintf(text, sizeof text, "%s: line %ld is not a line of the side file; every value unknown.",
                      side_file_name, static_cast<long>(load.line));
    else
        std::snprintf(text, sizeof text, "%s is not one line per food; every value unknown.", side_file_name);
    return text;
}

SideFileState side_row_read(uint16_t record, int32_t table_records, char* row) {
    // Filled first, so that row holds blanks and unknown values on every return that is not
    // side_file_loaded. The literal must be at least side_key_length long, as blank_row copies
    // that many characters.
    blank_row("                    ", row);
    int file = open(side_file_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // With O_NOFOLLOW a symbolic link fails to open with an error other than ENOENT, and so is
    // refused rather than missing.
    if (file < 0) return errno == ENOENT ? side_file_missing : side_file_refused;
    struct stat status;
    char line[side_line_length];
    // The order matters: the size and record number are checked before the read, and the line is
    // examined once it has been read in full. Other lines are not looked at, and the key is not
    // compared with the table.
    bool ok = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
              static_cast<uint64_t>(status.st_size) == static_cast<uint64_t>(table_records) * side_line_length &&
              record < table_records &&
              pread(file, line, side_line_length, static_cast<off_t>(record) * side_line_length) == side_line_length &&
              side_row_valid(line) && line[side_row_length] == '\r' && line[side_row_length + 1] == '\n';
    close(file);
    if (!ok) return side_file_refused;
    std::memcpy(row, line, side_row_length);
    return side_file_loaded;
}

// Writes exactly side_value_width characters and no NUL: 125 in tenths gives "    12.5". Expects a
// value that fits the field, as read_field gives.
void side_value_field(bool known, int32_t value, bool tenths, char* field) {
    char text[24];
    if (!known)
        std::memcpy(text, unknown_field, side_value_width);
    else if (tenths)
        std::snprintf(text, sizeof text, "%6ld.%ld", static_cast<long>(value / 10), static_cast<long>(value % 10));
    else
        std::snprintf(text, sizeof text, "%8ld", static_cast<long>(value));
    std::memcpy(field, text, side_value_width);
}

// A renamed food keeps its plain name and values under the new key. old_row may be null, but must
// not share memory with row, which is overwritten before old_row is read.
void side_row_for(const char* record_text, const char* old_record, const char* old_row, char* row) {
    blank_row(record_text, row);
    // The old row is matched against the record before the change; one that carried another food's
    // key passes nothing on.
    if (old_row && side_row_valid(old_row) && std::memcmp(old_row, old_record, side_key_length) == 0)
        std::memcpy(row + side_column_plain_name, old_row + side_column_plain_name, side_extension_length);
}

void side_row_added(const char* record_text, const char* extension, char* row) {
    blank_row(record_text, row);
    if (!extension) return;
    char candidate[side_row_length];
    // Takes the key and the bar from the blank row, so the extension is judged as part of a
    // complete row.
    std::memcpy(candidate, row, side_column_plain_name);
    std::memcpy(candidate + side_column_plain_name, extension, side_extension_length);
    // All or nothing: one bad field in the extension leaves the plain name blank and every value
    // unknown.
    if (side_row_valid(candidate)) std::memcpy(row, candidate, side_row_length);
}
