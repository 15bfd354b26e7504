// The new-items merge: the drive prompts, the merge of each record of items.new, the index written back.
#include "tools/additems/additems.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "fooditems/item_table.h"
#include "fooditems/table_lock.h"
#include "platform/dos_files.h"
#include "platform/dos_keys.h"
#include "tools/console_dialog.h"
#include "tools/record_lines.h"

namespace {

const ItemMessages additems_messages = {
    {
        "\n\n Can't open item index...\n",
        "\n\nCan't open item index...\n",
        "\n\nWriting new item index...please wait\n",
        "\n\nCan't write item index...\n",
        "\n\nCan't open item file...",
        "\n\nCan't write item file...\n",
        "\n\nWaiting for another program to finish with the FOOD ITEM TABLE...\n",
        "\n\nThe FOOD ITEM TABLE is still in use by another program.\n",
    },
    dialog_say,
};

// A path as the user names it: "a:items.new" with the drive letter typed. This PC has one disk, the
// current directory, so the file itself is opened by its name alone.
struct DrivePath {
    char shown[16];
    const char* name;
};

void make_path(DrivePath& path, int key, const char* name) {
    std::snprintf(path.shown, sizeof path.shown, "a:%s", name);
    path.shown[0] = static_cast<char>(key & 0xFF);
    path.name = name;
}

// The merge in memory: the table as read, and as the merge leaves it, with the bytes it changed.
struct Merge {
    ItemTableFile table;
    std::vector<char> merged;
    size_t changed_first;
    size_t changed_end;  // changed_first == changed_end: nothing changed
};

// Writes the 100 characters of `record` over record `number` of the merged table; a record is only ever
// written over an existing one. 0, or -1 after the message.
int merge_record(Merge& merge, uint16_t number, const char* record) {
    size_t offset = static_cast<size_t>(item_record_offset(number));
    if (offset + item_record_length > merge.merged.size()) {
        item_report(item_message_record_not_written);
        return -1;
    }
    std::memcpy(merge.merged.data() + offset, record, item_record_length);
    if (merge.changed_first == merge.changed_end) merge.changed_first = offset;
    merge.changed_first = std::min(merge.changed_first, offset);
    merge.changed_end = std::max(merge.changed_end, offset + item_record_length);
    return 0;
}

// Whether a record of the table is free: one the index should name as free.
bool holds_free_record(const std::vector<char>& table) {
    for (size_t at = 0; at + item_line_length <= table.size(); at += item_line_length)
        if (std::memcmp(table.data() + at, item_free_key, item_key_length) == 0) return true;
    return false;
}

// Merges the records of items.new one by one; stops when no free record is left.
void merge_records(FILE* new_items, Merge& merge) {
    char record[item_record_length + 1];
    char candidate[item_record_length + 1];
    while (additems_next_record(new_items, record) == 0) {
        // A record of the table holds no NUL but in its last column: such a line of items.new is no food.
        if (std::memchr(record, '\0', item_column_filler) != nullptr) {
            dialog_say("\nA line of ITEMS.NEW holds a NUL byte: it is not a food, and was not added.\n");
            continue;
        }
        char match[additems_match_length + 1];
        std::memcpy(match, record, additems_match_length);
        match[additems_match_length] = '\0';
        std::printf("\rAdding: %s", match);

        int16_t target = -1;
        int16_t start = index_lookup(match);
        if (!index_loaded) {
            dialog_say("\nNo item index, nothing added \n");
            return;
        }
        if (start != -1)
            target = index_search_with(item_table_record, &merge.merged, match, additems_match_length, start,
                                       candidate);
        if (target == -1) target = index_first_free();
        if (target == -1) {
            if (holds_free_record(merge.merged))
                dialog_say("\nNo room in the INDEX, though the table has free records: rest skipped\n"
                           "Run REINDEX, then ADDITEMS again.\n");
            else
                dialog_say("\nNo room for additional items, rest skipped \n");
            return;
        }
        if (merge_record(merge, index_records[target], record) != 0) return;
        reposition_index_entry(target, record);
    }
}

// Puts the records the merge wrote back as they were read; 0 or -1.
int put_records_back(Merge& merge) {
    return item_table_write_span(&merge.table, merge.table.bytes.data(), merge.changed_first, merge.changed_end);
}

// Writes the merge back: the new index made ready first, then the changed records in one write, then the
// index put in place; whatever fails, the table and its index are left agreeing, and the message says how.
void write_merge(Merge& merge) {
    bool changed = merge.changed_first != merge.changed_end;
    DosSafeFile index;
    if (index_write_ready(&index) != 0) {
        if (changed) dialog_say("No food was added; the FOOD ITEM TABLE was not changed.\n");
        return;
    }
    if (changed &&
        item_table_write_span(&merge.table, merge.merged.data(), merge.changed_first, merge.changed_end) != 0) {
        dos_safe_abandon(&index);
        item_report(item_message_record_not_written);
        if (put_records_back(merge) == 0)
            dialog_say("No food was added; the FOOD ITEM TABLE was put back as it was.\n");
        else
            dialog_say("The FOOD ITEM TABLE could not be put back; run REINDEX before using it.\n");
        return;
    }
    if (index_write_commit(&index) != 0 && changed) {
        if (put_records_back(merge) == 0)
            dialog_say("The foods added were taken out again; table and index are as they were.\n");
        else
            dialog_say("The foods added could not be taken out again; run REINDEX now.\n");
    }
}

// Opens the table for the merge and checks it; false (after the message) when it is not to be changed.
bool open_table(const DrivePath& path, Merge& merge) {
    ItemTableOpen opened = item_table_open(path.name, &merge.table);
    if (opened == item_table_not_found) {
        std::printf("\n\nCan't open item file (%s)...", path.shown);
        return false;
    }
    char text[160];
    if (opened == item_table_read_only) {
        std::snprintf(text, sizeof text, "The FOOD ITEM TABLE (%s) is read-only; it was not changed.", path.shown);
    } else if (opened == item_table_not_read) {
        std::snprintf(text, sizeof text, "The FOOD ITEM TABLE (%s) could not be read; it was not changed.", path.shown);
    } else {
        ItemTableFault fault = item_table_check(merge.table.bytes.data(), merge.table.bytes.size());
        if (fault.check == item_table_whole) {
            merge.merged = merge.table.bytes;
            merge.changed_first = merge.changed_end = 0;
            return true;
        }
        item_table_fault_text(fault, path.shown, text, sizeof text);
    }
    item_table_close(&merge.table);
    std::printf("\n\n%s\n", text);
    return false;
}

}  // namespace

