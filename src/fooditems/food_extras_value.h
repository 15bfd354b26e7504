// The side file's values of the table's foods as the table keeps them: what was read, and when.
#pragma once

#include <vector>

#include "fooditems/file_stamp.h"
#include "fooditems/side_file.h"

struct FoodExtras {
    SideFileLoad load;       // one SideFood per record of the table, as last read
    std::vector<char> names; // the records' names then, item_name_length characters each
    DiskStamp table_stamp;   // items.asc when `load` was made
    DiskStamp side_stamp;    // itemsext.asc then (not seen: there was none)
    bool read;               // `load` was made at least once
    bool refusal_reported;   // the message of a refused side file was handed out once
};
