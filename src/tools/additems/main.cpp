// Program entry of additems.
#include <cstdio>

#include "platform/console.h"
#include "tools/additems/additems.h"

int main() {
    console_begin();
    additems_run();
    std::fflush(stdout);
    console_end();
    return 0;
}
