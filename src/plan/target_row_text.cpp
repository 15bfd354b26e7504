// A targets file row read field by field, each refused with a reason a dietitian can act on.
#include "plan/target_row_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// In order: nutrient, stage, kind, amount, label, source.
constexpr int field_count = 6;
// Any one field may be nearly the whole line, so split_fields copies without a bounds check;
// target_row_parse must refuse longer lines before calling it.
constexpr size_t field_size = target_line_longest + 1;
constexpr int32_t amount_largest = 9999999;  // 999999.9 in tenths

// Indexed by the group's value, so the order must follow TargetGroup. The words stay in lower case
// because read_stage compares them with normalized text.
const char group_words[][10] = {"", "male", "female", "pregnant", "lactating"};
const char kind_words[][10] = {"at least", "at most", "reference", "shown"};

// Returns false so that a caller can set the reason and fail in one return statement.
bool refuse(char* reason, size_t size, const char* text) {
    std::snprintf(reason, size, "%s", text);
    return false;
}

// The line cut at its first five bars into six fields, blanks trimmed; false when it has fewer.
bool split_fields(const char* line, char fields[field_count][field_size]) {
    const char* at = line;
    for (int index = 0; index < field_count; ++index) {
        // The sixth field runs to the end of the line, so bars inside the source are kept:
        // "a|b|c|d|e|f|g" ends with the field "f|g".
        const char* end = index < field_count - 1 ? std::strchr(at, '|') : at + std::strlen(at);
        if (!end) return false;
        while (at < end && (*at == ' ' || *at == '\t')) ++at;
        const char* stop = end;
        while (stop > at && (stop[-1] == ' ' || stop[-1] == '\t')) --stop;
        size_t length = static_cast<size_t>(stop - at);
        std::memcpy(fields[index], at, length);
        fields[index][length] = '\0';
        // After the last field `at` stays on the terminator instead of stepping past it.
        at = *end ? end + 1 : end;
    }
    return true;
}

// The field in lower case with each run of blanks one space; false when it holds other than plain ASCII.
bool normalize(const char* field, char* out) {
    size_t at = 0;
    for (const char* from = field; *from; ++from) {
        unsigned char byte = static_cast<unsigned char>(*from);
        if (byte == '\t') byte = ' ';
        if (byte < 0x20 || byte > 0x7E) return false;
        // Dropping repeated blanks lets the readers compare with fixed phrases and step over
        // exactly one blank. The output is never longer than the field, so a buffer of field_size
        // is enough.
        if (byte == ' ' && at > 0 && out[at - 1] == ' ') continue;
        out[at++] = static_cast<char>(std::tolower(byte));
    }
    out[at] = '\0';
    return true;
}

// The bytes that follow a UTF-8 character's first byte, or -1 for a byte that cannot start one.
int utf8_follow(unsigned char lead) {
    if (lead < 0x80) return 0;
    // Bytes 0x80 to 0xBF only continue a character; they match none of the masks here and end at
    // -1.
    if (lead == 0xC0 || lead == 0xC1) return -1;  // an ASCII character written long
    if ((lead & 0xE0) == 0xC0) return 1;
    if ((lead & 0xF0) == 0xE0) return 2;
    if ((lead & 0xF8) == 0xF0) return 3;
    return -1;
}

// Whether the text is well-formed UTF-8 with no control characters.
bool plain_utf8(const char* text) {
    const unsigned char* at = reinterpret_cast<const unsigned char*>(text);
    while (*at) {
        unsigned char lead = *at;
        int follow = utf8_follow(lead);
        if (follow < 0 || lead == 0x7F || (lead < 0x20 && lead != '\t')) return false;
        ++at;
        // The terminator fails the continuation test too, so a character cut off at the end of the
        // text is refused before anything past it is read.
        for (int index = 0; index < follow; ++index, ++at)
            if ((*at & 0xC0) != 0x80) return false;
    }
    return true;
}

