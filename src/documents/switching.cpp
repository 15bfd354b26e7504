// Handing over from one function screen to another through the document menus.
#include "documents/switching.h"

#include "choices/main_choice.h"
#include "documents/document_menu.h"
#include "screen/frame.h"
#include "screen/sound.h"

int16_t settle_document_menus(int16_t& choice, bool key_bar) {
    for (;;) {
        if (key_bar) show_key_bar(key_bar_labels, 6, choice);
        int16_t result = document_menu(choice);
        if (result == -2) return -2;
        if (result == -1) return 0;
        choice = result;
    }
}

int16_t switch_function(int16_t choice) {
    if (choice < 0) {
        alarm();
        return switch_stay;
    }
    return settle_document_menus(choice, false) == -2 ? switch_stay : choice;
}

int16_t switch_on_key(int key) { return switch_function(function_key_choice(key)); }
