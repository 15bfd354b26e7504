// The food item table editor's page: 50 records of items.asc in index order, held while they are edited.
#pragma once

#include <cstdint>

#include "fooditems/food_item.h"
#include "fooditems/side_file.h"
#include "nutrition/exchange_values.h"
#include "nutrition/exchange_values_text.h"
#include "plan/day_work.h"

constexpr int16_t item_page_lines = 50;
constexpr int16_t item_screen_rows = 14;  // page lines shown at once, on rows 8 to 21
constexpr int16_t item_first_row = 8;
constexpr int16_t item_top_most = item_page_lines - item_screen_rows;  // the highest screen_top, 36

// One record of the page: its 100 characters as in items.asc, every field blank-padded to its width and
// text[99] (the filler column) a NUL, so the record is written back exactly as it is held.
struct ItemPageLine {
    char text[item_record_length + 1];
    uint16_t record;    // the record it was read from
    bool line_changed;  // a field was changed, or the food deleted, since the page was read
    // Calories, protein, fat, carbohydrate or the primary exchange unit typed over since the page was read
    // or the exchange units were last worked out from them.
    bool units_source_changed;
    // Its row of the side file (plain name and ten values), blank and unknown when the file has none of its
    // own; `side_typed`: a value or the plain name was typed since the page was read, to be written with it.
    char side[side_row_length];
    bool side_typed;
};

// The editor's three screens, in the order F5 goes round them.
enum class ItemScreen : uint8_t { main, ex_units, nutrients };

// The food item table editor while it is open: its page and where the cursor is. The screen function owns
// it; what moves through the page or stores a field works on it.
struct ItemEditor {
    ItemPageLine page[item_page_lines]{};
    // How many lines of the page hold a record: 50, or fewer near a short index or file.
    int16_t page_lines = 0;
    // The index position of page line 0, from 0 to page_start_bound().
    int16_t page_start = 0;
    // The page line on the first screen row (0 to 36), and the cursor's screen row (0 to 13).
    int16_t screen_top = 0;
    int16_t cursor_row = 0;
    // The field being edited: 0 to 8 on the main item screen, 0 to 7 on the Ex Units screen.
    int16_t current_field = 0;
    // Lines marked changed that are not yet written.
    bool page_dirty = false;
    // A name was changed, a food deleted or F6 used since the editor was entered.
    bool index_changed = false;
    // Exchange units recomputed from the PFC values of a changed food when the cursor leaves it.
    bool auto_calculate = true;
    // Which screen shows: the main item screen (measure and PFC values), the Ex Units screen, or the
    // nutrients screen (the side file's plain name and values). The editor opens on the main screen.
    ItemScreen screen = ItemScreen::main;
    // The side file as the page was read: in step, missing or refused. Values are typed only when in step.
    SideFileState side_state = side_file_missing;
    // The exchange values in force, which the unit computation works under. When exchval.txt was refused
    // the computation does not run, and `values_refusal` says why, until the file is mended or an edition
    // is chosen again (Tables F7).
    ExchangeValues values = exchange_values_original;
    bool values_refused = false;
    char values_refusal[exchange_values_message_size]{};
    // Whether the screens' help boxes were shown this run: the day's work holds the flags.
    HelpShown* help_shown = nullptr;
};

// The highest page_start: the page then ends on the last index entry (0 for an index of 50 or fewer).
int16_t page_start_bound();
// The page line of the cursor.
int16_t current_line(const ItemEditor& editor);

// Reads the records of index positions start to start + 49 from the open items.asc (item_file) into
// the editor's page; reading stops at the last index entry or at a record the file does not hold whole. Every
// line comes in unchanged.
void read_item_page(ItemEditor& editor, int16_t start);
// Writes every changed line over its own record, and the index with each record's entry moved to the
// sorted place of its new first four characters, with the side file's rows typed, in one change of the table. 0, or -1 (reported) when
// nothing was written: the lines then stay changed.
int write_item_page(ItemEditor& editor);
