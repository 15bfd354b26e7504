// Program entry of reindex.
#include <cstdio>

#include "platform/console.h"
#include "tools/reindex/reindex.h"

int main() {
    console_begin();
    reindex_run();
    std::fflush(stdout);
    console_end();
    return 0;
}
