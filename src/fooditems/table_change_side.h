// The lines of itemsext.asc that a change of the table writes with its records: when the side file is
// there and one line per record, every change keeps it in step; when it is missing it stays missing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fooditems/table_journal.h"

// What a change did to the table, as the side file's lines are made from it.
struct SideChange {
    int32_t table_records;
    const std::vector<uint16_t>& changed;              // the records written
    const std::vector<char>& before;                   // the table's bytes before the change
    const std::vector<char>& after;                    // and after
    const std::vector<uint16_t>& added;                // the records put as added foods
    const std::vector<std::string>& added_extensions;  // their side file columns 21-140, or empty
    const std::vector<uint16_t>& typed;                // the records whose row was typed
    const std::vector<std::string>& typed_rows;        // those rows (their keys made from the records)
};

// Puts into `journal` the side file's lines for the change's records (their check sums before and their
// new 141 characters), and their old lines into `old_rows`; nothing when there is no side file in step
// with the table. False when the side file could not be read.
bool side_rows_for_change(const SideChange& change, TableJournal& journal, std::vector<char>& old_rows);
