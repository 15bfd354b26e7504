// The heap kept at its highest size for the run.
#include "platform/heap_reserve.h"

#include <malloc.h>

void heap_keep_freed_memory() {
    // Blocks up to 16 MB come from the heap, and its top is never given back below 64 MB: a change of the
    // food table makes and drops copies of the table's image (300 KB and more), which would otherwise be
    // mapped afresh, and their pages faulted in, at every change.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}
