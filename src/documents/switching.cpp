// Handing over from one function screen to another through the document menus.
#include "documents/switching.h"

#include "choices/main_choice.h"
#include "documents/document_menu.h"
#include "documents/documents.h"
#include "screen/frame.h"
#include "screen/sound.h"

// Goes from one document menu to the next until one ends in something other than switch_to, and
// pairs that ending with the last choice. Function screens come in through switch_function, which
// turns the pair into stay or a switch.
ScreenEnd settle_document_menus(MainChoice choice, bool key_bar) {
    for (;;) {
        if (key_bar) show_key_bar(key_bar_labels, key_bar_last, choice);
        // A kind that is no document kind goes on at once, which settles the loop on that choice.
        ScreenEnd end = document_menu(document_of_choice(choice));
        if (end.ending != Ending::switch_to) return {end.ending, choice};
        choice = end.choice;
    }
}

ScreenEnd switch_function(MainChoice choice) {
    if (choice == choice_none) {
        alarm();
        return screen_stay;
    }
    ScreenEnd settled = settle_document_menus(choice, false);
    // ESC in a later menu also keeps the calling screen, dropping the choices passed through.
    return settled.ending == Ending::back ? screen_stay : switch_to(settled.choice);
}

ScreenEnd switch_on_key(int key) { return switch_function(function_key_choice(key)); }
