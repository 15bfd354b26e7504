// The console utilities' dialog: texts to standard output, keys from the console.
#include "tools/console_dialog.h"

#include <cstdio>
#include <cstring>

#include "platform/console.h"
#include "platform/dos_keys.h"

// Runs a utility between console_begin and console_end, so its key reading belongs inside `run`.
// Texts go through buffered stdout while keys come from the console, so stdout is flushed before
// each key is asked for and before the console is given back.
int dialog_main(int (*run)()) {
    console_begin();
    int status = run();
    std::fflush(stdout);
    console_end();
    return status;
}

void dialog_say(const char* text) { std::fputs(text, stdout); }

void dialog_report(const char* text) {
    size_t length = std::strlen(text);
    // The empty text is caught first, or text[length - 1] would read before its start.
    if (length == 0 || text[0] == '\n' || text[length - 1] == '\n') {
        dialog_say(text);
        return;
    }
    std::printf("\n\n%s\n", text);
}

bool dialog_escape_pressed() {
    std::fflush(stdout);
    return console_key_within(0) == key_escape;
}

void dialog_counter(int value, const char* trailer) {
    // Thousands of these are printed in a run: the digits are made here rather than by printf.
    char text[16];
    char* end = text + sizeof text;
    char* at = end;
    // Negated as unsigned because the lowest int has no positive int: -2147483648 gives
    // 2147483648. Its ten digits, the sign and the "\r" take 12 of the 16 bytes.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--at = '-';
    *--at = '\r';
    std::fwrite(at, 1, static_cast<size_t>(end - at), stdout);
    std::fputs(trailer, stdout);
}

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
