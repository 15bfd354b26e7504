// The files of the allocation tables: alloctab.pfc and alloctab.eu, read at start and written after edits.
#pragma once

#include "plan/allocation_tables.h"

// The allocation tables in use, and whether they hold edits that their files do not: made in the editor
// and not saved yet, or not written by the last save.
struct Allocation {
    AllocationTables tables = built_in_allocation_tables();
    bool edits_unsaved = false;
};

constexpr char allocation_pfc_file[] = "alloctab.pfc";
constexpr char allocation_eu_file[] = "alloctab.eu";

// Reads alloctab.pfc, then alloctab.eu, into the tables; a missing file leaves its table as it was.
// While edits could not be saved, the tables in memory are kept instead. The name of the file last found
// missing (the screen says "Can't find " and the name), or nullptr.
const char* load_allocation_tables(Allocation& allocation);
// Writes both files whole from the tables; nullptr, or the name of a file that could not be written (the
// screen says "Can't save " and the name): it is then left as it was and the edits are kept in memory.
const char* save_allocation_tables(Allocation& allocation);

// Keeps such edits as alloctab.pfc.save and alloctab.eu.save (or the next free names) when the terminal
// goes away, never over the tables' own files; nothing when there are none.
void keep_allocation_tables(const Allocation& allocation);