// A whole number of at most three digits, all of the text.
bool read_age(const char* text, int16_t& age) {
    size_t length = std::strlen(text);
    // Three digits hold the value to 999, which fits int16_t. A sign or a blank is refused by the
    // digit test.
    if (length == 0 || length > 3) return false;
    int value = 0;
    for (size_t at = 0; at < length; ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
        value = value * 10 + (text[at] - '0');
    }
    age = static_cast<int16_t>(value);
    return true;
}

// "all", "9-13", "71+", "30": the ages of a stage, within target_age_first to target_age_last.
bool read_ages(char* text, int16_t& from, int16_t& to) {
    // Cuts `text` in place, so the caller must not need it afterwards. The plus is tested before
    // the dash: "9-13+" becomes "9-13", which read_age refuses as too long, rather than being
    // taken as a range.
    size_t length = std::strlen(text);
    char* dash = std::strchr(text, '-');
    bool read = false;
    if (std::strcmp(text, "all") == 0) {
        from = target_age_first;
        to = target_age_last;
        read = true;
    } else if (length > 1 && text[length - 1] == '+') {
        text[length - 1] = '\0';
        to = target_age_last;
        read = read_age(text, from);
    } else if (dash) {
        *dash = '\0';
        // With the dash overwritten by a terminator, "9-13" reads as "9" and "13"; blanks around
        // the dash are refused.
        read = read_age(text, from) && read_age(dash + 1, to);
    } else {
        read = read_age(text, from);
        to = from;
    }
    // Checks every form alike, so a reversed range such as "13-9" or an age outside the limits
    // fails here.
    return read && from >= target_age_first && from <= to && to <= target_age_last;
}

// Takes an optional group word and then the ages. "female 19-50" matches six letters and leaves
// "19-50" for read_ages; "pregnant" alone keeps the full age range set at the start; "4-8" matches
// no group and stays with group_anyone.
bool read_stage(char* text, TargetRow& row) {
    row.group = group_anyone;
    row.age_from = target_age_first;
    row.age_to = target_age_last;
    char* ages = text;
    for (int group = group_male; group <= group_lactating; ++group) {
        size_t length = std::strlen(group_words[group]);
        // The word must end at a blank or at the end of the text, so "males" is not taken as
        // "male" and is refused by read_ages.
        if (std::strncmp(text, group_words[group], length) != 0 || (text[length] && text[length] != ' ')) continue;
        row.group = static_cast<TargetGroup>(group);
        ages = text[length] ? text + length + 1 : text + length;
        if (!*ages) return true;
        break;
    }
    return read_ages(ages, row.age_from, row.age_to);
}

// The amount's field with the micro sign of "µg" (UTF-8 or code page 437) as the letter u.
void micro_as_u(const char* field, char* out) {
    // Must run before normalize, which refuses every byte above 0x7E. Two UTF-8 bytes become one
    // letter, so the output never outgrows the field.
    size_t at = 0;
    for (const char* from = field; *from; ++from) {
        if (from[0] == '\xC2' && from[1] == '\xB5') {
            out[at++] = 'u';
            ++from;
        } else {
            out[at++] = *from == '\xE6' ? 'u' : *from;
        }
    }
    out[at] = '\0';
}

// Digits with at most one decimal, as tenths; the text after them (a blank skipped) in `rest`.
bool read_tenths(const char* text, int32_t& tenths, const char*& rest) {
    const char* at = text;
    int64_t value = 0;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*at))) {
        value = value * 10 + (*at++ - '0');
        // Six whole digits, leading zeros included, hold the result to 9999999 tenths, which fits
        // int32_t.
        if (++digits > 6) return false;
    }
    value *= 10;
    if (*at == '.') {
        ++at;
        if (!std::isdigit(static_cast<unsigned char>(*at))) return false;
        // "1.5" gives 1 * 10 + 5 = 15 tenths. "2." and "1.55" are refused rather than rounded, and
        // ".5" fails below for having no whole digit.
        value += *at++ - '0';
        if (std::isdigit(static_cast<unsigned char>(*at))) return false;
    }
    if (digits == 0) return false;
    tenths = static_cast<int32_t>(value);
    rest = *at == ' ' ? at + 1 : at;
    return true;
}

