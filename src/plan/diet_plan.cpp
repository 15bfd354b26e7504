// The current diet's plan: its cells as they are shown, typed and totalled.
#include "plan/diet_plan.h"

#include <cstdio>
#include <cstring>

#include "fooditems/number_text.h"
#include "nutrition/exchange_groups.h"
#include "nutrition/pfc_display.h"
#include "plan/allocation_tables.h"

namespace {

constexpr int plan_cell_chars = 8;
// The largest figures a typed cell takes, in hundredths: 16 bits of exchange units, and grams that the
// cell's 8 characters show ("999999.9").
constexpr uint64_t plan_largest_units = 65535;
constexpr uint64_t plan_largest_grams = 99999990;

// The plan's products are taken in 32 bits; a result beyond them wraps as 32-bit arithmetic does.
int32_t wrap32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// Keeps the low 16 bits, so 65536 would become 0.
uint16_t units16(int32_t value) { return static_cast<uint16_t>(static_cast<uint32_t>(value)); }

}  // namespace

int32_t plan_cell_value(const DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column) {
    return form == DisplayForm::pfc_grams ? diet_plan.pfc_grams[row][column] : diet_plan.exchange_units[row][column];
}

void plan_cell_edit_text(const DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column, char* text) {
    char number[16];
    format_number(static_cast<uint32_t>(plan_cell_value(diet_plan, form, row, column)), number);
    // A figure too wide for the cell (only a foreign file holds one) keeps its leading characters.
    number[plan_cell_chars] = '\0';
    if (number[0] == ' ') number[0] = '\0';
    std::memcpy(text, number, std::strlen(number) + 1);
}

void plan_cell_text(const DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column, char* text) {
    char number[plan_cell_chars + 1];
    plan_cell_edit_text(diet_plan, form, row, column, number);
    std::snprintf(text, plan_cell_chars + 1, "%*s", plan_cell_chars, number);
}

bool store_plan_cell(DietPlan& diet_plan, DisplayForm form, int16_t row, int16_t column, const char* text) {
    // A figure beyond what the cell holds is held at its largest instead of wrapping into another one.
    const uint64_t largest = form == DisplayForm::pfc_grams ? plan_largest_grams : plan_largest_units;
    uint64_t whole = 0;
    const char* digit = text;
    while (*digit == ' ') ++digit;
    for (; *digit >= '0' && *digit <= '9' && whole <= largest; ++digit) whole = whole * 10 + static_cast<uint64_t>(*digit - '0');
    bool held = whole * 100 > largest;
    int32_t value = held ? static_cast<int32_t>(largest) : parse_number(text);
    if (!held && static_cast<uint64_t>(value) > largest) {
        held = true;
        value = static_cast<int32_t>(largest);
    }
    if (form == DisplayForm::pfc_grams)
        diet_plan.pfc_grams[row][column] = value;
    else
        diet_plan.exchange_units[row][column] = units16(value);
    return held;
}

void total_plan_column(DietPlan& diet_plan, DisplayForm form, int16_t column) {
    // A Total beyond what its cell holds is held at the cell's largest value, as a typed cell is.
    if (form == DisplayForm::pfc_grams) {
        int64_t sum = 0;
        for (int row = 0; row < plan_total_row; ++row) sum += diet_plan.pfc_grams[row][column];
        if (sum > static_cast<int64_t>(plan_largest_grams)) sum = static_cast<int64_t>(plan_largest_grams);
        diet_plan.pfc_grams[plan_total_row][column] = wrap32(sum);
    } else {
        uint32_t sum = 0;
        for (int row = 0; row < plan_total_row; ++row) sum += diet_plan.exchange_units[row][column];
        if (sum > plan_largest_units) sum = plan_largest_units;
        diet_plan.exchange_units[plan_total_row][column] = static_cast<uint16_t>(sum);
    }
}
