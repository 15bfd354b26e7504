// The index rebuild: read the keys of items.asc, sort the foods' keys, write one entry per record.
#include "tools/reindex/reindex.h"

#include <cstdio>
#include <cstring>

#include "fooditems/food_item.h"
#include "fooditems/index_check.h"
#include "fooditems/item_index.h"
#include "fooditems/item_messages.h"
#include "fooditems/table_change.h"
#include "fooditems/table_lock.h"
#include "tools/console_dialog.h"

namespace {

void say(const char* text) { dialog_say(text); }

// reindex's own wording of the table's messages, the one table of texts of this program; the run puts its
// dialog's texts into the installed copy.
ItemMessages reindex_messages() {
    const ItemMessages messages = {
        {
            nullptr,
            nullptr,
            "\n\nCan't write new index (itemsptr.dat) ...",
            "Can't open item file\n",
            nullptr,
            "\n\nWaiting for another program to finish with the FOOD ITEM TABLE...\n"
            "Press ESC to give up.\n",
            "\n\nThe FOOD ITEM TABLE is still in use by another program; nothing changed.\n",
            nullptr,
            "\n\nA change of the FOOD ITEM TABLE left unfinished could not be finished; nothing changed.\n",
        },
        dialog_report,
        nullptr,
    };
    return messages;
}

// The keys of every record, in record order, into the change's index: the number of records.
int read_keys(TableChange& change) {
    int count = change.table.records;
    for (int record = 0; record < count; ++record) {
        dialog_counter(record);
        std::memcpy(change.index.keys[record], change.bytes.data() + item_record_offset(static_cast<uint16_t>(record)),
                    item_key_length);
        change.index.records[record] = static_cast<uint16_t>(record);
    }
    dialog_counter(count);
    return count;
}

// Sorts the keys as the lookup compares them and writes the index through a change of the table; whether
// it is on disk.
bool write_rebuilt_index(TableChange& change, int count) {
    say("\nAnalyzing...\n");
    ItemIndex& index = change.index;
    int sorted = index_sorted_count(index.keys, count);
    for (int position = count - 1; position >= 1 && position + 1 >= sorted; --position) dialog_counter(position, "  ");
    say("\nSorting...\n");
    for (int i = 0; i + 1 < sorted; ++i) dialog_counter(i);
    index_sort(index.keys, index.records, sorted);
    index.count = static_cast<int16_t>(count - 1);
    index.loaded = true;

    say("\n\nWriting index record:\n");
    for (int i = 0; i < count; ++i) dialog_counter(i + 1);
    return table_change_commit(&change) == 0;
}

}  // namespace

int reindex_run() {
    say("\n\n\nThis program will re-make the INDEX to the \n");
    say("FOOD ITEM TABLE.  It won't hurt to run it but it can\n");
    say("take from 3 to 30 minutes depending on the drive type\n");
    say("and number of items you've added.  It is not necessary\n");
    say("to run it unless the INDEX is corrupted.\n\n");
    say(dialog_continue_prompt);
    if (dialog_quit_on_escape()) return 0;
    say("\n\n\nPress Any Key when FOOD ITEM TABLE is in default drive\n");
    dialog_key();
    say("\nReading FIT record:\n");

    // The table is read, checked and given its new index under the lock, in one change.
    item_messages = reindex_messages();
    for (int i = 0; i < dialog_table_text_count; ++i)
        item_messages.texts[item_message_foreign_journal + i] = dialog_table_texts[i];
    table_lock_wait.given_up = dialog_escape_pressed;
    TableChange change;
    if (table_change_begin(&change, table_change_makes_index) != 0) {
        dialog_not_run();
        return 1;
    }
    // Every refusal, and a change that failed or left its journal, ends with status 1.
    int status = 1;
    if (change.table.records > index_capacity) {
        for (int record = 0; record <= index_capacity; ++record) dialog_counter(record);
        std::printf("\n\nThe FOOD ITEM TABLE has more than %d records; the INDEX was not changed.\n", index_capacity);
        dialog_not_run();
    } else if (change.table.records == 0) {
        dialog_counter(0);
        dialog_not_run();
    } else {
        int count = read_keys(change);
        if (!table_change_index_writable())
            say("Can't open new index (itemsptr.dat) ...");
        else if (write_rebuilt_index(change, count) && !table_change_failed)
            status = 0;
        dialog_all_done();
    }
    table_change_end(&change);
    return status;
}
