// The three working documents, their state, the document menu and resetting a document.
#include "shell/documents.h"

Document documents[document_kinds] = {
    {"Diet", "*.dt", ".dt", "", 0, 0},
    {"Menu", "*.mn", ".mn", "", 0, 0},
    {"Recipe", "*.rc", ".rc", "", 0, 0},
};

int16_t document_menu(int16_t) { return -1; }

void reset_document(int16_t kind) {
    if (kind < 0 || kind >= document_kinds) return;
    documents[kind].loaded = 0;
    documents[kind].changed = 0;
}
