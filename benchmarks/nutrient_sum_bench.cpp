// Times what SHIFT F6 and the meal choice screen's F8 add up: the ten nutrients of a full day (six meals
// of 50 lines, every line another food of the shipped table), from the side file's values of each line's
// food, the first time (the side file read) and then with it kept, as the program keeps it.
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
#include "fooditems/food_table.h"
#include "fooditems/item_file.h"
#include "plan/line_nutrients.h"
#include "plan/menu.h"

namespace {

constexpr int runs = 101;

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool copy_file(const std::string& from, const char* to) {
    std::string text = file_text(from);
    std::FILE* out = std::fopen(to, "wb");
    if (!out) return false;
    bool whole = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && whole && !text.empty();
}

// Six meals of 50 lines, line after line the shipped foods in record order, a measure and a half each.
void fill_day(const std::string& table, Menu& menu) {
    size_t at = 0;
    for (int meal = 0; meal < meals; ++meal) {
        for (int line = 0; line < line_limit; ++line) {
            while (at + item_line_length <= table.size() && table.compare(at, item_key_length, item_free_key) == 0)
                at += item_line_length;
            MealEntry& entry = menu.meals.entries[line][meal];
            std::string record = table.substr(at % table.size(), item_record_length);
            item_record_to_entry(record.c_str(), &entry);
            entry.quantity = 150;
            at += item_line_length;
        }
        menu.meals.last_line[meal] = line_limit - 1;
    }
}

double microseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = argc > 1 ? argv[1] : "data";
    if (data[0] != '/') data = std::string(std::getenv("PWD") ? std::getenv("PWD") : ".") + "/" + data;
    char folder[] = "/tmp/korvale-nutrient-bench-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) return 1;
    for (const char* name : {"items.asc", "itemsptr.dat", "itemsext.asc"})
        if (!copy_file(data + "/" + name, name)) return 1;
    Menu menu{};
    fill_day(file_text("items.asc"), menu);

    auto first = std::chrono::steady_clock::now();
    NutrientSum day = day_nutrient_sum(food_table, menu);
    std::printf("a day of 300 lines, the side file read first: %.0f us\n", microseconds_since(first));
    std::vector<double> kept;
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        day = day_nutrient_sum(food_table, menu);
        kept.push_back(microseconds_since(start));
    }
    std::sort(kept.begin(), kept.end());
    std::printf("a day of 300 lines, the side file kept: %.0f us (median of %d); %d foods without sodium\n",
                kept[kept.size() / 2], runs, static_cast<int>(day.lacking[nutrient_sodium]));
    for (const char* name : {"items.asc", "itemsptr.dat", "itemsext.asc"}) unlink(name);
    if (chdir("/") != 0) return 1;
    rmdir(folder);
    return 0;
}
