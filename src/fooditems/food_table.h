// The food table as a program holds it: the open items.asc, the loaded index and its state, and what a
// change needs to see that the files are as this program last read them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "fooditems/file_stamp.h"
#include "fooditems/food_extras_value.h"
#include "fooditems/item_index_value.h"
#include "fooditems/meal_entry.h"
#include "fooditems/word_search_index.h"

struct FoodTable {
    FILE* file;                // items.asc open for the lookups, from open_item_file; nullptr while closed
    MealEntry current;         // the food that the last successful find_item read
    ItemIndex index;           // itemsptr.dat in memory
    std::vector<char> bytes;   // items.asc as this program last read or wrote it whole
    DiskStamp table_stamp;     // items.asc when `bytes` were read or written
    DiskStamp index_stamp;     // itemsptr.dat when `index` was read or written
    DiskStamp checked_stamp;   // items.asc when open_item_file last read it whole and found whole records
    bool records_from_image;   // `file` was found to be `bytes` when opened: its records are read from them
    WordIndex words;           // the names prepared for the word search, brought up to date by each search
    FoodExtras extras;         // itemsext.asc as read against the table, brought up to date by each look
};

// The program's food table. One for now, reached from here by the screens' lookups; it moves into the
// program's value, and is handed to the screens, once those take it as a parameter.
extern FoodTable food_table;

// Whether `stamp` is items.asc as this program last found it whole records: read whole and checked by a
// lookup's open, or read or written whole with the index checked against it.
bool food_table_known_whole(const FoodTable& table, const DiskStamp& stamp);

// Forgets what the program read of the table: the next lookup and change read both files again.
void food_table_forget(FoodTable& table);
