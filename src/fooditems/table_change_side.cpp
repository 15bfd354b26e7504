// The side file's lines of a table change: made from the old lines or the added foods' extensions.
#include "fooditems/table_change_side.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/side_file.h"

namespace {

off_t line_offset(uint16_t record) { return static_cast<off_t>(record) * side_line_length; }

// The extension given with `record` by table_change_put_added, or nullptr; `added` whether it was added.
const char* extension_of(const SideChange& change, uint16_t record, bool& added) {
    auto at = std::find(change.added.begin(), change.added.end(), record);
    added = at != change.added.end();
    if (!added) return nullptr;
    const std::string& extension = change.added_extensions[static_cast<size_t>(at - change.added.begin())];
    return extension.empty() ? nullptr : extension.data();
}

// The row typed for `record`, with the key of the record's new text, into `row`; false when none was typed
// or it is not of the side file's form.
bool typed_row(const SideChange& change, uint16_t record, const char* text, char* row) {
    auto at = std::find(change.typed.begin(), change.typed.end(), record);
    if (at == change.typed.end()) return false;
    const std::string& typed = change.typed_rows[static_cast<size_t>(at - change.typed.begin())];
    std::memcpy(row, typed.data(), side_row_length);
    std::memcpy(row, text, side_key_length);
    return side_row_valid(row);
}

}  // namespace

bool side_rows_for_change(const SideChange& change, TableJournal& journal, std::vector<char>& old_rows) {
    old_rows.clear();
    int file = open(side_file_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) return true;
    struct stat status;
    bool in_step = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                   static_cast<uint64_t>(status.st_size) ==
                       static_cast<uint64_t>(change.table_records) * side_line_length;
    // A side file not one line per record is left as it is: its reader refuses it.
    bool ok = true;
    char old_row[side_row_length];
    char row[side_row_length];
    for (size_t i = 0; in_step && ok && i < change.changed.size(); ++i) {
        uint16_t record = change.changed[i];
        ok = pread(file, old_row, side_row_length, line_offset(record)) == side_row_length;
        if (!ok) break;
        bool added = false;
        const char* extension = extension_of(change, record, added);
        const char* text = change.after.data() + item_record_offset(record);
        if (typed_row(change, record, text, row)) {
        } else if (added)
            side_row_added(text, extension, row);
        else
            side_row_for(text, change.before.data() + item_record_offset(record), old_row, row);
        old_rows.insert(old_rows.end(), old_row, old_row + side_row_length);
        journal.side_before.push_back(table_journal_sum(old_row, side_row_length));
        journal.side_texts.insert(journal.side_texts.end(), row, row + side_row_length);
    }
    close(file);
    if (!ok) {
        journal.side_before.clear();
        journal.side_texts.clear();
        old_rows.clear();
    }
    return ok;
}
