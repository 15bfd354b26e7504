// Work kept when the terminal goes away: every changed document written beside its own file as
// NAME.dt.save, NAME.mn.save or NAME.rc.save (KORVALE when it was never named), and the notice of such
// files at the next start.
#pragma once

// Writes the kept file of every loaded and changed document, whole or not at all, never over the
// document itself. Shows nothing: the terminal is gone.
void keep_changed_documents();

// Names the kept files of the working directory on the message line; nothing when there are none.
void show_kept_documents();
