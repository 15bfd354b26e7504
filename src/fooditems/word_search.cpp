// The word search over the names of the food item table.
#include "fooditems/word_search.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/food_table.h"
#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/word_search_index.h"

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


// A form as the numbers of its words and of their singulars in the word index.
struct IndexedForm {
    uint32_t words[phrase_word_capacity];
    uint32_t singulars[phrase_word_capacity];
    int count;
};

// Typed words held together by the forms of some words file lines: one typed word (its own term), or
// several, in any order, that make a form of more than one word ("HALF AND HALF", "WHEAT WHOLE").
struct Term {
    uint8_t words;  // the typed words, one bit each
    int16_t lines[alternative_capacity];
    int line_count;
    IndexedForm alternatives[alternative_capacity];
    int alternative_count;
};

struct SearchText {
    WordList typed;
    std::vector<Term> terms;
    // For each word of the index, the typed words it holds as typed (one bit each): it begins with the
    // typed word, or its singular is the typed word's.
    std::vector<uint8_t> typed_in_word;
};

void add_line(const WordIndex& index, Term& term, int16_t line) {
    for (int i = 0; i < term.line_count; ++i)
        if (term.lines[i] == line) return;
    if (term.line_count >= alternative_capacity) return;
    term.lines[term.line_count++] = line;
    for (int16_t form = 0; form < words_file.count && term.alternative_count < alternative_capacity; ++form) {
        if (words_file.forms[form].line != line) continue;
        WordList words;
        split_with_singulars(words_file.forms[form].words, words, phrase_word_capacity);
        IndexedForm& indexed = term.alternatives[term.alternative_count++];
        indexed.count = words.count;
        for (int j = 0; j < words.count; ++j) {
            indexed.words[j] = indexed_word_number(index, words.words[j]);
            indexed.singulars[j] = indexed_singular_number(index, words.singulars[j]);
        }
    }
}

