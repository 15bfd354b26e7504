// Finding a record by its name in the slots of RecordNames.
#include "fooditems/food_extras_names.h"

#include <cstring>

namespace {

// FNV-1a over the name's characters.
uint32_t name_hash(const char* key, int length) {
    uint32_t hash = 2166136261u;
    for (int at = 0; at < length; ++at) {
        hash ^= static_cast<unsigned char>(key[at]);
        hash *= 16777619u;
    }
    return hash;
}

// The slot holding `key`, or the empty slot where it would go.
size_t slot_of(const RecordNames& names, const char* key, int length) {
    // Needs a power-of-two slot count, so that the mask wraps an index: with 16 slots the mask is
    // 15 and slot 15 is followed by slot 0.
    const size_t mask = names.slots.size() - 1;
    // Ends even for a name not held, because the build leaves at least half of the slots empty.
    for (size_t at = name_hash(key, length) & mask;; at = (at + 1) & mask) {
        const NamedRecord& slot = names.slots[at];
        if (slot.record == record_names_empty) return at;
        if (slot.length == length && std::memcmp(slot.name, key, static_cast<size_t>(length)) == 0) return at;
    }
}

}  // namespace

int record_names_key(const char* name, size_t length, char key[item_name_length]) {
    size_t end = strnlen(name, length);
    while (end > 0 && name[end - 1] == ' ') --end;
    // Tested after the blanks are dropped, so 19 characters followed by blanks still fit `key`.
    if (end > static_cast<size_t>(item_name_length)) return -1;
    for (size_t at = 0; at < end; ++at) {
        const char c = name[at];
        key[at] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return static_cast<int>(end);
}

void record_names_build(const char* records, size_t count, RecordNames& names) {
    // Doubling from 16 keeps the size a power of two: 3000 records need 6000 slots and get 8192.
    size_t size = 16;
    while (size < count * 2) size *= 2;
    names.slots.assign(size, NamedRecord{{}, 0, record_names_empty});
    for (size_t record = 0; record < count; ++record) {
        char key[item_name_length];
        // Never -1 here, since at most item_name_length characters are looked at; a blank name
        // gives length 0 and is held like the others.
        const int length = record_names_key(records + record * item_line_length, item_name_length, key);
        NamedRecord& slot = names.slots[slot_of(names, key, length)];
        if (slot.record != record_names_empty) continue;  // a later record of a name already held
        std::memcpy(slot.name, key, static_cast<size_t>(length));
        slot.length = static_cast<uint8_t>(length);
        slot.record = static_cast<uint32_t>(record);
    }
}

int64_t record_names_find(const RecordNames& names, const char* name, size_t length) {
    // Before the first build there are no slots, and the mask in slot_of would wrap round to the
    // largest size_t.
    if (names.slots.empty()) return -1;
    char key[item_name_length];
    const int key_length = record_names_key(name, length, key);
    if (key_length < 0) return -1;
    const NamedRecord& slot = names.slots[slot_of(names, key, key_length)];
    return slot.record == record_names_empty ? -1 : static_cast<int64_t>(slot.record);
}
