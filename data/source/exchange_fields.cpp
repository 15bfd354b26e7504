// Prints the six exchange-unit fields of each food read from standard input, for the table tool.
//
// Each input line holds protein, fat and carbohydrate in hundredths, as the food record's fields
// read back, then the primary group code. Each output line holds the milk, vegetable, fruit, bread, meat
// and fat fields, 4 characters each, counted under the exchange values the program has always used.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "nutrition/exchange_units.h"

int main() {
    int64_t protein = 0;
    int64_t fat = 0;
    int64_t carbohydrate = 0;
    char code[3] = {0, 0, 0};
    while (std::scanf("%" SCNd64 " %" SCNd64 " %" SCNd64 " %2s", &protein, &fat, &carbohydrate, code) == 4) {
        ExchangeUnitWork work{static_cast<float>(protein) / 100.0f, static_cast<float>(fat) / 100.0f,
                              static_cast<float>(carbohydrate) / 100.0f};
        float results[exchange_unit_groups];
        if (!exchange_units_from_values(exchange_values_original, work, code, results)) {
            std::fprintf(stderr, "no exchange group is called %s\n", code);
            return 1;
        }
        for (float result : results) {
            char field[exchange_unit_field_width + 1];
            format_exchange_unit(result, field);
            std::fputs(field, stdout);
        }
        std::fputc('\n', stdout);
    }
    return 0;
}
