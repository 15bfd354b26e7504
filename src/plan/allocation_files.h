// The files of the allocation tables: alloctab.pfc and alloctab.eu, read at start and written after edits.
#pragma once

extern const char* const allocation_pfc_file;  // "alloctab.pfc"
extern const char* const allocation_eu_file;   // "alloctab.eu"

// Reads alloctab.pfc, then alloctab.eu, into the tables; a missing file is reported and its table kept.
// While edits could not be saved, the tables in memory are kept instead. The name of the file last found
// missing, whose message stands on the message line, or nullptr.
const char* load_allocation_tables();
// Writes both files whole from the tables; 0, or -1 when a file could not be written: it is then left
// as it was, "Can't save " and its name are on the message line, and the edits are kept in memory.
int save_allocation_tables();
// Whether the tables in memory hold edits that the last save could not write.
extern bool allocation_edits_unsaved;