// "2300 mg", "2300", "14 g per 1000 kcal", "10 % of kcal" (saturated fat and sugars), or "-".
bool read_amount(const char* text, TargetRow& row, char* reason, size_t size) {
    // Needs row.nutrient already set, since the unit and the right to a percentage depend on it.
    // "-" passes here with form_none, and target_row_parse then decides whether the row's kind
    // allows it.
    row.form = form_none;
    row.amount = 0;
    if (std::strcmp(text, "-") == 0) return true;
    const char* rest = nullptr;
    if (!read_tenths(text, row.amount, rest))
        return refuse(reason, size, "the amount is not a number like 2300 or 1.5");
    if (row.amount <= 0 || row.amount > amount_largest) return refuse(reason, size, "the amount is not above 0");
    if (rest[0] == '%') {
        rest += rest[1] == ' ' ? 2 : 1;
        if (std::strcmp(rest, "of kcal") != 0) return refuse(reason, size, "a percent is written \"10 % of kcal\"");
        if (row.nutrient != nutrient_saturated_fat && row.nutrient != nutrient_sugars)
            return refuse(reason, size, "only saturated fat and sugars go by % of kcal");
        // The amount is in tenths, so 1000 is 100 percent.
        if (row.amount > 1000) return refuse(reason, size, "a percent of kcal is at most 100");
        row.form = form_percent_kcal;
        return true;
    }
    const char* unit = nutrient_info(row.nutrient).file_unit;
    size_t unit_length = std::strlen(unit);
    // The unit may be left out, but a wrong one is not skipped and so is refused below. For a
    // nutrient in g, "14 g per 1000 kcal" leaves "per 1000 kcal", while "14 mg" keeps its "mg" and
    // fails.
    if (std::strncmp(rest, unit, unit_length) == 0 && (rest[unit_length] == ' ' || !rest[unit_length]))
        rest += rest[unit_length] ? unit_length + 1 : unit_length;
    row.form = form_amount;
    if (!*rest) return true;
    if (std::strcmp(rest, "per 1000 kcal") == 0) {
        row.form = form_per_1000_kcal;
        return true;
    }
    std::snprintf(reason, size, "the amount is not in %s, as \"2300 %s\"", unit, unit);
    return false;
}

// Matches the whole phrase. kind_words is indexed by the kind's value and must keep the order of
// TargetKind.
bool read_kind(const char* text, TargetRow& row) {
    for (int kind = target_at_least; kind <= target_shown; ++kind) {
        if (std::strcmp(text, kind_words[kind]) != 0) continue;
        row.kind = static_cast<TargetKind>(kind);
        return true;
    }
    return false;
}

}  // namespace

