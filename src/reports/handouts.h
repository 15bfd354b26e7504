// The client handouts: the plan a client takes home, printed and as a page for a browser.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nutrition/exchange_values.h"
#include "plan/day_work.h"
#include "reports/portion_list.h"

// Each prints the handout of its document on the port in use: 0 when it was all sent, print_given_up
// when the user gave up at a prompt. A page break is a form feed. `values` are the exchange values in force.
// A diet's handout takes `portions` when given (diet_portion_list), else works its portion list out.
int16_t print_menu_handout(DayWork& work, const ExchangeValues& values);
int16_t print_diet_handout(DayWork& work, const ExchangeValues& values, const PortionList* portions = nullptr);
int16_t print_recipe_handout(DayWork& work);

// Writes the handout of the document of `kind` as NAME.html in the working directory, whole or not at
// all; the file's name goes into `file_name`. 0, or -1 when it could not be written. A diet's page takes
// `portions` as print_diet_handout does.
int16_t write_handout_page(DayWork& work, DocumentKind kind, const ExchangeValues& values, char* file_name, size_t size,
                           const PortionList* portions = nullptr);

// The portion list of the diet's handout, looked up in the food table: worked out once for its page and
// its printout.
void diet_portion_list(const DayWork& work, const ExchangeValues& values, PortionList& list);
