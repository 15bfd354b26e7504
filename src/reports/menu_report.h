// The printed report of the menu, sent through print_text to the port in use.
#pragma once

#include <cstdint>

#include "plan/menu.h"

// 0 when the whole report was sent, print_given_up when the user gave up at a prompt.
int16_t print_menu_report(Menu& menu);

// The page's line counter before a meal whose last line is `last_line`, and after it: `form_feed` says
// whether the meal goes on a new page, where the counter is the heading's lines.
int16_t menu_page_counter(int16_t counter, int16_t last_line, bool& form_feed);
