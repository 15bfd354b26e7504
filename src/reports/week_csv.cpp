// Writing menus' lines as rows of a spreadsheet.
#include "reports/week_csv.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "nutrition/exchange_groups.h"
#include "plan/line_list.h"
#include "platform/cp437.h"
#include "reports/handout_figures.h"
#include "reports/handout_page.h"

namespace {

// Builds a spreadsheet of menus in memory as comma-separated UTF-8 text with CR LF line ends.
// week_csv writes the header row and then goes through menus, meals and lines, handing each line
// with a name to line_row, which adds its fields through csv_field. The fields in line_row must
// keep the order of these headers, and the caller's extra columns follow them in both places.
// Quantities and sums are carried as hundredths until hundredths_text turns them into decimals.
const char fixed_headers[][15] = {"Menu", "Meal", "Food", "Quantity", "Measure", "Grams", "Calories",
                                     "Protein g", "Fat g", "Carbohydrate g", "Milk EU", "Vegetable EU",
                                     "Fruit EU", "Bread EU", "Meat EU", "Fat EU"};

// A field of `size` bytes from a file in UTF-8, control bytes as blanks, without its trailing blanks.
std::string field_utf8(const char* field, size_t size) {
    // A field filled to its last byte has no ending null, so the search stops at its size.
    size_t length = strnlen(field, size);
    std::string text;
    for (size_t at = 0; at < length; ++at) {
        unsigned char byte = static_cast<unsigned char>(field[at]);
        if (byte < 0x20 || byte == 0x7F) {
            text += ' ';
        } else if (byte < 0x80) {
            text += static_cast<char>(byte);
        } else {
            // Bytes from 0x80 up are code page 437 characters, which take two or three bytes in
            // UTF-8: 0x82 is é and becomes C3 A9.
            char utf8[4];
            text.append(utf8, utf8_encode(cp437_to_unicode[byte], utf8));
        }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Hundredths with at most two decimals and no trailing zero: "0.5", "12", "1.25".
void hundredths_text(int64_t hundredths, char* text, size_t size) {
    bool negative = hundredths < 0;
    // Negated as unsigned, since the lowest int64_t has no positive counterpart.
    uint64_t value = negative ? 0u - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
    // Two decimals are always written, so removing zeros stops at the point at the latest and
    // leaves those of the whole part: 1000 goes from "10.00" to "10." and then "10", and -150 from
    // "-1.50" to "-1.5".
    int length = std::snprintf(text, size, "%s%" PRIu64 ".%02u", negative ? "-" : "", value / 100,
                               static_cast<unsigned>(value % 100));
    while (length > 0 && text[length - 1] == '0') text[--length] = '\0';
    if (length > 0 && text[length - 1] == '.') text[--length] = '\0';
}

void number_field(std::string& row, int64_t hundredths) {
    char text[32];
    hundredths_text(hundredths, text, sizeof text);
    // Passed as a number, so the minus of a negative value is not taken for the start of a
    // formula.
    csv_field(row, text, false);
}

void line_row(std::string& bytes, const char* menu, int meal, const MealEntry& line, const CsvExtraColumns* extra) {
    std::string row;
    csv_field(row, field_utf8(menu, 9).c_str(), true);
    csv_field(row, handout_meal_names[meal], true);
    csv_field(row, field_utf8(line.name, sizeof line.name).c_str(), true);
    // A negative quantity counts as 0 here and in the weight. For 28 grams and a quantity of 150,
    // the weight is (28 * 150 + 50) / 100, or 42, times 100 again because number_field takes
    // hundredths.
    const int64_t quantity = line.quantity > 0 ? line.quantity : 0;
    number_field(row, quantity);
    csv_field(row, field_utf8(line.measure, sizeof line.measure).c_str(), true);
    // The line's weight in whole grams, to the nearest.
    number_field(row, (static_cast<int64_t>(line.grams) * quantity + 50) / 100 * 100);
    LineSums sums;
    clear_line_sums(sums);
    add_line_to_sums(line, sums);
    // The fraction is dropped, not rounded: 12375 hundredths are written as "123".
    number_field(row, sums.calories / 100 * 100);
    for (int part = 0; part < 3; ++part) number_field(row, sums.pfc_grams[part]);
    for (int group = 0; group < exchange_groups; ++group) number_field(row, sums.exchange_units[group]);
    // Has the same bounds as the header loop in week_csv, so names and values stay in step;
    // without extra columns nothing is added.
    for (int column = 0; extra && column < extra->count && column < csv_extra_columns_most; ++column) {
        // Cleared first, so a column whose function writes nothing becomes an empty cell.
        char text[64] = {};
        extra->value(line, column, text, sizeof text);
        csv_field(row, text, false);
    }
    bytes += row;
    bytes += "\r\n";
}

}  // namespace

void csv_field(std::string& row, const char* text, bool is_text) {
    if (!row.empty()) row += ',';
    // strchr also finds the ending null of its set, so an empty text would match without the last
    // test. A text such as "=1+2" gets an apostrophe in front and quotes around it, so that a
    // spreadsheet shows it rather than working it out.
    bool formula = is_text && std::strchr("=+-@\t\r", text[0]) != nullptr && text[0] != '\0';
    bool quoted = formula || std::strpbrk(text, ",\"\r\n") != nullptr;
    if (quoted) row += '"';
    if (formula) row += '\'';
    for (const char* at = text; *at; ++at) {
        // A quote inside a quoted field is doubled, so 5" tart is written as "5"" tart".
        if (*at == '"') row += '"';
        row += *at;
    }
    if (quoted) row += '"';
}

std::string week_csv(const MenuLines* menus, int count, const CsvExtraColumns* extra) {
    std::string bytes;
    std::string header;
    for (const char* name : fixed_headers) csv_field(header, name, true);
    for (int column = 0; extra && column < extra->count && column < csv_extra_columns_most; ++column)
        csv_field(header, extra->names[column], true);
    bytes += header + "\r\n";
    for (int at = 0; at < count; ++at) {
        const MenuLines& menu = menus[at];
        for (int meal = 0; meal < meals; ++meal) {
            int16_t last = menu_last_line(menu, meal) < 0 ? 0 : menu_last_line(menu, meal);
            if (last >= line_limit) last = line_limit - 1;
            for (int16_t line = 0; line <= last; ++line) {
                const MealEntry& entry = menu_line(menu, meal, line);
                if (!field_utf8(entry.name, sizeof entry.name).empty()) line_row(bytes, menu.name, meal, entry, extra);
            }
        }
    }
    return bytes;
}

int csv_file_write(const char* name, const std::string& bytes) {
    return write_file_whole(name, bytes);
}
