// reindex: rebuilds itemsptr.dat from the first four characters of every record of items.asc.
#pragma once

// The whole run, talking to the user on standard output and reading keys through the console; the
// status of the program: 0, or 1 when the index could not be written.
int reindex_run();
