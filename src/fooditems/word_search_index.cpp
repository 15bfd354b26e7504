// The word index kept in step with items.asc, one record prepared at a time.
#include "fooditems/word_search_index.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "fooditems/word_search_marks.h"

namespace {

// An existing entry is left as it is and its number returned; `next` is stored only for a text not
// seen before.
uint32_t number_in(std::unordered_map<std::string, uint32_t>& numbers, const char* text, uint32_t next) {
    return numbers.emplace(text, next).first->second;
}

// A word's number is its position in `index.words`. A new word gets the current size, so its entry
// must be pushed before another word is numbered. `word` with its NUL must fit food_word_length.
uint32_t word_number(WordIndex& index, const char* word) {
    const uint32_t number = number_in(index.word_numbers, word, static_cast<uint32_t>(index.words.size()));
    if (number < index.words.size()) return number;
    IndexedWord entry{};
    std::memcpy(entry.text, word, std::strlen(word) + 1);
    char singular[food_word_length];
    singular_word(word, singular);
    // Singulars are numbered in a series of their own: two words with the same singular share this
    // number while their word numbers differ.
    entry.singular = number_in(index.singular_numbers, singular,
                               static_cast<uint32_t>(index.singular_numbers.size()));
    index.words.push_back(entry);
    return number;
}

// Splits the name held at `at` (item_name_length characters) into the record's words.
void prepare_name(WordIndex& index, const char* at, PreparedName& record) {
    std::memcpy(record.name, at, item_name_length);
    record.prepared = true;
    record.free = std::memcmp(at, item_free_key, item_key_length) == 0;
    // The copy gives the name the NUL it lacks in the table, and lets the comma be overwritten
    // without touching the table or `record.name`.
    char name[item_name_length + 1];
    std::memcpy(name, at, item_name_length);
    name[item_name_length] = '\0';
    char words[item_name_length][food_word_length];
    const int count = split_food_words(name, words, item_name_length);
    // A name without a comma is all heads; STRAWBERRY,RAW has a count of 2 and 1 head.
    int heads = count;
    if (char* comma = std::strchr(name, ',')) {
        *comma = '\0';
        char head_words[item_name_length][food_word_length];
        heads = split_food_words(name, head_words, item_name_length);
    }
    record.count = static_cast<uint8_t>(count);
    record.heads = static_cast<uint8_t>(heads);
    record.branded = names_restaurant_or_brand(words, count);
    for (int i = 0; i < count; ++i) record.words[i] = word_number(index, words[i]);
}

}  // namespace

void clear_word_index(WordIndex& index) {
    // No file has size -1, so the next update finds a difference and starts afresh.
    index.size = -1;
    index.records.clear();
    index.words.clear();
    index.word_numbers.clear();
    index.singular_numbers.clear();
}

bool update_word_index(WordIndex& index, FILE* file) {
    struct stat status;
    // pread goes past the stream's buffer, so pending writes must be flushed first. It also leaves
    // the file position alone.
    if (std::fflush(file) != 0 || fstat(fileno(file), &status) != 0 || status.st_size < 0) return false;
    // With the same file and size, numbers already given stay valid, and words of replaced names
    // keep theirs.
    if (status.st_dev != index.device || status.st_ino != index.inode || status.st_size != index.size) {
        clear_word_index(index);
        index.device = status.st_dev;
        index.inode = status.st_ino;
        index.size = status.st_size;
    }
    index.table.resize(static_cast<size_t>(status.st_size));
    size_t got = 0;
    while (got < index.table.size()) {
        const ssize_t read_now = pread(fileno(file), index.table.data() + got, index.table.size() - got,
                                       static_cast<off_t>(got));
        if (read_now < 0) return false;
        // The file became shorter after fstat; what was read is used.
        if (read_now == 0) break;
        got += static_cast<size_t>(read_now);
    }
    index.table.resize(got);
    // A last line cut short counts if its whole name is there: two lines plus item_name_length
    // bytes make 3 records, one byte less makes 2. The comparison below therefore stays inside the
    // table.
    index.records.resize(got / item_line_length + (got % item_line_length >= item_name_length ? 1 : 0));
    for (size_t record = 0; record < index.records.size(); ++record) {
        const char* at = index.table.data() + record * item_line_length;
        PreparedName& prepared = index.records[record];
        // Records added by the resize are not yet `prepared`, so they are split whatever their
        // name bytes.
        if (!prepared.prepared || std::memcmp(prepared.name, at, item_name_length) != 0)
            prepare_name(index, at, prepared);
    }
    return true;
}

// Looks up without adding, so searched words never enter the index.
uint32_t indexed_word_number(const WordIndex& index, const char* text) {
    auto found = index.word_numbers.find(text);
    return found == index.word_numbers.end() ? no_indexed_word : found->second;
}

// The result compares only with `IndexedWord::singular`, not with word numbers.
uint32_t indexed_singular_number(const WordIndex& index, const char* singular) {
    auto found = index.singular_numbers.find(singular);
    return found == index.singular_numbers.end() ? no_indexed_word : found->second;
}
