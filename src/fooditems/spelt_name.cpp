// Spelling out a food's name by the words file's lines.
#include "fooditems/spelt_name.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

constexpr size_t longest_run = 4;  // the words of a name that one form may stand for

// A word of the name: where it stands, and its letters in capitals as the words file's forms hold them.
struct NameWord {
    size_t start, end;
    std::string upper;
};

bool word_character(unsigned char c) { return std::isalnum(c) || c == '%' || c == '\''; }

// The name's words: runs of letters, digits, % and apostrophes, a / that ends one kept with it ("W/"), and
// & a word of its own.
std::vector<NameWord> name_words(const std::string& name) {
    std::vector<NameWord> words;
    for (size_t at = 0; at < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[at]);
        if (c == '&') {
            words.push_back({at, at + 1, "&"});
            ++at;
        } else if (word_character(c)) {
            size_t end = at;
            while (end < name.size() && word_character(static_cast<unsigned char>(name[end]))) ++end;
            if (end < name.size() && name[end] == '/') ++end;
            NameWord word{at, end, name.substr(at, end - at)};
            for (char& letter : word.upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            words.push_back(word);
            at = end;
        } else {
            ++at;
        }
    }
    return words;
}

// The first form of the line that form `at` belongs to: a line's forms stand together, its first first.
const WordForm& first_form_of(const WordsFile& words, int at) {
    while (at > 0 && words.forms[at - 1].line == words.forms[at].line) --at;
    return words.forms[at];
}

// The line's first form for the run of words `run` (joined by blanks), when a line holds the run as a
// form shorter than its first; nullptr otherwise.
const char* spelt_form(const WordsFile& words, const std::string& run) {
    for (int at = 0; at < words.count; ++at) {
        if (run != words.forms[at].words) continue;
        const WordForm& first = first_form_of(words, at);
        if (std::strlen(first.words) > run.size()) return first.words;
    }
    return nullptr;
}

// The run of words from `first` that a form stands for (one word where none does), and its spelling.
size_t spelt_run(const WordsFile& words, const std::vector<NameWord>& name, size_t first, const char*& spelt) {
    for (size_t length = std::min(longest_run, name.size() - first); length >= 1; --length) {
        // A run stands within one part of the name: no comma between its words.
        std::string run = name[first].upper;
        for (size_t k = 1; k < length; ++k) run += " " + name[first + k].upper;
        if ((spelt = spelt_form(words, run))) return length;
    }
    spelt = nullptr;
    return 1;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string spelt_out_name(const WordsFile& words, const char* name) {
    std::string text(name ? name : "");
    while (!text.empty() && text.back() == ' ') text.pop_back();
    const std::vector<NameWord> found = name_words(text);
    std::string out;
    size_t at = 0;  // the first character of `text` not yet put out
    for (size_t i = 0; i < found.size();) {
        // What stands between the words as it is, a comma followed by one blank.
        for (; at < found[i].start; ++at) {
            if (text[at] == ',') {
                out += ", ";
                while (at + 1 < found[i].start && text[at + 1] == ' ') ++at;
            } else {
                out += text[at];
            }
        }
        const char* spelt = nullptr;
        size_t length = spelt_run(words, found, i, spelt);
        // A run crossing a comma is no run.
        for (size_t k = i; spelt && k + 1 < i + length; ++k)
            if (text.find(',', found[k].end) < found[k + 1].start) spelt = nullptr, length = 1;
        const size_t end = found[i + length - 1].end;
        out += lower(spelt ? std::string(spelt) : text.substr(found[i].start, end - found[i].start));
        // "W/SKIN": the word spelt out stands apart from the next.
        if (spelt && end < text.size() && word_character(static_cast<unsigned char>(text[end]))) out += ' ';
        at = end;
        i += length;
    }
    out += text.substr(std::min(at, text.size()));
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}
