// Program entry of korvale: takes the terminal, runs the program, gives the terminal back.
#include "platform/frontend.h"
#include "platform/heap_reserve.h"
#include "shell/client_directory.h"
#include "shell/main_menu.h"

int main() {
    heap_keep_freed_memory();
    if (set_up_client_directory() != 0 || frontend_open() != 0) return 1;
    int status = korvale_run();
    frontend_close();
    return status;
}
