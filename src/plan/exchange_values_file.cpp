// Reads and writes exchval.txt, the exchange values of the working directory.
#include "plan/exchange_values_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Turns exchval.txt into exchange values and back, leaving the text format to
// parse_exchange_values and format_exchange_values. Reading ends in one of three sources, and a
// missing and a refused file both carry the original values, so a caller must check the source
// before using them. Saving goes through a DosSafeFile: created, written, then committed.
const char exchange_values_file[] = "exchval.txt";

namespace {

// A values file is a few hundred bytes; one far longer is no values file, whatever it holds.
constexpr size_t values_file_most = 4096;

ExchangeValuesRead refused_read(const char* reason) {
    ExchangeValuesRead read{};
    read.source = ExchangeValuesSource::refused;
    read.values = exchange_values_original;
    std::snprintf(read.message, sizeof read.message, "%s %s", exchange_values_file, reason);
    return read;
}

}  // namespace

ExchangeValuesRead read_exchange_values_file() {
    FILE* file = dos_open_data(exchange_values_file, "rb");
    if (file == nullptr) {
        // Only ENOENT means built-in values; another failure to open is a refusal, so an
        // unreadable file is not taken for a missing one.
        if (errno == ENOENT) {
            ExchangeValuesRead read{};
            read.source = ExchangeValuesSource::built_in;
            read.values = exchange_values_original;
            return read;
        }
        return refused_read("cannot be read");
    }
    static_assert(values_file_most < 65536, "the text is read on the stack");
    char text[values_file_most + 1];
    // The buffer is one byte over the limit: a read of 4097 bytes shows the file is too long,
    // while one of exactly 4096 still passes.
    size_t size = std::fread(text, 1, sizeof text, file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return refused_read("cannot be read");
    if (size > values_file_most) return refused_read("is too long for exchange values");

    ExchangeValuesParse parse = parse_exchange_values(text, size, exchange_values_file);
    ExchangeValuesRead read{};
    read.source = parse.ok ? ExchangeValuesSource::file : ExchangeValuesSource::refused;
    read.values = parse.ok ? parse.values : exchange_values_original;
    read.line = parse.line;
    std::memcpy(read.message, parse.message, sizeof read.message);
    return read;
}

int start_exchange_values_file(const ExchangeValues& values, DosSafeFile* file) {
    char text[exchange_values_text_size];
    size_t size = format_exchange_values(values, text);
    if (dos_safe_create(exchange_values_file, file) != 0) return -1;
    dos_safe_write(file, text, size);
    return 0;
}

int save_exchange_values_file(const ExchangeValues& values) {
    DosSafeFile file;
    if (start_exchange_values_file(values, &file) != 0) return -1;
    return dos_safe_commit(&file);
}
