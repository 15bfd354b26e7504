// Tests the bytes of a diet file: the layout of every field and the round trip of all 182 bytes.
#include "plan/diet_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plan/diet_basis.h"
#include "plan/diet_plan.h"
#include "support/day_work_fixture.h"

namespace {

// Pins the on-disk layout of a diet through its two conversions, diet_to_bytes and
// diet_from_bytes, which work on the shared test_work().diet. The first test writes known values
// and looks at their offsets, the second sends arbitrary bytes in and out again, and the third
// reads files that end early. A change of field order or width that passes the round trip still
// fails the offsets.
TEST(DietFile, FieldsAtTheirOffsetsLittleEndian) {
    test_work().diet.basis = DietBasis{0x0102, 'F', 'Y', 'N', 0x0304, 0x0506, 'M', -962, 0x0708};
    test_work().diet.plan = DietPlan{};
    test_work().diet.plan.exchange_units[0][0] = 0x1112;
    test_work().diet.plan.exchange_units[6][5] = 0xFFFE;
    test_work().diet.plan.pfc_grams[0][0] = 0x21222324;
    test_work().diet.plan.pfc_grams[6][2] = -2;
    uint8_t bytes[diet_file_bytes];
    diet_to_bytes(test_work().diet, bytes);
    // Fields are packed without alignment gaps, so weight sits at odd offset 5. The units start at
    // 14 and take 7 x 6 x 2 = 84 bytes, the grams start at 98 and take 7 x 3 x 4 = 84, which ends
    // at 182. The bytes 3E FC are -962, or 0xFC3E, low byte first.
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
    // 37 is odd, so the 182 bytes all differ modulo 256 and a swapped or dropped byte shows.
    for (int i = 0; i < diet_file_bytes; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    diet_from_bytes(test_work().diet, bytes, diet_file_bytes);
    uint8_t again[diet_file_bytes];
    diet_to_bytes(test_work().diet, again);
    EXPECT_EQ(std::memcmp(bytes, again, diet_file_bytes), 0);
}

TEST(DietFile, AShortFileLeavesTheRestAsItWas) {
    test_work().diet.basis = DietBasis{};
    test_work().diet.plan = DietPlan{};
    test_work().diet.plan.pfc_grams[6][2] = 12345;
    uint8_t bytes[diet_file_bytes];
    std::memset(bytes, 0x41, sizeof bytes);
    diet_from_bytes(test_work().diet, bytes, 6);  // age, sex, pregnant, lactating and the low byte of weight
    EXPECT_EQ(test_work().diet.basis.age, 0x4141);
    EXPECT_EQ(test_work().diet.basis.lactating, 'A');
    // Only the low byte was in the file; the high byte keeps the 0 set above.
    EXPECT_EQ(test_work().diet.basis.weight, 0x0041);
    EXPECT_EQ(test_work().diet.basis.activity, 'L');
    EXPECT_EQ(test_work().diet.plan.pfc_grams[6][2], 12345);
    diet_from_bytes(test_work().diet, bytes, 0);
    EXPECT_EQ(test_work().diet.basis.activity, 'L');
}

}  // namespace
