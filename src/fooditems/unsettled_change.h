// A change of the table answered before its syncs (table_change_answer_first): held until they are made.
#pragma once

#include <vector>

#include "fooditems/table_journal.h"

// Whether the change being written is answered first: the program asked for it, and the lock is held
// around the change (a session of changes, whose key wait settles it).
bool table_change_answers_first();
// Holds the change whose journal was just written, not synced: `before_texts` its records' 100 characters
// before it, `old_side_rows` their side file lines before it (or empty).
void unsettled_change_hold(const TableJournal& journal, const std::vector<char>& before_texts,
                           const std::vector<char>& old_side_rows);
