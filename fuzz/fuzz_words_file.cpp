// words.txt of any bytes: read whole or refused whole, and the word search over the shipped table with
// it, for a fixed text and for the first bytes of the input as the text typed.
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/word_search.h"
#include "fuzz_support.h"
#include "platform/headless/headless.h"
#include "platform/pc.h"
#include "shell/program_state.h"

namespace {

// Every food found is a food of the index, found once.
void check_search(const char* words) {
    static int16_t found[index_capacity];
    int16_t count = word_search(food_table, words, found, index_capacity);
    static bool seen[index_capacity];
    std::memset(seen, 0, sizeof seen);
    for (int16_t i = 0; i < count; ++i) {
        fuzz_check(found[i] >= 0 && found[i] <= index_count, "a food found outside the index");
        fuzz_check(!seen[found[i]], "a food found twice");
        seen[found[i]] = true;
        char name[item_name_length + 1];
        read_item_name(name, found[i]);
        fuzz_check(std::memcmp(name, item_free_key, item_key_length) != 0, "a free record found");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_work_dir();
    headless_reset();
    pc_record_port_writes(false);
    korvale_reset();
    fuzz_write("words.txt", data, size);
    WordsFileState state = load_words_file();
    fuzz_check(state == words_file_read || state == words_file_damaged, "words.txt neither read nor refused");
    fuzz_check(state == words_file_read || word_form_count == 0, "a refused file left forms");
    for (int16_t form = 0; form < word_form_count; ++form)
        fuzz_check(word_forms[form].words[0] != '\0' && std::strlen(word_forms[form].words) < sizeof word_forms[form].words,
                   "a form of no words");
    fuzz_check(open_item_file() == 0, "items.asc cannot be opened");
    check_search("chicken breast");
    char typed[64];
    size_t length = size < sizeof typed - 1 ? size : sizeof typed - 1;
    std::memcpy(typed, data, length);
    typed[length] = '\0';
    check_search(typed);
    close_item_file();
    return 0;
}
