// Filling a page line's exchange-unit fields from its nutrients, with the question for a missing primary group.
#include "tables/item_exchange_units.h"

#include <cstring>

#include "nutrition/exchange_units.h"
#include "tables/item_dialogs.h"
#include "tables/item_page.h"

float item_field_value(const char* field, int width) {
    int at = 0;
    while (at < width && field[at] == ' ') ++at;
    bool negative = false;
    if (at < width && (field[at] == '-' || field[at] == '+')) negative = field[at++] == '-';
    // The digits as one whole number and the count of those after the point: the same nearest value a
    // decimal conversion gives for texts this short.
    double digits = 0.0;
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

void compute_exchange_units(ItemEditor& editor, int16_t line) {
    if (line < 0 || line >= editor.page_lines) return;
    ItemPageLine& item = editor.page[line];
    if (!item.units_source_changed) return;
    char* code = item.text + item_column_primary_eu;
    for (;;) {
        ExchangeUnitWork work{item_field_value(item.text + item_column_protein, item_width_number),
                              item_field_value(item.text + item_column_fat, item_width_number),
                              item_field_value(item.text + item_column_carbohydrate, item_width_number)};
        float results[exchange_unit_groups];
        if (exchange_units_from_values(exchange_values_original, work, code, results)) {
            for (int group = 0; group < exchange_unit_groups; ++group) {
                char field[exchange_unit_field_width + 1];
                format_exchange_unit(results[group], field);
                std::memcpy(item.text + item_column_eu + 5 * group, field, exchange_unit_field_width);
            }
            item.units_source_changed = false;
            return;
        }
        if (ask_primary_exchange_unit(code) != 0) return;
    }
}