Term* term_for(SearchText& text, uint8_t words) {
    for (Term& term : text.terms)
        if (term.words == words) return &term;
    if (text.terms.size() >= term_capacity) return nullptr;
    text.terms.emplace_back();
    Term& term = text.terms.back();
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

void mark_typed_in_words(const WordIndex& index, SearchText& text) {
    const WordList& typed = text.typed;
    size_t lengths[search_word_capacity];
    uint32_t singulars[search_word_capacity];
    for (int i = 0; i < typed.count; ++i) {
        lengths[i] = std::strlen(typed.words[i]);
        singulars[i] = indexed_singular_number(index, typed.singulars[i]);
    }
    text.typed_in_word.assign(index.words.size(), 0);
    for (size_t w = 0; w < index.words.size(); ++w) {
        const IndexedWord& word = index.words[w];
        uint8_t bits = 0;
        for (int i = 0; i < typed.count; ++i)
            if (word.singular == singulars[i] || std::strncmp(word.text, typed.words[i], lengths[i]) == 0)
                bits = static_cast<uint8_t>(bits | (1u << i));
        text.typed_in_word[w] = bits;
    }
}

// The typed words, and for each word or set of them that a form names, the forms of that form's lines.
void prepare_search(const WordIndex& index, const char* words, SearchText& text) {
    split_with_singulars(words, text.typed, search_word_capacity);
    text.terms.clear();
    text.terms.reserve(term_capacity);
    for (int i = 0; i < text.typed.count; ++i) term_for(text, static_cast<uint8_t>(1u << i));
    WordList form;
    for (int16_t f = 0; f < words_file.count; ++f) {
        split_with_singulars(words_file.forms[f].words, form, phrase_word_capacity);
        if (form.count > text.typed.count) continue;
        uint8_t named = typed_words_naming(form, text.typed);
        if (named == 0) continue;
        Term* term = term_for(text, named);
        if (term) add_line(index, *term, words_file.forms[f].line);
    }
    mark_typed_in_words(index, text);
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
    for (size_t t = 0; t < text.terms.size(); ++t) {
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
        for (size_t t = 0; t < text.terms.size(); ++t) {
            const unsigned words = text.terms[t].words;
            if (term_held[t] && (words & lowest) && (words & ~set) == 0)
                most[set] = std::max(most[set], most[set & ~words] + bit_count(words));
        }
    }
    return most[all];
}

// Whether `form` stands in `name` from `start` on.
bool stands_at(const WordIndex& index, const IndexedForm& form, const PreparedName& name, int start) {
    if (start + form.count > name.count) return false;
    for (int j = 0; j < form.count; ++j) {
        const uint32_t word = name.words[start + j];
        if (form.words[j] != word && form.singulars[j] != index.words[word].singular) return false;
    }
    return true;
}

struct Candidate {
    int16_t position;
    int8_t held;
    bool branded;
    int8_t as_typed;
    int8_t other_head_words;
};

bool better(const Candidate& a, const Candidate& b) {
    if (a.held != b.held) return a.held > b.held;
    if (a.branded != b.branded) return b.branded;
    if (a.as_typed != b.as_typed) return a.as_typed > b.as_typed;
    if (a.other_head_words != b.other_head_words) return a.other_head_words < b.other_head_words;
    return a.position < b.position;
}

// Whether the one typed word of `term` is held as typed by a word of the name, those words marked.
bool holds_as_typed(const SearchText& text, const Term& term, const PreparedName& name, bool* marked) {
    bool typed = false;
    for (int w = 0; w < name.count; ++w) {
        if (text.typed_in_word[name.words[w]] & term.words) {
            typed = true;
            marked[w] = true;
        }
    }
    return typed;
}

// How the name holds the search; false when it holds too few of its words.
bool weigh_name(const WordIndex& index, const SearchText& text, const PreparedName& name, Candidate& candidate) {
    bool marked[item_name_length] = {};
    bool term_held[term_capacity] = {};
    int as_typed = 0;
    for (size_t t = 0; t < text.terms.size(); ++t) {
        const Term& term = text.terms[t];
        if (bit_count(term.words) == 1) {
            term_held[t] = holds_as_typed(text, term, name, marked);
            if (term_held[t]) ++as_typed;
        }
        for (int a = 0; a < term.alternative_count; ++a) {
            const IndexedForm& form = term.alternatives[a];
            for (int start = 0; start < name.count; ++start) {
                if (!stands_at(index, form, name, start)) continue;
                term_held[t] = true;
                for (int j = 0; j < form.count; ++j) marked[start + j] = true;
            }
        }
    }
    const int held = words_held(text, term_held);
    const int needed = text.typed.count > 1 ? text.typed.count - 1 : 1;
    if (held < needed) return false;
    int other_head_words = 0;
    for (int w = 0; w < name.heads; ++w)
        if (!marked[w]) ++other_head_words;
    candidate.held = static_cast<int8_t>(held);
    candidate.branded = name.branded;
    candidate.as_typed = static_cast<int8_t>(as_typed);
    candidate.other_head_words = static_cast<int8_t>(other_head_words);
    return true;
}

}  // namespace

int16_t word_search(FoodTable& table, const char* words, int16_t* found, int16_t capacity) {
    if (!table.file) return 0;
    if (table.index.count == 0 && load_index() != 0) return 0;
    WordIndex& index = table.words;
    if (!update_word_index(index, table.file)) return 0;
    SearchText text;
    prepare_search(index, words, text);
    if (text.typed.count == 0) return 0;
    std::vector<Candidate> candidates;
    candidates.reserve(static_cast<size_t>(table.index.count) + 1);
    for (int position = 0; position <= table.index.count && position < index_capacity; ++position) {
        const uint16_t record = table.index.records[position];
        if (record >= index.records.size() || index.records[record].free) continue;
        Candidate candidate{};
        candidate.position = static_cast<int16_t>(position);
        if (weigh_name(index, text, index.records[record], candidate)) candidates.push_back(candidate);
    }
    std::sort(candidates.begin(), candidates.end(), better);
    const int16_t given = static_cast<int16_t>(std::min(candidates.size(), static_cast<size_t>(std::max<int16_t>(capacity, 0))));
    for (int16_t i = 0; i < given; ++i) found[i] = candidates[static_cast<size_t>(i)].position;
    return given;
}
