// The three working documents, their state, the table of document kinds, and beginning a document anew.
#include "documents/documents.h"

#include "choices/main_choice.h"
#include "documents/document_kinds.h"

Document documents[document_kinds] = {
    {"Diet", "*.dt", ".dt", "", 0, 0},
    {"Menu", "*.mn", ".mn", "", 0, 0},
    {"Recipe", "*.rc", ".rc", "", 0, 0},
};

InstalledKind document_kind_rows[3] = {};

void install_document_kind(int16_t kind, const DocumentKindRow& row, void* document, void* context) {
    if (kind >= 0 && kind < document_kinds) document_kind_rows[kind] = {row, document, context};
}

void document_list_note(int16_t kind, const char* name, char* note, size_t size) {
    if (size > 0) note[0] = '\0';
    if (kind < 0 || kind >= document_kinds || size == 0) return;
    const InstalledKind& installed = document_kind_rows[kind];
    if (installed.row.list_note) installed.row.list_note(installed.context, name, note, size);
}

void reset_document(int16_t kind) {
    if (kind < 0 || kind >= document_kinds) return;
    documents[kind].loaded = 0;
    documents[kind].changed = 0;
    const InstalledKind& installed = document_kind_rows[kind];
    if (installed.row.reset) installed.row.reset(installed.document);
}

void documents_reset() {
    for (Document& document : documents) {
        document.name[0] = '\0';
        document.loaded = 0;
        document.changed = 0;
    }
}
