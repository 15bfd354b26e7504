// Reads and writes the exchange values as the text of a values file.
#include "nutrition/exchange_values_text.h"

#include <cstdio>
#include <cstring>

namespace {

// Turns the text of a values file into a checked value set, and a value set back into text.
// Parsing goes line by line: a line is searched for control bytes, cut into words and matched to a
// group, then its numbers are read, range-checked and stored. The parse state remembers the line
// each group came on, which exposes a repeated group at once and a left-out one at the end. The
// first problem ends the parse with a message, so the values count only when ok is set. The same
// range check also serves value sets that did not come from text.
const char* const nutrient_names[exchange_nutrients] = {"protein", "fat", "carbohydrate"};

// Whether a group's unit must hold some of `nutrient`: the nutrient its units are counted by.
bool counted_by(int group, int nutrient) {
    switch (group) {
        case group_milk: return nutrient != nutrient_fat;
        case group_meat: return nutrient == nutrient_protein;
        case group_fat: return nutrient == nutrient_fat;
        default: return nutrient == nutrient_carbohydrate;
    }
}

// Why the group's values cannot be used, into `reason`; false when they can.
bool group_fault(int group, const ExchangeGroupValues& values, char* reason, size_t size) {
    const char* name = exchange_group_name(group);
    if (values.calories < 1 || values.calories > exchange_calories_most) {
        std::snprintf(reason, size, "%s kcal must be 1 to %d", name, static_cast<int>(exchange_calories_most));
        return true;
    }
    for (int nutrient = 0; nutrient < exchange_nutrients; ++nutrient) {
        // The counting nutrient may not be 0, while the others may: fruit needs 1 to 99 g of
        // carbohydrate but can have 0 g of fat.
        int32_t least = counted_by(group, nutrient) ? 1 : 0;
        int32_t grams = values.grams[nutrient];
        if (grams < least || grams > exchange_grams_most) {
            std::snprintf(reason, size, "%s %s must be %d to %d g", name, nutrient_names[nutrient],
                          static_cast<int>(least), static_cast<int>(exchange_grams_most));
            return true;
        }
    }
    return false;
}

// One line of text cut into words: the group's name and its numbers, with one word more to catch extras.
constexpr int line_words_most = 6;
// Room for 15 characters and the NUL. A longer word that is cut to this still cannot equal a group
// name or pass as a number, since both are shorter.
constexpr size_t word_size = 16;
struct LineWords {
    int count;
    char words[line_words_most][word_size];
};

bool is_blank(char byte) { return byte == ' ' || byte == '\t'; }

// Cuts `line` (without its end) into words, up to the first '#'; a word too long keeps its start.
LineWords line_words(const char* line, size_t length) {
    LineWords result{};
    size_t at = 0;
    // Stops after the sixth word and leaves the rest of the line unread; a count of 6 is enough
    // for parse_line to refuse the line.
    while (at < length && line[at] != '#' && result.count < line_words_most) {
        if (is_blank(line[at])) {
            ++at;
            continue;
        }
        char* word = result.words[result.count++];
        size_t kept = 0;
        // Runs to the end of the word even when there is no room left, so that the tail is not
        // taken for a word of its own.
        for (; at < length && line[at] != '#' && !is_blank(line[at]); ++at)
            if (kept + 1 < word_size) word[kept++] = line[at];
        word[kept] = '\0';
    }
    return result;
}

// Setting bit 0x20 makes an ASCII capital equal its small letter, so "MILK" and "milk" both match.
// A word that ends early stops the comparison too, because its NUL becomes a blank, which no name
// holds.
int group_named(const char* word) {
    for (int group = 0; group < exchange_groups; ++group) {
        const char* name = exchange_group_name(group);
        size_t at = 0;
        while (name[at] != '\0' && (word[at] | 0x20) == (name[at] | 0x20)) ++at;
        // Both must end together: "Fat" matches, "Fats" and "Fa" do not.
        if (name[at] == '\0' && word[at] == '\0') return group;
    }
    return -1;
}

// A whole number of at most four digits, or -1.
int32_t whole_number(const char* word) {
    size_t length = std::strlen(word);
    // Four digits cannot overflow the sum below, and they leave room for leading zeros: "0060"
    // reads as 60. A sign or a decimal point is refused as a non-digit.
    if (length == 0 || length > 4) return -1;
    int32_t value = 0;
    for (size_t at = 0; at < length; ++at) {
        if (word[at] < '0' || word[at] > '9') return -1;
        value = value * 10 + (word[at] - '0');
    }
    return value;
}

// The parse so far: which group came on which line.
struct ParseState {
    ExchangeValuesParse result;
    int32_t group_lines[exchange_groups];
    const char* file_name;
};

void refuse(ParseState& state, int32_t line, const char* reason) {
    state.result.ok = false;
    state.result.line = line;
    if (line > 0)
        std::snprintf(state.result.message, sizeof state.result.message, "%.12s line %d: %.48s", state.file_name,
                      static_cast<int>(line), reason);
    else
        std::snprintf(state.result.message, sizeof state.result.message, "%.12s: %.64s", state.file_name, reason);
}

// Reads one line into the values; false, with the message made, when it is wrong.
bool parse_line(ParseState& state, int32_t number, const char* line, size_t length) {
    char reason[exchange_values_message_size];
    // Covers the whole line before it is cut, so a control byte inside a comment is refused as
    // well.
    for (size_t at = 0; at < length; ++at) {
        unsigned char byte = static_cast<unsigned char>(line[at]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) {
            refuse(state, number, "holds bytes that are not text");
            return false;
        }
    }
    LineWords words = line_words(line, length);
    if (words.count == 0) return true;
    int group = group_named(words.words[0]);
    if (group < 0) {
        std::snprintf(reason, sizeof reason, "%s is no exchange group", words.words[0]);
        refuse(state, number, reason);
        return false;
    }
    const char* name = exchange_group_name(group);
    // Lines are numbered from 1, so 0 means that the group has not come yet.
    if (state.group_lines[group] != 0) {
        std::snprintf(reason, sizeof reason, "%s is on line %d already", name, static_cast<int>(state.group_lines[group]));
        refuse(state, number, reason);
        return false;
    }
    int32_t numbers[1 + exchange_nutrients];
    // Exactly five words are needed: the name and four numbers. The loop below stops at the first
    // bad number, and the array is used only when all four were read.
    bool whole = words.count == 1 + 1 + exchange_nutrients;
    for (int at = 0; whole && at < 1 + exchange_nutrients; ++at) {
        numbers[at] = whole_number(words.words[1 + at]);
        whole = numbers[at] >= 0;
    }
    if (!whole) {
        std::snprintf(reason, sizeof reason, "%s needs kcal, protein, fat, carbohydrate", name);
        refuse(state, number, reason);
        return false;
    }
    ExchangeGroupValues values{numbers[0], {numbers[1], numbers[2], numbers[3]}};
    if (group_fault(group, values, reason, sizeof reason)) {
        refuse(state, number, reason);
        return false;
    }
    // Stored only after every check has passed, together with the line number that later marks the
    // group as given.
    state.result.values.groups[group] = values;
    state.group_lines[group] = number;
    return true;
}

}  // namespace

