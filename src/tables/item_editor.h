// The food item table editor: the foods in index order, 14 at a time, changed, added, deleted and located.
#pragma once

#include "choices/screen_end.h"
#include "plan/day_work.h"
#include "plan/exchange_values_file.h"

// back to the main menu, or switch_to the MainChoice to start next. Its help boxes show once a run.
// The exchange units it computes are under `values`; none are computed while they are refused.
ScreenEnd item_table_editor(const ExchangeValuesRead& values, HelpShown& help_shown);

// When the terminal goes away while the editor is open: the page's changes written and the index with
// them, so that the table and its index on disk agree. Nothing while it is closed.
void item_editor_keep_work();

// After a change that did not reach the disk: the editor's page read again from the table and shown, so
// that it shows what the table holds. Nothing while it is closed.
void item_editor_show_table_again();

// Puts the editor as at program load: no page.
void item_editor_reset();
