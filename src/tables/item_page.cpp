// Reading and writing the editor's page of food records, and the page's place in the index.
#include "tables/item_page.h"

#include <cstring>

#include <sys/stat.h>

#include "fooditems/item_file.h"
#include "fooditems/item_index.h"
#include "fooditems/item_record.h"
#include "fooditems/table_change.h"

int16_t page_start_bound() {
    int bound = index_count - (item_page_lines - 1);
    return static_cast<int16_t>(bound > 0 ? bound : 0);
}

int16_t current_line(const ItemEditor& editor) { return static_cast<int16_t>(editor.screen_top + editor.cursor_row); }

namespace {

// The records items.asc holds now, as the side file is checked against.
int32_t table_records() {
    struct stat status;
    if (!item_file || fstat(fileno(item_file), &status) != 0) return 0;
    return static_cast<int32_t>(status.st_size / item_line_length);
}

// The line's side row: its own when the file holds one keyed by its name, else blank and unknown.
void read_side_row(ItemEditor& editor, ItemPageLine& line, int32_t records) {
    line.side_typed = false;
    SideFileState state = side_row_read(line.record, records, line.side);
    if (state != side_file_loaded || std::memcmp(line.side, line.text, side_key_length) != 0)
        side_row_for(line.text, nullptr, nullptr, line.side);
    if (state != side_file_loaded) editor.side_state = state;
}

}  // namespace

void read_item_page(ItemEditor& editor, int16_t start) {
    int16_t lines = 0;
    int32_t records = table_records();
    editor.side_state = side_file_loaded;
    if (index_loaded && start >= 0) {
        for (; lines < item_page_lines; ++lines) {
            int position = start + lines;
            if (position > index_count) break;
            ItemPageLine& line = editor.page[lines];
            if (read_item_record(item_file, index_records[position], line.text) != 0) break;
            line.record = index_records[position];
            line.line_changed = false;
            line.units_source_changed = false;
            read_side_row(editor, line, records);
        }
    }
    if (lines == 0) editor.side_state = side_file_missing;
    // Lines past the end hold nothing that could be written back.
    for (int16_t k = lines; k < item_page_lines; ++k) editor.page[k] = ItemPageLine{};
    editor.page_lines = lines;
}

int write_item_page(ItemEditor& editor) {
    bool any_changed = false;
    for (int16_t k = 0; k < editor.page_lines; ++k)
        any_changed = any_changed || editor.page[k].line_changed || editor.page[k].side_typed;
    editor.page_dirty = false;
    if (!any_changed) return 0;
    // The changed foods and their index entries go to disk together, in one change of the table.
    TableChange change;
    int result = table_change_begin(&change);
    for (int16_t k = 0; result == 0 && k < editor.page_lines; ++k) {
        const ItemPageLine& line = editor.page[k];
        if (!line.line_changed && !line.side_typed) continue;
        if (line.side_typed) table_change_put_side(&change, line.record, line.side);
        if (!line.line_changed) {
            // Only its side row was typed: the record is put as the table holds it, to carry the row.
            char held[item_record_length + 1];
            size_t offset = static_cast<size_t>(item_record_offset(line.record));
            if (offset + item_record_length <= change.bytes.size())
                std::memcpy(held, change.bytes.data() + offset, item_record_length);
            else
                std::memcpy(held, line.text, item_record_length);  // the put reports the record missing
            result = table_change_put(&change, line.record, held);
            continue;
        }
        char record[item_record_length];
        std::memcpy(record, line.text, item_record_length);
        for (int column = 0; column < item_record_length - 1; ++column)
            if (record[column] == '\0') record[column] = ' ';
        record[item_column_filler] = '\0';
        result = table_change_put(&change, line.record, record);
    }
    if (result == 0) result = table_change_commit(&change);
    table_change_end(&change);
    // Lines that could not be written stay changed: the next line left tries them again.
    for (int16_t k = 0; k < editor.page_lines; ++k) {
        if (result == 0) editor.page[k].line_changed = editor.page[k].side_typed = false;
        if (editor.page[k].line_changed || editor.page[k].side_typed) editor.page_dirty = true;
    }
    return result;
}
