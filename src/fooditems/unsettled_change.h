// A change of the table answered before its syncs: held until they are made.
#pragma once


#include "fooditems/table_journal.h"

// Whether a change of items.asc's records alone, made while the lock is held around it (the item editor's
// session), is answered before its syncs: its journal written, not synced, and the program's table taking
// it at once; its journal's sync and the table's write and sync are left for table_change_settle, which the
// program calls once the answer is on screen, and which the next change, a read of a record and the lock's
// release call first. A kill in between finds
// the journal, and the next open finishes the change. Off unless the program turns it on.
void table_change_answer_first(bool on);
enum TableSettle {
    table_settle_none,    // no change was waiting for its syncs
    table_settle_done,    // its syncs and writes were made
    table_settle_failed,  // they failed: reported, the change put back or left for the next open to finish
};
// Makes the syncs and writes that a change answered first left; after a failure the program's table is read
// again from the disk.
TableSettle table_change_settle();


// Whether the change being written is answered first: the program asked for it, and the lock is held
// around the change (a session of changes, whose key wait settles it).
bool table_change_answers_first();
// Holds the change of records alone whose journal was just written, not synced.
void unsettled_change_hold(const TableJournal& journal);
// Drops a change answered first unsettled and the journal file kept, as a program that ends there would:
// the journal stays on disk for the next open. For a fresh start of the table's state.
void unsettled_change_drop();
