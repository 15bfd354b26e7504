// The messages of the item index and item file operations, which differ between korvale (the message
// line) and additems (console output): the program installs its texts and the way to report them.
#pragma once

#include "platform/outcome.h"

enum ItemMessage {
    item_message_cant_open_index_lookup,  // a lookup could not load itemsptr.dat
    item_message_writing_index,           // a change of the table writes the index
    item_message_index_not_written,       // the change could not be written: nothing changed
    item_message_cant_open_item_file,     // open_item_file failed
    item_message_record_not_written,      // a record could not be written over its place
    item_message_waiting_for_table,       // another program holds the table's lock, and long
    item_message_table_busy,              // the wait for the lock was given up: nothing changed
    item_message_index_rebuilt,           // the index did not match the table and was made again from it
    item_message_unfinished_change,       // a change that a program left unfinished could not be finished
    item_message_foreign_journal,         // a journal made for another table was set aside, nothing written
    item_message_journal_not_a_file,      // something that is no file is in the journal's place
    item_message_journal_left,            // a change is on disk but its journal could not be removed
    item_message_table_over_index,        // the table holds more records than the index (a %ld: the count)
    item_message_table_read_only,         // a change found items.asc without write permission
    item_message_table_not_read,          // a change could not read items.asc
    item_message_kinds
};

struct ItemMessages {
    const char* texts[item_message_kinds];
    void (*report)(const char* text);
    // A message that must stay until a key is pressed; nullptr: reported as the others are.
    void (*report_lasting)(const char* text);
};

// The installed messages, copied in at the program's start; none are shown while it is empty.
extern ItemMessages item_messages;

void item_report(ItemMessage message);
// Reports `message` so that it stays until a key is pressed.
void item_report_lasting(ItemMessage message);
// Reports `message`, whose text holds one %ld, with `count` in its place, so that it stays until a key.
void item_report_count(ItemMessage message, long count);
// Reports a text of its own (a refused table's line) in the installed way.
void item_report_text(const char* text);
// A failure whose cause is the installed text of `message` (empty while none is installed).
Outcome item_failure(ItemMessage message);
// Reports the cause of a failure in the installed way; nothing for one done, or whose message stood already.
void item_report_outcome(const Outcome& outcome);
