// Work kept when the terminal goes away: every changed document written beside its own file as
// NAME.dt.save, NAME.mn.save or NAME.rc.save (KORVALE when it was never named), the next free name
// (NAME.dt.save1, NAME.dt.save2 ...) when that one is taken, and the notice of such files at the next start.
#pragma once

#include "platform/dos_files.h"

// Writes what `write` gives of `document`, whole or not at all, as `name`.save, or as the first of `name`.save1 to
// `name`.save99 that no file holds when that name is taken or cannot be written: a file kept earlier is
// never written over. 0, or -1 when nothing could be kept.
int keep_file(const char* name, void (*write)(DosSafeFile* file, const void* document), const void* document);

// Keeps every loaded and changed document, never over the document itself. Shows nothing: the terminal
// is gone.
void keep_changed_documents();

// Names the kept files of the working directory (every NAME.save and NAME.saveN) on the message line;
// nothing when there are none.
void show_kept_documents();
