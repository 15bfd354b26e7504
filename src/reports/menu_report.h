// The printed report of the menu, sent through print_text to the port in use.
#pragma once

#include <cstdint>

#include "plan/menu.h"

// 0 when the whole report was sent, print_given_up when the user gave up at a prompt.
int16_t print_menu_report(Menu& menu);
