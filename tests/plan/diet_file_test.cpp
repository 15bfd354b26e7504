// Tests the bytes of a diet file: the layout of every field and the round trip of all 182 bytes.
#include "plan/diet_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plan/diet_basis.h"
#include "plan/diet_plan.h"

namespace {

TEST(DietFile, FieldsAtTheirOffsetsLittleEndian) {
    // Each multi-byte value has bytes that differ, so a swapped order or a shifted field shows up.
    // -962 is 0xFC3E, stored as 3E FC.
    diet_basis = DietBasis{0x0102, 'F', 'Y', 'N', 0x0304, 0x0506, 'M', -962, 0x0708};
    clear_diet_plan();
    diet_plan.exchange_units[0][0] = 0x1112;
    diet_plan.exchange_units[6][5] = 0xFFFE;
    diet_plan.pfc_grams[0][0] = 0x21222324;
    diet_plan.pfc_grams[6][2] = -2;
    uint8_t bytes[diet_file_bytes];
    diet_to_bytes(bytes);
    // The basis takes 14 bytes. The 7 by 6 exchange units follow at 2 bytes each, so the last is
    // at 14 + 41 * 2 = 96. The 7 by 3 gram values start at 98 with 4 bytes each, so the last is at
    // 98 + 20 * 4 = 178 and the file ends at 182.
    const struct {
        int offset;
        std::vector<uint8_t> expected;
    } fields[] = {
        {0, {0x02, 0x01}}, {2, {'F'}}, {3, {'Y'}}, {4, {'N'}}, {5, {0x04, 0x03}}, {7, {0x06, 0x05}}, {9, {'M'}},
        {10, {0x3E, 0xFC}}, {12, {0x08, 0x07}}, {14, {0x12, 0x11}}, {96, {0xFE, 0xFF}},
        {98, {0x24, 0x23, 0x22, 0x21}}, {178, {0xFE, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& field : fields) {
        std::vector<uint8_t> got(bytes + field.offset, bytes + field.offset + field.expected.size());
        EXPECT_EQ(got, field.expected) << "offset " << field.offset;
    }
}

TEST(DietFile, AllBytesComeBack) {
    uint8_t bytes[diet_file_bytes];
    // 37 is odd, so no two of the 182 bytes are equal and a swapped pair cannot go unnoticed.
    for (int i = 0; i < diet_file_bytes; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    diet_from_bytes(bytes, diet_file_bytes);
    uint8_t again[diet_file_bytes];
    diet_to_bytes(again);
    EXPECT_EQ(std::memcmp(bytes, again, diet_file_bytes), 0);
}

TEST(DietFile, AShortFileLeavesTheRestAsItWas) {
    reset_diet_basis();
    clear_diet_plan();
    diet_plan.pfc_grams[6][2] = 12345;
    uint8_t bytes[diet_file_bytes];
    std::memset(bytes, 0x41, sizeof bytes);
    diet_from_bytes(bytes, 6);  // age, sex, pregnant, lactating and the low byte of weight
    EXPECT_EQ(diet_basis.age, 0x4141);
    EXPECT_EQ(diet_basis.lactating, 'A');
    // Only the low byte came from the file; the high byte is still the zero of the reset weight.
    EXPECT_EQ(diet_basis.weight, 0x0041);
    EXPECT_EQ(diet_basis.activity, 'L');
    EXPECT_EQ(diet_plan.pfc_grams[6][2], 12345);
    diet_from_bytes(bytes, 0);
    EXPECT_EQ(diet_basis.activity, 'L');
}

}  // namespace
