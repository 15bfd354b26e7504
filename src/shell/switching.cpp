// Handing over from one function screen to another through the document menu.
#include "shell/switching.h"

#include "screen/keys.h"
#include "screen/sound.h"
#include "shell/documents.h"
#include "shell/main_menu.h"

int16_t function_key_choice(int scan) {
    switch (scan) {
        case scan_f1: return choice_diet;
        case scan_f2: return choice_menu;
        case scan_f3: return choice_recipe;
        case scan_f4: return choice_tables;
        case scan_f9: return choice_print;
        case scan_f10: return choice_help;
        default: return -1;
    }
}

// document_menu can name another choice, whose own menu then runs: if 0 gives 2 and 2 gives -1,
// the result is 2.
int16_t switch_function(int16_t choice) {
    // The -1 of an unknown function key ends here as a cancel, so the caller's screen stays.
    if (choice < 0) {
        alarm();
        return -2;
    }
    for (;;) {
        int16_t result = document_menu(choice);
        if (result == -2) return -2;
        if (result == -1) return choice;
        choice = result;
    }
}
