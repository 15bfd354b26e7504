// The function and document last entered, and the choices of the function keys.
#include "choices/main_choice.h"

#include "screen/keys.h"


MainChoice function_key_choice(int key) {
    switch (key) {
        case key_f1: return choice_diet;
        case key_f2: return choice_menu;
        case key_f3: return choice_recipe;
        case key_f4: return choice_tables;
        case key_f9: return choice_print;
        case key_f10: return choice_help;
        default: return choice_none;
    }
}
