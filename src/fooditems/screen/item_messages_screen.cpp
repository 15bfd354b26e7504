// korvale's item messages: written on the message line, row 24, column 1, in the message attribute.
#include "fooditems/screen/item_messages_screen.h"

#include "fooditems/table_lock.h"
#include "platform/frontend.h"
#include "platform/pc.h"
#include "screen/box.h"
#include "screen/keys.h"

namespace {

// Shown at once: a wait for another program's lock happens between key reads.
void item_message_show(const char* text) {
    show_message(text);
    frontend_present();
}

// Shown now and again on the next screen, so that it is read before it goes.
void item_message_show_lasting(const char* text) {
    show_lasting_message(text, "");
    frontend_present();
}

// ESC given while the table's lock is waited for gives the wait up.
bool escape_pressed() { return pc_kbhit() && read_key() == key_escape; }

}  // namespace

ItemMessages item_messages_on_screen() {
    const ItemMessages messages = {
        {
            "Can't open item index...",
            "Writing new item index...please wait",
            "Can't write item index...",
            "Can't open item file...",
            "Can't write item file...",
            "Waiting for another program to finish with the food table (ESC gives up)...",
            "The food table is in use by another program: nothing changed.",
            "Item index did not match items.asc: made again from the table.",
            "Can't finish the last change of items.asc: nothing changed.",
            "items.jnl does not belong to this food table: set aside as items.jnl.foreign.",
            "items.jnl is not a journal file: remove or rename it; nothing changed.",
            "items.jnl could not be removed: the change is on disk but not finished.",
            "items.asc: %ld records; the index holds 5000: foods past 5000 are not found.",
            "items.asc is read-only; nothing changed.",
            "items.asc could not be read; nothing changed.",
        },
        item_message_show,
        item_message_show_lasting,
    };
    return messages;
}

void item_messages_use_screen() {
    item_messages = item_messages_on_screen();
    table_lock_wait.given_up = escape_pressed;
}
