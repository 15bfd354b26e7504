// The new-items merge: the drive prompts, the merge of each record of items.new, the index written back.
#include "tools/additems/additems.h"

#include <cstring>
#include <string>
#include <vector>

#include "fooditems/food_item.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "fooditems/item_table.h"
#include "fooditems/side_file.h"
#include "fooditems/table_change.h"
#include "fooditems/table_lock.h"
#include "platform/dos_files.h"
#include "platform/dos_keys.h"
#include "tools/console_dialog.h"

namespace {

// additems' own wording of the table's messages, the one table of texts of this program; the run puts the
// drive's paths into the installed copy.
ItemMessages additems_messages() {
    const ItemMessages messages = {
        {
            "\n\n Can't open item index...\n",
            "\n\nWriting new item index...please wait\n",
            "\n\nCan't write item index...\n",
            nullptr,  // with the path the user named: set by the run
            "\n\nCan't write item file...\n",
            "\n\nWaiting for another program to finish with the FOOD ITEM TABLE...\n"
            "Press ESC to give up.\n",
            "\n\nThe FOOD ITEM TABLE is still in use by another program; nothing changed.\n",
            "\n\nThe INDEX did not match the FOOD ITEM TABLE; it was made again from the table.\n",
            "\n\nA change of the FOOD ITEM TABLE left unfinished could not be finished; nothing changed.\n",
        },
        dialog_report,
        nullptr,
    };
    return messages;
}

static_assert(item_message_table_not_read - item_message_foreign_journal + 1 == dialog_table_text_count);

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

// Whether a byte is a control character that no food record holds.
bool control_byte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Reads every record of items.new, each the first 100 characters of a line, with the side file's columns
// that a line may carry after a '|' at column 100 (the rest of a longer line is not part of it); false, after naming the line, when a line is not a whole record: shorter than 100
// characters, or holding a control byte among its first 99 (the last column may hold the 0 byte the table
// editor writes).
bool read_new_records(FILE* file, std::vector<std::string>& records, std::vector<std::string>& extensions) {
    std::string line;
    long number = 0;
    int c = 0;
    for (;;) {
        line.clear();
        while ((c = std::getc(file)) != EOF && c != '\r' && c != '\n') line += static_cast<char>(c);
        if (c == '\r') {
            int next = std::getc(file);
            if (next != '\n' && next != EOF) std::ungetc(next, file);
        }
        if (c == EOF && line.empty()) return true;
        ++number;
        const char* fault = nullptr;
        if (line.size() < static_cast<size_t>(item_record_length)) fault = "is shorter than a food record";
        for (size_t i = 0; !fault && i + 1 < static_cast<size_t>(item_record_length); ++i)
            if (control_byte(static_cast<unsigned char>(line[i]))) fault = "holds a control character";
        if (fault) {
            std::printf("\n\nLine %ld of ITEMS.NEW %s (100 characters):\nnothing was added.\n", number, fault);
            return false;
        }
        records.push_back(line.substr(0, item_record_length));
        // The side file's columns 21-140 after a '|' at column 100, when the line carries them.
        bool extended = line.size() >= static_cast<size_t>(item_record_length + 1 + side_extension_length) &&
                        line[item_record_length] == '|';
        extensions.push_back(extended ? line.substr(item_record_length + 1, side_extension_length) : std::string());
        if (c == EOF) return true;
    }
}

// Merges the records one by one into the change; stops when no free record is left. False when a food
// was refused because the free records past the first 5000 cannot be found by the index.
bool merge_records(const std::vector<std::string>& records, const std::vector<std::string>& extensions,
                   TableChange& change) {
    char candidate[item_record_length + 1];
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& record = records[i];
        char match[additems_match_length + 1];
        std::memcpy(match, record.data(), additems_match_length);
        match[additems_match_length] = '\0';
        std::printf("\rAdding: %s", match);

        int32_t target = -1;
        int16_t start = index_lookup(change.index, match);
        if (start != -1) {
            int16_t found = index_search_with(change.index, item_table_record, &change.bytes, match,
                                              additems_match_length, start, candidate);
            if (found != -1) target = change.index.records[found];
        }
        if (target == -1) target = table_change_free_record(&change);
        if (target == -1 && change.table.records > index_capacity) {
            item_report_count(item_message_table_over_index, static_cast<long>(change.table.records));
            return false;
        }
        if (target == -1) {
            dialog_say("\nNo room for additional items, rest skipped \n");
            return true;
        }
        const char* extension = extensions[i].empty() ? nullptr : extensions[i].data();
        if (table_change_put_added(&change, static_cast<uint16_t>(target), record.data(), extension) != 0) return true;
    }
    return true;
}

