// The allocation tables: the percent of a day's calories per meal for each exchange group and for
// protein, fat and carbohydrate; their built-in values, their files and their editor.
#pragma once

#include <cstdint>

constexpr int allocation_cell_size = 10;  // up to 9 characters and a NUL
constexpr int allocation_pfc_columns = 3;
constexpr int allocation_field_bytes = 8;

struct AllocationTables {
    char eu[6][6][allocation_cell_size];   // meal x exchange group
    char pfc[6][allocation_pfc_columns][allocation_cell_size];  // meal x protein, fat, carbohydrate
};

extern AllocationTables allocation_tables;

extern const char* const allocation_pfc_file;  // "alloctab.pfc"
extern const char* const allocation_eu_file;   // "alloctab.eu"

// Puts the built-in tables back (as at program start).
void allocation_tables_built_in();

// A cell's percent: leading blanks skipped, digits up to the first other character, no digits 0.
int32_t allocation_cell_value(const char* text);
int32_t allocation_eu_percent(int meal, int group);
int32_t allocation_pfc_percent(int meal, int nutrient);
// The sum of all cells of the EU table, or of the PFC table when `pfc` is not 0.
int32_t allocation_table_sum(int pfc);

// Reads alloctab.pfc, then alloctab.eu, into the tables; a missing file is reported and its table kept.
// While edits could not be saved, the tables in memory are kept instead. The name of the file last found
// missing, whose message stands on the message line, or nullptr.
const char* load_allocation_tables();
// Writes both files whole from the tables; 0, or -1 when a file could not be written: it is then left
// as it was, "Can't save " and its name are on the message line, and the edits are kept in memory.
int save_allocation_tables();
// Whether the tables in memory hold edits that their files do not: made in the editor and not saved yet,
// or not written by the last save.
extern bool allocation_edits_unsaved;
// Keeps such edits as alloctab.pfc.save and alloctab.eu.save (or the next free names) when the terminal
// goes away, never over the tables' own files; nothing when there are none.
void keep_allocation_tables();

// Reports on the message line when the shown table (by pfc_display) does not sum to 100.
void check_allocation_sum();

// The allocation table editor: -1 when left with ESC, or the MainChoice to start next. The tables are
// saved on leaving; when that fails, the user tries again or leaves them unsaved.
int16_t allocation_table_editor();
// The editor as at program load: its help box not shown yet.
void allocation_editor_reset();
