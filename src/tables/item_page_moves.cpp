// The cursor keys of the food item table editor over the page and the index.
#include "tables/item_page_moves.h"

#include "fooditems/item_index.h"
#include "tables/item_page.h"

namespace {

// 37 of 50 lines leaves 13 lines common to both pages, enough to keep the other rows of the screen
// filled when the cursor crosses the edge.
constexpr int16_t page_step = 37;  // lines a page moves when the cursor runs off it
// One less than the 14 rows shown, so one line of the old screen stays in view.
constexpr int16_t screen_step = 13;
constexpr int16_t last_screen_row = item_screen_rows - 1;
// Where F6 goes in a table without a free record: the last page of a full index.
constexpr int16_t last_page_of_full_index = 2950;

// In the moves below the first flag is true only where page_start was set, the third is false
// where the screen top stays put, and the last member is a message or null.
constexpr PageMove moved_on_page{false, true, true, nullptr};
constexpr PageMove moved_to_page{true, true, true, nullptr};

// The low bound is tested last, so it wins if high is below low.
int16_t clamp(int value, int low, int high) {
    if (value > high) value = high;
    if (value < low) value = low;
    return static_cast<int16_t>(value);
}

// Lines a page starting at `start` can hold.
int16_t lines_from(int16_t start) {
    // index_count is the last position, not the number of entries, hence the 1: with index_count
    // 119, a page from 100 holds 20 lines.
    int lines = index_count + 1 - start;
    return clamp(lines, 0, item_page_lines);
}

int16_t current_position(const ItemEditor& editor) { return static_cast<int16_t>(editor.page_start + current_line(editor)); }

// The index position of the first line shown.
int16_t view_top(const ItemEditor& editor) { return static_cast<int16_t>(editor.page_start + editor.screen_top); }

// The highest view top: the last screen shows the last entries.
int16_t last_view_top() { return clamp(index_count + 1 - item_screen_rows, 0, index_count < 0 ? 0 : index_count); }

}  // namespace

// The position has priority; the start and the row are wishes. With index_count 199, position 199
// and row 0, the page starts at 150, the line is 49, the screen top is capped at 36 and the cursor
// lands on row 13. Only the editor's numbers change: the page's records stay the old ones until
// read_item_page runs.
void place_page(ItemEditor& editor, int16_t wanted_start, int16_t position, int16_t wanted_row) {
    position = clamp(position, 0, index_count < 0 ? 0 : index_count);
    int start = clamp(wanted_start, 0, page_start_bound());
    if (position < start) start = position;
    if (position > start + item_page_lines - 1) start = position - (item_page_lines - 1);
    editor.page_start = clamp(start, 0, page_start_bound());
    int16_t line = static_cast<int16_t>(position - editor.page_start);
    // The line count comes from the index, as page_lines still describes the page held before the
    // move.
    int16_t top_most = clamp(lines_from(editor.page_start) - item_screen_rows, 0, item_top_most);
    editor.screen_top = clamp(line - wanted_row, 0, top_most);
    editor.cursor_row = static_cast<int16_t>(line - editor.screen_top);
}

// Works from the lines really read: with 20 lines the screen top is at most 6, with 5 lines the
// row is at most 4, and with none both are 0.
void keep_cursor_on_page(ItemEditor& editor) {
    int16_t top_most = clamp(editor.page_lines - item_screen_rows, 0, item_top_most);
    editor.screen_top = clamp(editor.screen_top, 0, top_most);
    editor.cursor_row = clamp(editor.cursor_row, 0, editor.page_lines - 1 - editor.screen_top < 0 ? 0 : editor.page_lines - 1 - editor.screen_top);
    if (editor.cursor_row > last_screen_row) editor.cursor_row = last_screen_row;
}

PageMove move_up(ItemEditor& editor) {
    if (editor.cursor_row > 0) {
        --editor.cursor_row;
        return PageMove{false, true, false, nullptr};
    }
    if (editor.screen_top > 0) {
        --editor.screen_top;
        return moved_on_page;
    }
    int16_t position = current_position(editor);
    if (position <= 0) {
        editor.page_start = editor.screen_top = editor.cursor_row = 0;
        return PageMove{true, true, true, "At top of item list..."};
    }
    place_page(editor, static_cast<int16_t>(editor.page_start - page_step), static_cast<int16_t>(position - 1), 0);
    return moved_to_page;
}