// Asks for the drives of ITEMS.NEW and of the table until ITEMS.NEW opens; null when ESC was pressed.
FILE* open_new_items(DrivePath& new_path, DrivePath& table_path) {
    for (;;) {
        dialog_say("Enter the drive letter where the ITEMS.NEW file is\n");
        dialog_say("located (A, B, C, etc).  Just the single letter, or ");
        dialog_say("ESC  to quit.\n\n");
        int new_drive = dialog_key();
        if (new_drive == key_escape) return nullptr;
        dialog_say("Enter the drive letter where the FIT (ITEMS.ASC) is\n");
        dialog_say("located (A, B, C, etc).  Just the single letter, or ");
        dialog_say("ESC  to quit.\n\n");
        int table_drive = dialog_key();
        if (table_drive == key_escape) return nullptr;
        make_path(new_path, new_drive, "items.new");
        make_path(table_path, table_drive, item_file_name);
        FILE* new_items = dos_open_data(new_path.name, "rb");
        if (new_items) return new_items;
        std::printf("Can't open new items (%s) ...\n\n", new_path.shown);
    }
}

// The records merged into the table in one change: 0, or 1 when the table could not be taken, the
// records were refused or the change failed.
int add_to_table(const std::vector<std::string>& records, const std::vector<std::string>& extensions,
                 const DrivePath& table_path) {
    // The table and its index are read as they are now and written back in one change, under the lock.
    char cant_open[64];
    std::snprintf(cant_open, sizeof cant_open, "\n\nCan't open item file (%s)...", table_path.shown);
    item_messages.texts[item_message_cant_open_item_file] = cant_open;
    int status = 1;
    TableChange change;
    if (table_change_begin(&change) == 0) {
        status = merge_records(records, extensions, change) ? 0 : 1;
        if (table_change_commit(&change) != 0) {
            dialog_say("No food was added; the FOOD ITEM TABLE and its INDEX are as they were.\n");
            status = 1;
        }
        // A journal left after the change: the change is not finished.
        if (table_change_failed) status = 1;
        table_change_end(&change);
    }
    item_messages.texts[item_message_cant_open_item_file] = nullptr;
    return status;
}

}  // namespace

int additems_run() {
    item_messages = additems_messages();
    for (int i = 0; i < dialog_table_text_count; ++i)
        item_messages.texts[item_message_foreign_journal + i] = dialog_table_texts[i];
    table_lock_wait.given_up = dialog_escape_pressed;
    dialog_say("\n\n\nThis program add the new food items (located\n");
    dialog_say("in the file ITEMS.NEW) to an existing FOOD ITEM TABLE\n");
    dialog_say("(FIT) without disturbing any additions you have made.\n");
    dialog_say("If you have not made any additions, you do not need to\n");
    dialog_say("run this program, as the FIT distributed with this disk\n");
    dialog_say("has all these items in it.\n\n");
    dialog_say(dialog_continue_prompt);
    // ESC at any prompt: nothing is written.
    if (dialog_quit_on_escape()) return 0;
    dialog_say("\n\nYou may remove the PROGRAM disk now if necessary.\n\n");

    DrivePath new_path;
    DrivePath table_path;
    FILE* new_items = open_new_items(new_path, table_path);
    if (!new_items) {
        dialog_not_run();
        return 0;
    }
    dialog_say("New Items opened...\n");
    std::vector<std::string> records;
    std::vector<std::string> extensions;
    bool whole = read_new_records(new_items, records, extensions);
    std::fclose(new_items);

    // Refused input, a table that could not be taken or a change that failed: the status says so.
    const int status = whole ? add_to_table(records, extensions, table_path) : 1;
    dialog_all_done();
    return status;
}
