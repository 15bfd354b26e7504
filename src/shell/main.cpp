// Program entry of korvale: takes the terminal, runs the program, gives the terminal back.
#include "platform/frontend.h"
#include "shell/main_menu.h"

int main() {
    if (frontend_open() != 0) return 1;
    int status = korvale_run();
    frontend_close();
    return status;
}
