// Reporting the messages of the item operations through whatever the program installed.
#include "fooditems/item_messages.h"

#include <cstdio>

// Process-wide: one program, one table of texts and one way to show them, installed at its start.
ItemMessages item_messages = {};

void item_report(ItemMessage message) {
    if (!item_messages.report) return;
    const char* text = item_messages.texts[message];
    if (text) item_messages.report(text);
}

void item_report_text(const char* text) {
    if (item_messages.report) item_messages.report(text);
}

void item_report_lasting(ItemMessage message) {
    const char* text = item_messages.texts[message];
    if (!text) return;
    if (item_messages.report_lasting)
        item_messages.report_lasting(text);
    else if (item_messages.report)
        item_messages.report(text);
}

void item_report_count(ItemMessage message, long count) {
    if (!item_messages.report || !item_messages.texts[message]) return;
    char text[160];
    // The texts are the program's own constants, each with one %ld.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, item_messages.texts[message], count);
#pragma GCC diagnostic pop
    // A count worth reading: it outlasts the message of the step that found it.
    if (item_messages.report_lasting)
        item_messages.report_lasting(text);
    else
        item_messages.report(text);
}

Outcome item_failure(ItemMessage message) {
    const char* text = item_messages.texts[message];
    return outcome_failed(text ? text : "");
}

void item_report_outcome(const Outcome& outcome) {
    if (!outcome.ok && outcome.cause[0]) item_report_text(outcome.cause);
}
