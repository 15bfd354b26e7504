// Lookups in a food item table or item index of any bytes: a food found is always a record whose name
// begins with the name looked up, and a name read is always within its 19 characters.
#include <cstring>
#include <string>
#include <vector>

#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_reset.h"
#include "fuzz_support.h"
#include "soak/data_file_checks.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "shell/program_state.h"

namespace {

void look_up(const std::string& name) {
    int16_t position = index_lookup(name.c_str());
    fuzz_check(position >= -1 && position <= index_count, "a lookup beyond the index");
    if (position >= 0 && find_item(name.c_str(), position) == 0) {
        size_t length = name.size() < 19 ? name.size() : 19;
        fuzz_check(item_text_equal(current_item.name, name.c_str(), static_cast<int>(length)),
                   "a food found under another name");
    }
    char shown[20];
    read_item_name(shown, position);
    fuzz_check(std::strlen(shown) < sizeof shown, "a name beyond its field");
}

}  // namespace

// The input: a first byte choosing what it replaces (0 items.asc, 1 itemsptr.dat, 2 both: the next two
// bytes give the index's size), then the bytes; its last eight bytes are looked up as a name too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz_work_dir();
    static const FileBytes table = fuzz_read("items.asc");
    static const FileBytes index = fuzz_read("itemsptr.dat");
    headless_reset();
    pc_record_port_writes(false);
    korvale_reset();
    int mode = data[0] % 3;
    const uint8_t* bytes = data + 1;
    size_t count = size - 1;
    if (mode == 0) {
        fuzz_write("items.asc", bytes, count);
        fuzz_write("itemsptr.dat", index.data(), index.size());
    } else if (mode == 1) {
        fuzz_write("items.asc", table.data(), table.size());
        fuzz_write("itemsptr.dat", bytes, count);
    } else {
        if (count < 2) return 0;
        size_t index_size = static_cast<size_t>(bytes[0] | (bytes[1] << 8));
        bytes += 2;
        count -= 2;
        if (index_size > count) index_size = count;
        fuzz_write("itemsptr.dat", bytes, index_size);
        fuzz_write("items.asc", bytes + index_size, count - index_size);
    }
    item_tables_reset();
    if (open_item_file() != 0) return 0;
    for (const char* name : {"a", "Ch", "MILK", "Apple", "Bread", "~~~~", "zzzz", " "}) look_up(name);
    std::string tail;
    for (size_t at = count > 8 ? count - 8 : 0; at < count; ++at)
        if (bytes[at] != 0) tail += static_cast<char>(bytes[at]);
    if (!tail.empty()) look_up(tail);
    close_item_file();
    return 0;
}
