// The new-items merge: the drive prompts, the merge of each record of items.new, the index written back.
#include "tools/additems/additems.h"

#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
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

// Merges the records of items.new one by one; stops when no free record is left.
void merge_records(FILE* new_items, FILE* table) {
    char record[item_record_length + 1];
    char candidate[item_record_length + 1];
    while (additems_next_record(new_items, record) == 0) {
        char match[additems_match_length + 1];
        std::memcpy(match, record, additems_match_length);
        match[additems_match_length] = '\0';
        std::printf("\rAdding: %s", match);

        int16_t target = -1;
        int16_t start = index_lookup(match);
        if (start != -1) target = index_search(table, match, additems_match_length, start, candidate);
        if (target == -1) target = index_first_free();
        if (target == -1) {
            dialog_say("\nNo room for additional items, rest skipped \n");
            return;
        }
        if (write_item_record(table, index_records[target], record) != 0) return;
        reposition_index_entry(target, record);
    }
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
        new_items = dos_open(new_path.name, "rb");
        if (!new_items)
            std::printf("Can't open new items (%s) ...\n\n", new_path.shown);
    }
    dialog_say("New Items opened...\n");

    FILE* table = dos_open(table_path.name, "r+");
    if (!table)
        std::printf("\n\nCan't open item file (%s)...", table_path.shown);
    else
        merge_records(new_items, table);

    std::fclose(new_items);
    if (table) std::fclose(table);
    if (index_loaded) write_index();
    dialog_all_done();
}
