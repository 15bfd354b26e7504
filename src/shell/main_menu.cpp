// The main menu loop, the dispatch to the function screens and the program as a whole.
#include "shell/main_menu.h"

int16_t active_function = 0;
int16_t active_document = 0;

int16_t dispatch(int16_t) { return -1; }

int korvale_run() { return 0; }