// Reads the fields into `row` one after another and stops at the first refusal with its reason
// set. The row is then only partly filled, so a caller may use it only when the result is true.
bool target_row_parse(const char* line, TargetRow& row, char* reason, size_t reason_size) {
    row = TargetRow{};
    if (std::strlen(line) > target_line_longest) return refuse(reason, reason_size, "the line is too long");
    static_assert(field_size == target_line_longest + 1, "a field holds a whole line");
    char fields[field_count][field_size];
    if (!split_fields(line, fields))
        return refuse(reason, reason_size, "not six fields between bars");
    char amount[field_size];
    micro_as_u(fields[3], amount);
    char text[field_size];
    // The nutrient is stored inside the condition because read_amount looks up its unit later; a
    // negative number means the name was not found.
    if (!normalize(fields[0], text) || (row.nutrient = static_cast<int8_t>(nutrient_by_file_name(text))) < 0)
        return refuse(reason, reason_size, "no such nutrient");
    if (!normalize(fields[1], text) || !read_stage(text, row))
        return refuse(reason, reason_size, "the stage is not like all, 4-8, female 19-50, pregnant");
    if (!normalize(fields[2], text) || !read_kind(text, row))
        return refuse(reason, reason_size, "the kind is not at least, at most, reference or shown");
    if (!normalize(amount, text)) return refuse(reason, reason_size, "the amount is not a number like 2300 or 1.5");
    if (!read_amount(text, row, reason, reason_size)) return false;
    // Refuses both mismatches: a shown row with an amount, and any other kind with "-".
    if ((row.kind == target_shown) != (row.form == form_none))
        return refuse(reason, reason_size, row.kind == target_shown ? "a shown row's amount is -" : "no amount");
    // Here normalize only tests for plain ASCII; its output is dropped and the field itself is
    // copied, so the label keeps its capitals.
    if (!normalize(fields[4], text) || std::strlen(fields[4]) >= target_label_size)
        return refuse(reason, reason_size, "the label is not up to 10 plain characters");
    // "-" leaves the label empty, and target_row_text writes an empty label as "-" again.
    if (std::strcmp(fields[4], "-") != 0) std::memcpy(row.label, fields[4], std::strlen(fields[4]) + 1);
    // The source is required and may hold UTF-8. Its length is counted in bytes, so an accented
    // letter takes two or more of them.
    if (!fields[5][0] || !plain_utf8(fields[5]) || std::strlen(fields[5]) >= target_source_size)
        return refuse(reason, reason_size, "the source is not up to 80 characters of text");
    std::memcpy(row.source, fields[5], std::strlen(fields[5]) + 1);
    return true;
}

void target_stage_text(const TargetRow& row, char* out, size_t size) {
    const char* group = group_words[row.group];
    char ages[16];
    // The full range is tested before the open-ended one, which it would also match. It gives
    // "all" for anyone and nothing for a named group, leaving just "female".
    if (row.age_from == target_age_first && row.age_to == target_age_last)
        std::snprintf(ages, sizeof ages, "%s", row.group == group_anyone ? "all" : "");
    else if (row.age_to == target_age_last)
        std::snprintf(ages, sizeof ages, "%d+", row.age_from);
    else if (row.age_from == row.age_to)
        std::snprintf(ages, sizeof ages, "%d", row.age_from);
    else
        std::snprintf(ages, sizeof ages, "%d-%d", row.age_from, row.age_to);
    // The blank is added only between two parts that are both present, as read_stage expects.
    std::snprintf(out, size, "%s%s%s", group, group[0] && ages[0] ? " " : "", ages);
}

namespace {

void amount_text(const TargetRow& row, char* out, size_t size) {
    char figure[16];
    // Whole amounts drop the decimal: 23000 tenths give "2300" and 15 give "1.5", both of which
    // read_tenths accepts.
    if (row.amount % 10 == 0)
        std::snprintf(figure, sizeof figure, "%ld", static_cast<long>(row.amount / 10));
    else
        std::snprintf(figure, sizeof figure, "%ld.%ld", static_cast<long>(row.amount / 10),
                      static_cast<long>(row.amount % 10));
    const char* unit = nutrient_info(row.nutrient).file_unit;
    switch (row.form) {
    case form_none: std::snprintf(out, size, "-"); break;
    case form_amount: std::snprintf(out, size, "%s %s", figure, unit); break;
    case form_per_1000_kcal: std::snprintf(out, size, "%s %s per 1000 kcal", figure, unit); break;
    case form_percent_kcal: std::snprintf(out, size, "%s %% of kcal", figure); break;
    }
}

}  // namespace

void target_row_text(const TargetRow& row, char* out, size_t size) {
    char stage[32];
    target_stage_text(row, stage, sizeof stage);
    char amount[40];
    amount_text(row, amount, sizeof amount);
    // The widths only pad and never cut, and target_row_parse trims the padding when it reads the
    // line back. The source comes last, unpadded, because only the sixth field may contain bars.
    std::snprintf(out, size, "%-13s | %-15s | %-9s | %-18s | %-10s | %s", nutrient_info(row.nutrient).file_name,
                  stage, kind_words[row.kind], amount, row.label[0] ? row.label : "-", row.source);
}
