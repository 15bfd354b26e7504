// The units typed after an amount, by their usual names and plurals, and the kind of a food's measure.
#include "plan/quantity_units.h"

#include <cctype>
#include <cstring>

#include "plan/measure_table.h"

namespace {

// The sizes of the conversion table's rows, named once here for the units typed.
constexpr uint32_t size_ounce = 2825, size_pound = 45200, size_gram = 100;
// In hundredths of a teaspoon: a cup of 4800 is 48 teaspoons, or 8 fluid ounces of 600.
constexpr uint32_t size_teaspoon = 100, size_tablespoon = 300, size_fluid_ounce = 600, size_cup = 4800;
constexpr uint32_t size_pint = 9600, size_quart = 19200, size_liter = 20000;

// One accepted spelling. It must be stored as normal_word leaves a text, in lower case, without
// dots and with single blanks, or the strcmp in find_typed_unit can't match it.
struct UnitName {
    char typed[13];  // "fluid ounces" and its end
    TypedUnit unit;
};

constexpr TypedUnit gram{UnitKind::weight, size_gram, "g"};
// 1000 grams of 100 hundredths make 100000, which is more than 16 bits hold.
constexpr TypedUnit kilogram{UnitKind::weight, 1000 * size_gram, "kg"};
constexpr TypedUnit ounce{UnitKind::weight, size_ounce, "oz"};
constexpr TypedUnit pound{UnitKind::weight, size_pound, "lb"};
constexpr TypedUnit teaspoon{UnitKind::volume, size_teaspoon, "tsp"};
constexpr TypedUnit tablespoon{UnitKind::volume, size_tablespoon, "tbsp"};
constexpr TypedUnit fluid_ounce{UnitKind::volume, size_fluid_ounce, "fl oz"};
constexpr TypedUnit cup{UnitKind::volume, size_cup, "cup"};
constexpr TypedUnit pint{UnitKind::volume, size_pint, "pint"};
constexpr TypedUnit quart{UnitKind::volume, size_quart, "quart"};
constexpr TypedUnit liter{UnitKind::volume, size_liter, "liter"};
// A milliliter is a thousandth of the table's liter.
constexpr TypedUnit milliliter{UnitKind::volume, size_liter / 1000, "ml"};

// Plurals and short forms each need their own row, because the lookup strips no endings. Dots need
// none: "fl. oz." arrives as "fl oz", but "fl.oz" as "floz".
const UnitName unit_names[] = {
    {"g", gram},           {"gm", gram},           {"gram", gram},         {"grams", gram},
    {"kg", kilogram},      {"oz", ounce},          {"ounce", ounce},       {"ounces", ounce},
    {"lb", pound},         {"lbs", pound},         {"pound", pound},       {"pounds", pound},
    {"tsp", teaspoon},     {"teaspoon", teaspoon}, {"teaspoons", teaspoon},
    {"tbsp", tablespoon},  {"tbs", tablespoon},    {"tablespoon", tablespoon}, {"tablespoons", tablespoon},
    {"fl oz", fluid_ounce}, {"floz", fluid_ounce}, {"fluid ounce", fluid_ounce}, {"fluid ounces", fluid_ounce},
    {"cup", cup},          {"cups", cup},          {"pint", pint},         {"pints", pint},
    {"pt", pint},          {"quart", quart},       {"quarts", quart},      {"qt", quart},
    {"liter", liter},      {"liters", liter},      {"litre", liter},       {"litres", liter},
    {"l", liter},          {"ml", milliliter},
};

// Room for 23 characters and the NUL, well above the 12 of the longest spelling in the table.
constexpr size_t word_capacity = 24;

// The text lower-cased, its dots dropped and its runs of blanks made one blank, without blanks around;
// false when it does not fit.
bool normal_word(const char* text, char* word) {
    size_t length = 0;
    // A blank is only remembered here and written before the next character, so trailing blanks
    // never reach the word; leading ones are ignored while length is 0.
    bool blank = false;
    for (; *text; ++text) {
        unsigned char c = static_cast<unsigned char>(*text);
        if (c == '.') continue;
        if (c == ' ' || c == '\t') {
            blank = length > 0;
            continue;
        }
        // Counts the waiting blank, the character and the NUL to come. At length 22 a character
        // alone still fits, filling index 22 with the NUL at 23, but a blank and a character
        // don't.
        if (length + (blank ? 2 : 1) >= word_capacity) return false;
        if (blank) word[length++] = ' ';
        blank = false;
        // tolower gets the unsigned value, since a negative char other than EOF is outside what it
        // accepts.
        word[length++] = static_cast<char>(std::tolower(c));
    }
    word[length] = 0;
    return true;
}

}  // namespace

// Compares the normalized text with each spelling in turn. `unit` is written only on a match, so
// the caller's value survives a false.
bool find_typed_unit(const char* text, TypedUnit& unit) {
    char word[word_capacity];
    if (!normal_word(text, word)) return false;
    for (const UnitName& name : unit_names) {
        if (std::strcmp(name.typed, word) == 0) {
            unit = name.unit;
            return true;
        }
    }
    return false;
}

FoodMeasureKind food_measure_kind(const char* measure) {
    char word[word_capacity];
    // A measure longer than any unit is a count; the table's own lookup wants it without trailing blanks.
    if (!normal_word(measure, word)) return {UnitKind::count, 0};
    MeasurePlace place = find_measure(word);
    if (place.group < 0) return {UnitKind::count, 0};
    // Group 0 of the table holds the weights and any other group counts as volume. The size comes
    // from the table's row, not from the constants above.
    return {place.group == 0 ? UnitKind::weight : UnitKind::volume, measure_table[place.group][place.row].size};
}

// A word too long for normal_word equals nothing, not even itself, while two blank words are
// equal.
bool unit_words_equal(const char* a, const char* b) {
    char first[word_capacity];
    char second[word_capacity];
    return normal_word(a, first) && normal_word(b, second) && std::strcmp(first, second) == 0;
}

// Case, dots and leading blanks stay as they are. `size` must be at least 1, because the NUL is
// written in every case. Blanks are trimmed after the cut, so a word cut just behind a blank
// doesn't end in one.
void food_measure_word(const char* measure, char* word, size_t size) {
    size_t length = 0;
    for (; measure[length] && length + 1 < size; ++length) word[length] = measure[length];
    while (length > 0 && word[length - 1] == ' ') --length;
    word[length] = 0;
}

bool names_food_measure(const char* text, const char* measure) {
    char typed[word_capacity];
    char own[word_capacity];
    // A blank measure is never named; without this test a typed "s" or "es" would pass below as
    // its plural.
    if (!normal_word(text, typed) || !normal_word(measure, own) || own[0] == 0) return false;
    if (std::strcmp(typed, own) == 0) return true;
    size_t own_length = std::strlen(own);
    size_t typed_length = std::strlen(typed);
    // The plural is accepted only on the typed side: "slices" names "slice", but "slice" doesn't
    // name a measure "slices".
    if (typed_length == own_length + 1 && typed[own_length] == 's') return std::strncmp(typed, own, own_length) == 0;
    // For plurals in "es": "bunches" has 7 letters against the 5 of "bunch", and its first 5 must
    // agree.
    if (typed_length == own_length + 2 && std::strcmp(typed + own_length, "es") == 0)
        return std::strncmp(typed, own, own_length) == 0;
    return false;
}