PageMove move_down(ItemEditor& editor) {
    int16_t line = current_line(editor);
    int16_t position = current_position(editor);
    // A page of fewer than 50 lines has no successor, so its last line is the end even if the
    // index goes on.
    bool next_on_page = line + 1 < editor.page_lines;
    // Past the last entry, or past the records a short file holds.
    if (position >= index_count || (!next_on_page && editor.page_lines < item_page_lines))
        return PageMove{false, true, false, "At end of table..."};
    if (next_on_page && editor.cursor_row < last_screen_row) {
        ++editor.cursor_row;
        return PageMove{false, true, false, nullptr};
    }
    if (next_on_page && editor.screen_top + item_screen_rows < editor.page_lines) {
        ++editor.screen_top;
        return moved_on_page;
    }
    place_page(editor, static_cast<int16_t>(editor.page_start + page_step), static_cast<int16_t>(position + 1), last_screen_row);
    return moved_to_page;
}

PageMove move_page_up(ItemEditor& editor) {
    int16_t top = clamp(view_top(editor) - screen_step, 0, last_view_top());
    if (editor.screen_top - screen_step >= 0) {
        editor.screen_top = static_cast<int16_t>(editor.screen_top - screen_step);
        return moved_on_page;
    }
    int16_t row = editor.cursor_row;
    place_page(editor, static_cast<int16_t>(editor.page_start + editor.screen_top - (item_page_lines - 1)), static_cast<int16_t>(top + row), row);
    return moved_to_page;
}

PageMove move_page_down(ItemEditor& editor) {
    int16_t top = clamp(view_top(editor) + screen_step, 0, last_view_top());
    int16_t row = editor.cursor_row;
    // The held page serves only if all 14 rows from the new top are on it. From page start 0 and
    // screen top 36 the new top is 49, so another page is needed.
    if (top - editor.page_start >= 0 && top - editor.page_start + last_screen_row < editor.page_lines) {
        editor.screen_top = static_cast<int16_t>(top - editor.page_start);
        keep_cursor_on_page(editor);
        return moved_on_page;
    }
    place_page(editor, static_cast<int16_t>(editor.page_start + editor.screen_top + screen_step), static_cast<int16_t>(top + row), row);
    return moved_to_page;
}

PageMove move_first_row(ItemEditor& editor) {
    editor.cursor_row = 0;
    return moved_on_page;
}

PageMove move_last_row(ItemEditor& editor) {
    // The bottom row is set first and then pulled back to the last line held on a short page.
    editor.cursor_row = last_screen_row;
    keep_cursor_on_page(editor);
    return moved_on_page;
}

PageMove move_table_start(ItemEditor& editor) {
    place_page(editor, 0, 0, 0);
    return moved_to_page;
}

PageMove move_last_food(ItemEditor& editor) {
    // A negative result is taken as no free record, and the last index entry then counts as the
    // last food.
    int16_t before_free = index_lookup(item_free_key);
    int16_t last = before_free >= 0 ? before_free : index_count;
    place_page(editor, static_cast<int16_t>(last - (item_page_lines - 1)), last, last_screen_row);
    return moved_to_page;
}

PageMove move_to_free_records(ItemEditor& editor) {
    int16_t before_free = index_lookup(item_free_key);
    editor.index_changed = true;
    if (before_free < 0) {
        // No free record: the last page, from its first line.
        int16_t last_page = clamp(last_page_of_full_index, 0, page_start_bound());
        place_page(editor, last_page, last_page, 0);
        return moved_to_page;
    }
    // The page starts five entries before the position found, or at 0 when there are fewer, with
    // the cursor on that first entry.
    int16_t top = clamp(before_free - 5, 0, index_count);
    place_page(editor, top, top, 0);
    return moved_to_page;
}

PageMove move_to_found(ItemEditor& editor, int16_t position) {
    place_page(editor, static_cast<int16_t>(position - 1), position, 0);
    return moved_to_page;
}
