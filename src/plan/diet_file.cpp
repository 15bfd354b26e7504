// The 182 bytes of a diet file: the basis field by field, then the plan's two tables, little-endian.
#include "plan/diet_file.h"

#include "plan/diet.h"

namespace {

// Walks the diet field by field in file order, either putting each into bytes or taking it from them.
struct DietBytes {
    // A non-null `out` selects writing; otherwise bytes come from `in`, and only then does `count`
    // limit them.
    uint8_t* out;
    const uint8_t* in;
    int count;
    int offset;
};

void diet_bytes_value(DietBytes& bytes, void* value, int size) {
    // The field's present value is loaded first in both directions: writing needs it, and reading
    // keeps those of its bytes the input does not reach. Only sizes 1, 2 and 4 are handled.
    uint32_t number = 0;
    if (size == 1) number = *static_cast<uint8_t*>(value);
    if (size == 2) number = *static_cast<uint16_t*>(value);
    if (size == 4) number = *static_cast<uint32_t*>(value);
    for (int i = 0; i < size; ++i) {
        int at = bytes.offset + i;
        if (bytes.out) {
            // Low byte first whatever the machine's own order: 300 (0x012C) goes out as 0x2C,
            // 0x01.
            bytes.out[at] = static_cast<uint8_t>(number >> (8 * i));
        } else if (at < bytes.count) {
            // Replaces just one byte of the number: if input ends after the low byte 0x78, a field
            // holding 0x1234 becomes 0x1278.
            number = (number & ~(0xFFu << (8 * i))) | (static_cast<uint32_t>(bytes.in[at]) << (8 * i));
        }
    }
    if (!bytes.out) {
        if (size == 1) *static_cast<uint8_t*>(value) = static_cast<uint8_t>(number);
        if (size == 2) *static_cast<uint16_t*>(value) = static_cast<uint16_t>(number);
        if (size == 4) *static_cast<uint32_t*>(value) = number;
    }
    bytes.offset += size;
}

void diet_bytes_walk(DietBytes& bytes, Diet& diet) {
    DietBasis& diet_basis = diet.basis;
    DietPlan& diet_plan = diet.plan;
    diet_bytes_value(bytes, &diet_basis.age, 2);
    diet_bytes_value(bytes, &diet_basis.sex, 1);
    diet_bytes_value(bytes, &diet_basis.pregnant, 1);
    diet_bytes_value(bytes, &diet_basis.lactating, 1);
    diet_bytes_value(bytes, &diet_basis.weight, 2);
    diet_bytes_value(bytes, &diet_basis.height, 2);
    diet_bytes_value(bytes, &diet_basis.activity, 1);
    diet_bytes_value(bytes, &diet_basis.suggested_calories, 2);
    diet_bytes_value(bytes, &diet_basis.input_calories, 2);
    for (auto& row : diet_plan.exchange_units)
        for (auto& units : row) diet_bytes_value(bytes, &units, 2);
    for (auto& row : diet_plan.pfc_grams)
        for (auto& grams : row) diet_bytes_value(bytes, &grams, 4);
}

}  // namespace

void diet_to_bytes(const Diet& diet, uint8_t bytes[diet_file_bytes]) {
    // The walk reads the fields of a copy; the diet itself is not touched.
    Diet fields = diet;
    DietBytes walk{bytes, nullptr, diet_file_bytes, 0};
    diet_bytes_walk(walk, fields);
}

void diet_from_bytes(Diet& diet, const uint8_t* bytes, int count) {
    DietBytes walk{nullptr, bytes, count < 0 ? 0 : count, 0};
    diet_bytes_walk(walk, diet);
}
