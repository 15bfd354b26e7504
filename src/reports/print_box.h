// The print box over the current screen: its rows, the printer prompts on its row 8, the box of no document.
#pragma once

#include <cstdint>

#include "screen/box.h"

// The screen area saved under the boxes and put back when printing ends.
constexpr ScreenRect print_area = {2, 2, 10, 71};

constexpr int16_t print_box_top = 3;
constexpr int16_t print_box_left = 3;
// The box row that the prompts take over.
constexpr int16_t print_prompt_row = 8;

// What the box prints: F7 goes through them (the shopping list for a menu only).
enum class PrintChoice : uint8_t { report, handout, shopping_list };

// Rows 3 to 10: the kind and name of the document, the port in use, what is printed, and for a handout or
// shopping list the client's name on row 9 with F8 to change it.
void draw_print_box(const char* kind_name, const char* document_name, int16_t port, PrintChoice choice,
                    const char* client_name);
// The row and column of the client's name field on row 9, and its width.
constexpr int16_t print_client_row = 9;
constexpr int16_t print_client_column = 20;
constexpr int16_t print_client_width = 24;
// Rows 3 to 9: no document was opened for work.
void draw_no_document_box();

void show_not_ready_prompt();
void show_out_of_paper_prompt();
// The empty box row, put back on row 8 after a prompt's key.
void clear_print_prompt();
// Row 8 while the client's name is typed on row 9.
void show_client_name_prompt();
