// The journal file a program keeps between the changes it makes while it holds the table's lock around
// them (the item editor's session): each change's journal is written over it, so that its sync is its
// bytes' alone and never a new file's and its name's; once a change is on disk the file is marked as no
// journal, and it is removed when the lock is let go.
#pragma once

#include <cstddef>
#include <cstdint>

// The kept journal's descriptor, to write a change's journal over, while `name` is still the file it was
// kept as (not removed or replaced since); else -1, and a kept file no longer there is forgotten.
int kept_journal_take(const char* name);
// Whether `name` is the kept journal.
bool kept_journal_is(const char* name);
// Keeps the open journal `file`, just made as `name` (empty, its name not yet on the disk), for the change
// being written or, with `session`, for the changes of the session after it as well; false, the file closed,
// when it cannot be kept.
bool kept_journal_keep(int file, const char* name, bool session);
// Whether the kept file is kept for the changes of a session.
bool kept_journal_in_session();
// Makes the kept file `size` bytes long (after its new bytes were written over it); 0 or -1.
int kept_journal_resize(size_t size);
// Gets the kept file's bytes onto the disk, and its name with them the first time; 0 or -1.
int kept_journal_sync();
// Marks the kept journal as no journal (its first four bytes zero), not synced: a mark lost by a crash
// leaves a journal whose change is on disk, which the next open just removes. 0 or -1.
int kept_journal_retire();
// Closes the kept journal and forgets it, leaving the file where it is; 0, or -1 when its close failed.
int kept_journal_forget();
// Removes the kept journal (when it is still at its name) and closes it: the lock is let go. The removal is
// not synced: a marked journal back after a crash is removed by the next open.
void kept_journal_let_go();
