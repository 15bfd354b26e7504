// The table's exchange units made again under other values: each food computed, the changed ones put.
#include "fooditems/table_rewrite.h"

#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_messages.h"
#include "fooditems/table_change.h"
#include "nutrition/exchange_units.h"

float item_number_value(const char* field, int width) {
    int at = 0;
    while (at < width && field[at] == ' ') ++at;
    // Either sign is stepped over, but only '-' sets the flag; a sign after the digits would end
    // the number instead.
    bool negative = false;
    if (at < width && (field[at] == '-' || field[at] == '+')) negative = field[at++] == '-';
    // The digits as one whole number and the count of those after the point: the same nearest value a
    // decimal conversion gives for texts this short.
    double digits = 0.0;
    // For "-12.50" digits reaches 1250 and scale 100, so the one division below gives 12.5 and the
    // sign is put on last. Without digits it is 0 / 1, so a blank field gives 0 with no case of
    // its own.
    double scale = 1.0;
    for (; at < width && field[at] >= '0' && field[at] <= '9'; ++at) digits = digits * 10.0 + (field[at] - '0');
    if (at < width && field[at] == '.')
        for (++at; at < width && field[at] >= '0' && field[at] <= '9'; ++at) {
            digits = digits * 10.0 + (field[at] - '0');
            scale *= 10.0;
        }
    float value = static_cast<float>(digits / scale);
    return negative ? -value : value;
}

bool record_units_under(const ExchangeValues& values, char* record) {
    ExchangeUnitWork work{item_number_value(record + item_column_protein, item_width_number),
                          item_number_value(record + item_column_fat, item_width_number),
                          item_number_value(record + item_column_carbohydrate, item_width_number)};
    // All the results are computed before the first field is written, which is what leaves the
    // record untouched on false.
    float results[exchange_unit_groups];
    if (!exchange_units_from_values(values, work, record + item_column_primary_eu, results)) return false;
    for (int group = 0; group < exchange_unit_groups; ++group) {
        // The buffer has one character more than the field; only the field's width is copied, so
        // that extra one never lands on the record's next column.
        char field[exchange_unit_field_width + 1];
        format_exchange_unit(results[group], field);
        std::memcpy(record + item_column_eu + 5 * group, field, exchange_unit_field_width);
    }
    return true;
}

namespace {

constexpr int32_t progress_every = 100;

}  // namespace

// The counts are filled as the loop goes, so after -1 they may be above 0 although nothing was
// committed. Once table_change_begin has succeeded, each way out passes through table_change_end.
int16_t table_rewrite_units(const ExchangeValues& values, const char* values_file, const char* values_text,
                            size_t size, RewriteProgress progress, RewriteCount* count) {
    *count = RewriteCount{0, 0, 0};
    TableChange change;
    if (table_change_begin(&change) != 0) return -1;
    int32_t records = change.table.records;
    for (int32_t record = 0; record < records; ++record) {
        if (progress.show && record % progress_every == 0) progress.show(record, records, progress.owner);
        uint16_t number = static_cast<uint16_t>(record);
        if (table_change_record_free(&change, number)) continue;
        ++count->foods;
        // The units are made in a copy, so the old text is still there to compare with and the
        // change gets new text only through table_change_put.
        char text[item_record_length];
        std::memcpy(text, change.bytes.data() + item_record_offset(number), item_record_length);
        if (!record_units_under(values, text)) {
            ++count->no_group;
            continue;
        }
        // A food whose units come out the same, character for character, is not put into the
        // change.
        if (std::memcmp(text, change.bytes.data() + item_record_offset(number), item_record_length) == 0) continue;
        ++count->changed;
        if (table_change_put(&change, number, text) != 0) {
            table_change_end(&change);
            return -1;
        }
    }
    // The values file is put even when no record changed, since the new values must be kept all
    // the same.
    if (table_change_put_file(&change, values_file, values_text, size) != 0) {
        item_report(item_message_record_not_written);
        table_change_end(&change);
        return -1;
    }
    if (progress.show) progress.show(records, records, progress.owner);
    int16_t committed = table_change_commit(&change);
    table_change_end(&change);
    return committed;
}
