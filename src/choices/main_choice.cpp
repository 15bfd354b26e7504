// The function and document last entered, and the choices of the function keys.
#include "choices/main_choice.h"

#include "screen/keys.h"

int16_t active_function = -1;
int16_t active_document = -1;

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
