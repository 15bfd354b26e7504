// The heap kept at its highest size for the run.
#pragma once

// Memory freed stays with the program: the table's image, read and copied by every change, is then
// allocated again from pages already mapped, not from new pages faulted in and given back each time.
void heap_keep_freed_memory();
