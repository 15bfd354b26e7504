// The plain names and ten more values of the table's foods (itemsext.asc) as last read against the table.
#pragma once

#include <cstdint>
#include <string>

#include "fooditems/file_stamp.h"
#include "fooditems/food_extras_names.h"
#include "fooditems/side_file.h"

struct FoodExtras {
    SideFileLoad load;       // one SideFood per record of the table, as last read
    RecordNames records_by_name;  // the table's records by their names then
    DiskStamp table_stamp;   // items.asc when `load` was made
    DiskStamp side_stamp;    // itemsext.asc then (not seen: there was none)
    bool read;               // `load` was made at least once
    bool refusal_reported;   // the message of a refused side file was handed out once
    bool held;               // taken as they are, without looking at the files, until let go
};
