// The word search over the names of the food item table.
#include "fooditems/word_search.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"

namespace {

constexpr int name_word_capacity = item_name_length;  // a 19-character name holds no more words
constexpr int phrase_word_capacity = 8;
constexpr int alternative_capacity = 24;  // forms of the lines that hold one word
constexpr int term_capacity = search_word_capacity * 4;

// Words with their singulars, as a name or a form gives them.
struct WordList {
    char words[name_word_capacity][food_word_length];
    char singulars[name_word_capacity][food_word_length];
    int count;
};

void split_with_singulars(const char* text, WordList& list, int capacity) {
    list.count = split_food_words(text, list.words, capacity);
    for (int i = 0; i < list.count; ++i) singular_word(list.words[i], list.singulars[i]);
}

bool same_word(const WordList& a, int i, const WordList& b, int j) {
    return std::strcmp(a.words[i], b.words[j]) == 0 || std::strcmp(a.singulars[i], b.singulars[j]) == 0;
}

bool begins_with(const char* word, const char* beginning) {
    return std::strncmp(word, beginning, std::strlen(beginning)) == 0;
}

// Typed words held together by the forms of some words file lines: one typed word (its own term), or
// several, in any order, that make a form of more than one word ("HALF AND HALF", "WHEAT WHOLE").
struct Term {
    uint8_t words;  // the typed words, one bit each
    int16_t lines[alternative_capacity];
    int line_count;
    WordList alternatives[alternative_capacity];
    int alternative_count;
};

struct SearchText {
    WordList typed;
    Term terms[term_capacity];
    int term_count;
};

void add_line(Term& term, int16_t line) {
    for (int i = 0; i < term.line_count; ++i)
        if (term.lines[i] == line) return;
    if (term.line_count >= alternative_capacity) return;
    term.lines[term.line_count++] = line;
    for (int16_t form = 0; form < word_form_count && term.alternative_count < alternative_capacity; ++form)
        if (word_forms[form].line == line)
            split_with_singulars(word_forms[form].words, term.alternatives[term.alternative_count++],
                                 phrase_word_capacity);
}

Term* term_for(SearchText& text, uint8_t words) {
    for (int i = 0; i < text.term_count; ++i)
        if (text.terms[i].words == words) return &text.terms[i];
    if (text.term_count >= term_capacity) return nullptr;
    Term& term = text.terms[text.term_count++];
    term.words = words;
    term.line_count = 0;
    term.alternative_count = 0;
    return &term;
}

// The typed words that name each word of `form`, a different one for each: their bits, or 0.
uint8_t typed_words_naming(const WordList& form, const WordList& typed) {
    uint8_t used = 0;
    for (int j = 0; j < form.count; ++j) {
        int naming = -1;
        for (int i = 0; i < typed.count && naming < 0; ++i)
            if (!(used & (1u << i)) && same_word(form, j, typed, i)) naming = i;
        if (naming < 0) return 0;
        used = static_cast<uint8_t>(used | (1u << naming));
    }
    return used;
}

// The typed words, and for each word or set of them that a form names, the forms of that form's lines.
void prepare_search(const char* words, SearchText& text) {
    split_with_singulars(words, text.typed, search_word_capacity);
    text.term_count = 0;
    for (int i = 0; i < text.typed.count; ++i) term_for(text, static_cast<uint8_t>(1u << i));
    WordList form;
    for (int16_t f = 0; f < word_form_count; ++f) {
        split_with_singulars(word_forms[f].words, form, phrase_word_capacity);
        if (form.count > text.typed.count) continue;
        uint8_t named = typed_words_naming(form, text.typed);
        if (named == 0) continue;
        Term* term = term_for(text, named);
        if (term) add_line(*term, word_forms[f].line);
    }
}

int bit_count(unsigned bits) {
    int count = 0;
    for (; bits != 0; bits &= bits - 1) ++count;
    return count;
}

// The most typed words that the held terms cover, each word by one term.
int words_held(const SearchText& text, const bool* term_held) {
    bool several = false;
    int singles = 0;
    for (int t = 0; t < text.term_count; ++t) {
        if (!term_held[t]) continue;
        if (bit_count(text.terms[t].words) > 1) several = true;
        else ++singles;
    }
    if (!several) return singles;
    const unsigned all = (1u << text.typed.count) - 1;
    int most[1u << search_word_capacity] = {};
    for (unsigned set = 1; set <= all; ++set) {
        const unsigned lowest = set & (~set + 1);
        most[set] = most[set & ~lowest];
        for (int t = 0; t < text.term_count; ++t) {
            const unsigned words = text.terms[t].words;
            if (term_held[t] && (words & lowest) && (words & ~set) == 0)
                most[set] = std::max(most[set], most[set & ~words] + bit_count(words));
        }
    }
    return most[all];
}

// Whether `form` stands in `name` from `start` on.
bool stands_at(const WordList& form, const WordList& name, int start) {
    if (start + form.count > name.count) return false;
    for (int j = 0; j < form.count; ++j)
        if (!same_word(form, j, name, start + j)) return false;
    return true;
}

struct Candidate {
    int16_t position;
    int8_t held;
    int8_t as_typed;
    int8_t other_head_words;
};

bool better(const Candidate& a, const Candidate& b) {
    if (a.held != b.held) return a.held > b.held;
    if (a.as_typed != b.as_typed) return a.as_typed > b.as_typed;
    if (a.other_head_words != b.other_head_words) return a.other_head_words < b.other_head_words;
    return a.position < b.position;
}

// How the name holds the search; false when it holds too few of its words.
bool weigh_name(const SearchText& text, const char* name_text, Candidate& candidate) {
    WordList name;
    split_with_singulars(name_text, name, name_word_capacity);
    const char* comma = std::strchr(name_text, ',');
    int head_count = name.count;
    if (comma) {
        char head[item_name_length + 1];
        std::snprintf(head, sizeof head, "%.*s", static_cast<int>(comma - name_text), name_text);
        char head_words[name_word_capacity][food_word_length];
        head_count = split_food_words(head, head_words, name_word_capacity);
    }
    bool marked[name_word_capacity] = {};
    bool term_held[term_capacity] = {};
    int as_typed = 0;
    for (int t = 0; t < text.term_count; ++t) {
        const Term& term = text.terms[t];
        if (bit_count(term.words) == 1) {
            int i = 0;
            while (!(term.words & (1u << i))) ++i;
            bool typed = false;
            for (int w = 0; w < name.count; ++w) {
                // Its singular is whole: PEAS is no beginning of PEACHES.
                if (begins_with(name.words[w], text.typed.words[i]) ||
                    std::strcmp(name.singulars[w], text.typed.singulars[i]) == 0) {
                    typed = true;
                    marked[w] = true;
                }
            }
            if (typed) ++as_typed;
            term_held[t] = typed;
        }
        for (int a = 0; a < term.alternative_count; ++a) {
            const WordList& form = term.alternatives[a];
            for (int start = 0; start < name.count; ++start) {
                if (!stands_at(form, name, start)) continue;
                term_held[t] = true;
                for (int j = 0; j < form.count; ++j) marked[start + j] = true;
            }
        }
    }
    const int held = words_held(text, term_held);
    const int needed = text.typed.count > 1 ? text.typed.count - 1 : 1;
    if (held < needed) return false;
    int other_head_words = 0;
    for (int w = 0; w < head_count; ++w)
        if (!marked[w]) ++other_head_words;
    candidate.held = static_cast<int8_t>(held);
    candidate.as_typed = static_cast<int8_t>(as_typed);
    candidate.other_head_words = static_cast<int8_t>(other_head_words);
    return true;
}

// What a search weighs, kept between searches so that a search does not allocate it again.
Candidate candidates[index_capacity];
SearchText search_text;

}  // namespace

