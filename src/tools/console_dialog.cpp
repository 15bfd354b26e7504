// The console utilities' dialog: texts to standard output, keys from the console.
#include "tools/console_dialog.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/dos_keys.h"

int dialog_main(void (*run)()) {
    console_begin();
    run();
    std::fflush(stdout);
    console_end();
    return 0;
}

void dialog_say(const char* text) { std::fputs(text, stdout); }

int dialog_key() {
    std::fflush(stdout);
    return console_read_key();
}

bool dialog_quit_on_escape() {
    if (dialog_key() != key_escape) return false;
    dialog_not_run();
    return true;
}

void dialog_not_run() {
    dialog_say("\n\n NOT Run \n");
    dialog_all_done();
}

void dialog_all_done() { dialog_say("\n\nAlldone..."); }