int additems_next_record(FILE* file, char* record) {
    if (read_record_start(file, record, item_record_length) != 0) return -1;
    record[item_record_length] = '\0';
    return 0;
}

void additems_run() {
    item_messages = &additems_messages;
    dialog_say("\n\n\nThis program add the new food items (located\n");
    dialog_say("in the file ITEMS.NEW) to an existing FOOD ITEM TABLE\n");
    dialog_say("(FIT) without disturbing any additions you have made.\n");
    dialog_say("If you have not made any additions, you do not need to\n");
    dialog_say("run this program, as the FIT distributed with this disk\n");
    dialog_say("has all these items in it.\n\n");
    dialog_say(dialog_continue_prompt);
    // ESC at any prompt: nothing is written.
    if (dialog_quit_on_escape()) return;
    dialog_say("\n\nYou may remove the PROGRAM disk now if necessary.\n\n");

    DrivePath new_path;
    DrivePath table_path;
    FILE* new_items = nullptr;
    while (!new_items) {
        dialog_say("Enter the drive letter where the ITEMS.NEW file is\n");
        dialog_say("located (A, B, C, etc).  Just the single letter, or ");
        dialog_say("ESC  to quit.\n\n");
        int new_drive = dialog_key();
        if (new_drive == key_escape) {
            dialog_not_run();
            return;
        }
        dialog_say("Enter the drive letter where the FIT (ITEMS.ASC) is\n");
        dialog_say("located (A, B, C, etc).  Just the single letter, or ");
        dialog_say("ESC  to quit.\n\n");
        int table_drive = dialog_key();
        if (table_drive == key_escape) {
            dialog_not_run();
            return;
        }
        make_path(new_path, new_drive, "items.new");
        make_path(table_path, table_drive, item_file_name);
        new_items = dos_open_data(new_path.name, "rb");
        if (!new_items)
            std::printf("Can't open new items (%s) ...\n\n", new_path.shown);
    }
    dialog_say("New Items opened...\n");

    // The lock is held from the reading of the table to the new index in place.
    TableLock lock = table_lock();
    Merge merge;
    if (lock == table_lock_no_table) {
        std::printf("\n\nCan't open item file (%s)...", table_path.shown);
    } else if (lock == table_lock_held && open_table(table_path, merge)) {
        merge_records(new_items, merge);
        // When the index was never loaded (a table that could not be opened) itemsptr.dat is not touched.
        if (index_loaded) write_merge(merge);
        item_table_close(&merge.table);
    }
    std::fclose(new_items);
    if (lock == table_lock_held) table_unlock();
    dialog_all_done();
}