ExchangeValuesParse parse_exchange_values(const char* text, size_t size, const char* file_name) {
    ParseState state{};
    state.file_name = file_name;
    int32_t number = 0;
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && text[end] != '\n') ++end;
        size_t length = end - start;
        // Drops one CR only; a second one would stay in the line and be refused as a control byte.
        if (length > 0 && text[start + length - 1] == '\r') --length;
        ++number;
        if (!parse_line(state, number, text + start, length)) return state.result;
        // Skips the LF. A last line without one is still parsed, and a final LF adds no empty line
        // after it.
        start = end + 1;
    }
    // An empty text, or one of comments alone, gets this far and is refused here, naming the first
    // group without a line.
    for (int group = 0; group < exchange_groups; ++group) {
        if (state.group_lines[group] != 0) continue;
        char reason[exchange_values_message_size];
        std::snprintf(reason, sizeof reason, "no line gives %s", exchange_group_name(group));
        refuse(state, 0, reason);
        return state.result;
    }
    state.result.ok = true;
    return state.result;
}

bool exchange_values_fault(const ExchangeValues& values, char message[exchange_values_message_size]) {
    for (int group = 0; group < exchange_groups; ++group)
        if (group_fault(group, values.groups[group], message, exchange_values_message_size)) return true;
    message[0] = '\0';
    return false;
}

size_t format_exchange_values(const ExchangeValues& values, char text[exchange_values_text_size]) {
    const ExchangeEdition* edition = exchange_edition_of(values);
    int length = std::snprintf(text, exchange_values_text_size,
                               "# Korvale exchange values: %s\r\n"
                               "# A line per group: kcal, then grams of protein, fat and carbohydrate.\r\n"
                               "# group      kcal  protein  fat  carbohydrate\r\n",
                               edition != nullptr ? edition->name : "values of your own");
    for (int group = 0; group < exchange_groups; ++group) {
        const ExchangeGroupValues& group_values = values.groups[group];
        // The length counts what snprintf wanted to write, which can exceed the buffer, so it is
        // checked before it is used as an offset. A row with values in range takes 47 bytes.
        size_t used = static_cast<size_t>(length);
        if (used >= exchange_values_text_size) break;
        length += std::snprintf(text + used, exchange_values_text_size - used, "%-12s%5d%9d%5d%14d\r\n",
                                exchange_group_name(group), static_cast<int>(group_values.calories),
                                static_cast<int>(group_values.grams[0]), static_cast<int>(group_values.grams[1]),
                                static_cast<int>(group_values.grams[2]));
    }
    size_t used = static_cast<size_t>(length);
    // If the text was cut, the bytes really held are one less than the size, because the last is
    // the NUL.
    return used < exchange_values_text_size ? used : exchange_values_text_size - 1;
}
