// The marks of restaurant and brand foods in the names of the shipped table.
#include "fooditems/word_search_marks.h"

#include <cstring>

namespace {

// Each mark is one word or several standing together, as split_food_words gives them (an apostrophe
// dropped: REESE'S is REESES). FF is fat-free in this table, not fast food; FAST is FAST FOOD cut short.
const char marks[][3][16] = {
    {"MCD"}, {"MCDONALDS"}, {"REST"}, {"RESTAURANT"}, {"FAST"},
    // Breakfast cereals.
    {"CHEERIOS"}, {"CAPN", "CRUNCH"}, {"WHEATIES"}, {"TRIX"}, {"KIX"}, {"CHEX"}, {"KRISPIES"},
    {"SPECIAL", "K"}, {"LUCKY", "CHARMS"}, {"GRAPE", "NUTS"}, {"COOKIE", "CRISP"}, {"RALSTON"}, {"ALPEN"},
    {"CINNABON"}, {"TOASTY", "OS"}, {"OREO"}, {"POP", "TARTS"}, {"MIXIT"}, {"TOTAL"},
    // Sweets.
    {"SNICKERS"}, {"REESES"}, {"BUTTERFINGER"}, {"KIT", "KAT"}, {"MILKY", "WAY"}, {"BABY", "RUTH"},
    {"MUSKETEERS"}, {"MOUNDS"}, {"HEATH"}, {"SKOR"}, {"KUDOS"}, {"M", "&", "MS"}, {"OH", "HENRY"},
    {"MRS", "PATERSONS"},
};

bool mark_stands_at(const char (*mark)[16], const char (*words)[food_word_length], int count, int start) {
    for (int j = 0; j < 3 && mark[j][0]; ++j)
        if (start + j >= count || words[start + j][0] != mark[j][0] || std::strcmp(words[start + j], mark[j]) != 0)
            return false;
    return true;
}

}  // namespace

bool names_restaurant_or_brand(const char (*words)[food_word_length], int count) {
    for (const auto& mark : marks)
        for (int start = 0; start < count; ++start)
            if (mark_stands_at(mark, words, count, start)) return true;
    return false;
}
