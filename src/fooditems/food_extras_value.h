// The plain names and ten more values of the table's foods (itemsext.asc) as last read against the table.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "fooditems/file_stamp.h"
#include "fooditems/side_file.h"

struct FoodExtras {
    SideFileLoad load;       // one SideFood per record of the table, as last read
    // The records by their names then (item_name_length characters, trailing blanks dropped, letters in
    // capitals): the first record of each name.
    std::unordered_map<std::string, uint32_t> records_by_name;
    DiskStamp table_stamp;   // items.asc when `load` was made
    DiskStamp side_stamp;    // itemsext.asc then (not seen: there was none)
    bool read;               // `load` was made at least once
    bool refusal_reported;   // the message of a refused side file was handed out once
    bool held;               // taken as they are, without looking at the files, until let go
};