int16_t word_search(const char* words, int16_t* found, int16_t capacity) {
    if (!item_file) return 0;
    if (index_count == 0 && load_index() != 0) return 0;
    // The whole table in one read: a search weighs every name.
    static std::vector<char> table;
    if (std::fseek(item_file, 0, SEEK_END) != 0) return 0;
    long size = std::ftell(item_file);
    if (size < 0 || std::fseek(item_file, 0, SEEK_SET) != 0) return 0;
    table.resize(static_cast<size_t>(size));
    table.resize(std::fread(table.data(), 1, table.size(), item_file));

    prepare_search(words, search_text);
    if (search_text.typed.count == 0) return 0;
    int count = 0;
    for (int position = 0; position <= index_count && position < index_capacity; ++position) {
        const size_t offset = static_cast<size_t>(item_record_offset(index_records[position]));
        if (offset + item_name_length > table.size()) continue;
        char name[item_name_length + 1];
        std::memcpy(name, table.data() + offset, item_name_length);
        name[item_name_length] = '\0';
        if (std::memcmp(name, item_free_key, item_key_length) == 0) continue;
        Candidate& candidate = candidates[count];
        candidate.position = static_cast<int16_t>(position);
        if (weigh_name(search_text, name, candidate)) ++count;
    }
    std::sort(candidates, candidates + count, better);
    int16_t given = static_cast<int16_t>(std::min(count, static_cast<int>(capacity)));
    for (int16_t i = 0; i < given; ++i) found[i] = candidates[i].position;
    return given;
}
