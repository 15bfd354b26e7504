// korvale's item messages: written on the message line, row 24, column 1, in the message attribute.
#include "fooditems/screen/item_messages_screen.h"

#include "platform/frontend.h"
#include "screen/box.h"

namespace {

// Shown at once: a wait for another program's lock happens between key reads.
void item_message_show(const char* text) {
    show_message(text);
    frontend_present();
}

}  // namespace

const ItemMessages item_messages_on_screen = {
    {
        "Can't open item index...",
        "Can't open item index...",
        "Writing new item index...please wait",
        "Can't write item index...",
        "Can't open item file...",
        "Can't write item file...",
        "Waiting for another program to finish with the food table...",
        "The food table is in use by another program: nothing changed.",
    },
    item_message_show,
};

void item_messages_use_screen() { item_messages = &item_messages_on_screen; }
