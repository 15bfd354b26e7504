// Whether the data files of a working directory are well formed: documents of their layouts, the
// allocation tables, the food item table of whole records and an index naming every record once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using FileBytes = std::vector<unsigned char>;

// The whole file in large reads (the soak reads the table after every run); empty when unreadable.
FileBytes whole_file(const std::string& name);

// Each gives an empty text when the bytes are well formed, else what is wrong with them.
std::string diet_file_fault(const FileBytes& bytes);
std::string menu_file_fault(const FileBytes& bytes);
std::string recipe_file_fault(const FileBytes& bytes);
// An allocation table of `cells` fields of 8 bytes, then CR LF.
std::string allocation_file_fault(const FileBytes& bytes, int cells);
// Whole records of 100 characters ending CR LF, no line end inside a record.
std::string item_table_fault(const FileBytes& table);
// Every record of `table` named by exactly one entry, with the record's first four characters as its
// key, no entry naming a record the table lacks, and the entries sorted as lookups need them.
std::string item_index_fault(const FileBytes& index, const FileBytes& table);

// Copies the shipped data files (items.asc, itemsptr.dat, the allocation tables, help.txt) into the
// current directory; false when one could not be copied.
bool copy_shipped_files();

// What a file was when it was last checked: its size, change time and inode.
struct FileStamp {
    long long size, changed_ns, inode;
    bool operator==(const FileStamp& other) const {
        return size == other.size && changed_ns == other.changed_ns && inode == other.inode;
    }
};
using FileStamps = std::map<std::string, FileStamp>;

// Every data file of the current directory checked by its kind, and no temporary of a save left
// beside one: "NAME: what is wrong" for each fault found. With `checked`, a file whose stamp is the one
// it had when found well formed before is not read again; the stamps of those found well formed now are
// kept there.
std::vector<std::string> work_dir_faults(FileStamps* checked = nullptr);
