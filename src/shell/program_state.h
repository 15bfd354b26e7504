// The program's process-wide state as a whole: what is installed at start-up, and all of it put back as
// at program load.
#pragma once

#include "plan/day_work.h"

// Installs each subsystem's row of the document kinds, korvale's item messages, and the keeping of
// changed work when the terminal goes away, when the program ends on a fault (copies only) and when
// memory runs out; a write to a reader gone or past the file size limit fails with its error instead of
// ending the program.
void korvale_install();

// The day's work of the run.
DayWork& run_day_work();

// Every module's state as at program load (documents, screens' help boxes, diet, menu, tables),
// with korvale_install done.
void korvale_reset();
