// The shopping list of menus, printed as the reports are and written as NAME-shop.html beside the handout
// pages; and the spreadsheet of the same menus, NAME.csv, written with every menu handout and shopping list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plan/day_work.h"
#include "plan/menu_lines.h"
#include "plan/shopping_list.h"

// The menus a shopping list and its spreadsheet cover, from the print box: the days marked on the week
// screen for the diet loaded (the menu open among them as it stands on screen), else the menu on screen.
std::vector<MenuLines> shopping_menus(const DayWork& work);

// The list of `count` menus (the marked days of the week, or the menu on screen), the food table opened for it.
void gather_shopping_list(const MenuLines* menus, int count, ShoppingList& list);

// Prints the list on the port in use: 0 when it was all sent, print_given_up when the user gave up.
int16_t print_shopping_list(const DayWork& work, const ShoppingList& list, const char* name);
// Writes NAME-shop.html (NAME the menu's, `name`) whole or not at all; its name into `file_name`. 0, or -1.
int16_t write_shopping_page(const DayWork& work, const ShoppingList& list, const char* name, char* file_name,
                            size_t size);
// Writes NAME.csv of the menus whole or not at all, the ten nutrients of each line in its last columns;
// its name into `file_name`. 0, or -1.
int16_t write_menus_csv(const MenuLines* menus, int count, const char* name, char* file_name, size_t size);

// The amount of a food of the list as said: household terms, or beyond what one line holds its quantity
// and measure ("400 cup").
void shopping_amount_text(const ShoppingFood& food, char* text, size_t size);
