// Filling a page line's exchange-unit fields from its nutrients, with the question for a missing primary group.
#include "tables/item_exchange_units.h"

#include "fooditems/table_rewrite.h"
#include "screen/box.h"
#include "tables/item_dialogs.h"
#include "tables/item_page.h"

float item_field_value(const char* field, int width) { return item_number_value(field, width); }

void compute_exchange_units(ItemEditor& editor, int16_t line) {
    if (line < 0 || line >= editor.page_lines) return;
    ItemPageLine& item = editor.page[line];
    if (!item.units_source_changed) return;
    if (editor.values_refused) {
        // Units made under values other than those the table was made with would disagree with the rest.
        show_message("No units: ", editor.values_refusal);
        return;
    }
    char* code = item.text + item_column_primary_eu;
    for (;;) {
        if (record_units_under(editor.values, item.text)) {
            item.units_source_changed = false;
            return;
        }
        if (ask_primary_exchange_unit(code) != 0) return;
    }
}
