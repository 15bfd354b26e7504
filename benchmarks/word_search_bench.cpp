// Times the word search (SHIFT F8's search) against reading the table once, over the shipped food table
// and over a table of 5000 foods: the shipped foods and as many again named after them, each in a
// temporary working directory with the shipped words.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/food_words.h"
#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_reset.h"
#include "fooditems/word_search.h"

namespace {

// An odd number of runs, so that the sorted times have one middle value, times[50].
constexpr int runs = 101;

// A file that cannot be opened gives empty text, with no error of its own.
std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// fclose comes first in the result so that the file is closed even after a short write, and
// because buffered bytes may fail only then.
bool write_text(const char* name, const std::string& text) {
    std::FILE* out = std::fopen(name, "wb");
    if (!out) return false;
    bool whole = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && whole;
}

// The shipped table as it is, or (`foods_wanted` 5000) the shipped foods, then each again with a number
// put at its end, until there are 5000; entry n of the index is record n.
bool make_table(const std::string& data, int foods_wanted) {
    if (foods_wanted == 0)
        return write_text(item_file_name, file_text(data + "/items.asc")) &&
               write_text(index_file_name, file_text(data + "/itemsptr.dat")) &&
               write_text(words_file_name, file_text(data + "/words.txt"));
    std::string shipped = file_text(data + "/items.asc");
    std::vector<std::string> foods;
    // Steps by whole lines but keeps each record without its line end. Free records are passed
    // over, so the enlarged table has none, and a partial line at the end is ignored.
    for (size_t at = 0; at + item_line_length <= shipped.size(); at += item_line_length)
        if (shipped.compare(at, item_key_length, item_free_key) != 0) foods.push_back(shipped.substr(at, item_record_length));
    // With no foods the remainder by shipped_foods below would divide by zero.
    if (foods.empty()) return false;
    // Taken before the loop, since foods grows while it is being copied from.
    const size_t shipped_foods = foods.size();
    // Each pass over the shipped foods gets the next number: with 2000 of them, n = 0 adds ",2" to
    // the first food and n = 2000 adds ",3" to it.
    for (size_t n = 0; foods.size() < static_cast<size_t>(foods_wanted); ++n) {
        std::string food = foods[n % shipped_foods];
        std::string name = food.substr(0, item_name_length);
        // For a name all of blanks the search gives npos, which plus 1 is 0, so the whole name is
        // erased.
        name.erase(name.find_last_not_of(' ') + 1);
        // Cut to the field's width, or the unsigned count of padding blanks below would wrap
        // round.
        std::string made = (name + "," + std::to_string(n / shipped_foods + 2)).substr(0, item_name_length);
        food.replace(0, item_name_length, made + std::string(item_name_length - made.size(), ' '));
        foods.push_back(food);
    }
    std::string table, index;
    for (size_t n = 0; n < foods.size(); ++n) {
        table += foods[n] + "\r\n";
        index += foods[n].substr(0, item_key_length);
        // The record number follows the key low byte first: record 300 (0x012C) is stored as 2C
        // 01.
        index += static_cast<char>(n & 0xFF);
        index += static_cast<char>(n >> 8);
    }
    return write_text(item_file_name, table) && write_text(index_file_name, index) &&
           write_text(words_file_name, file_text(data + "/words.txt"));
}

template <typename Work>
double median_microseconds(Work work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The searches timed on one table, made in a directory of its own.
int time_searches(const std::string& data, int foods_wanted) {
    char folder[] = "/tmp/korvale-words-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) return 1;
    // The two tables are timed in one process, so what was loaded for the one before is dropped
    // first.
    item_tables_reset();
    if (!make_table(data, foods_wanted)) {
        std::fprintf(stderr, "cannot make the table from %s/items.asc\n", data.c_str());
        return 1;
    }
    // The lookup is there to get the index loaded; -1 is an ordinary answer and passes.
    if (open_item_file() != 0 || index_lookup("A") < -1 || load_words_file() != words_file_read) {
        std::fprintf(stderr, "cannot read the table or the words file\n");
        return 1;
    }
    // The file's size is found and the buffer made before timing, so that only the seek and the
    // read are measured.
    std::fseek(item_file, 0, SEEK_END);
    std::vector<char> bytes(static_cast<size_t>(std::ftell(item_file)));
    double reading = median_microseconds([&] {
        std::fseek(item_file, 0, SEEK_SET);
        // A short read would make the reference time too small and every ratio printed below too
        // large.
        if (std::fread(bytes.data(), 1, bytes.size(), item_file) != bytes.size()) std::abort();
    });
    // index_count is the last position in the index, hence the 1 added for the number of records.
    std::printf("%s, %d records: reading the table once %.0f us (median of %d)\n", foods_wanted ? "5000 foods" : "shipped table", index_count + 1, reading, runs);
    static int16_t found[index_capacity];
    clear_word_index(food_table.words);  // prepared by the first search and kept, as in the program
    auto first_start = std::chrono::steady_clock::now();
    word_search(food_table, "chicken breast", found, index_capacity);
    std::printf("first search, the names prepared: %.0f us\n",
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - first_start).count());
    const char* const searches[] = {"chicken breast", "skim milk", "half and half", "whole wheat bread", "s",
                                    "cottage cheese low fat 1%"};
    for (const char* words : searches) {
        // Set by each timed run through the reference capture; the last run's count is printed.
        int16_t count = 0;
        double searching = median_microseconds([&] { count = word_search(food_table, words, found, index_capacity); });
        std::printf("%-26s %5d found %8.0f us  %5.1fx reading the table\n", words, count, searching,
                    searching / reading);
    }
    close_item_file();
    for (const char* name : {item_file_name, index_file_name, words_file_name}) std::remove(name);
    // Leaves the folder before removing it; rmdir takes only an empty one, so the files went
    // first.
    if (chdir("/") != 0) return 1;
    rmdir(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = argc > 1 ? argv[1] : "data";
    // Made absolute here because time_searches changes the working directory, after which a
    // relative path would no longer lead to the data.
    if (data[0] != '/') {
        char here[4096];
        if (!getcwd(here, sizeof here)) return 1;
        data = std::string(here) + "/" + data;
    }
    for (int foods : {0, 5000})
        if (time_searches(data, foods) != 0) return 1;
    return 0;
}
