// The three working documents, their state, the table of document kinds, and beginning a document anew.
#include "documents/documents.h"

#include "documents/document_kinds.h"

// Keeps the run's documents beside a table of installed kinds, both indexed through kind_index.
// Notes and resets go through a kind's row, and a hook that is null there is skipped.
Documents documents;

InstalledKind document_kind_rows[document_kinds] = {};

void install_document_kind(DocumentKind kind, const DocumentKindRow& row, void* document, void* context) {
    if (is_document_kind(kind)) document_kind_rows[kind_index(kind)] = {row, document, context};
}

void document_list_note(DocumentKind kind, const char* name, char* note, size_t size) {
    // Emptied before any early return, so the caller reads an empty note even for an invalid kind
    // or one without a hook.
    if (size > 0) note[0] = '\0';
    if (!is_document_kind(kind) || size == 0) return;
    const InstalledKind& installed = installed_kind(kind);
    if (installed.row.list_note) installed.row.list_note(installed.context, name, note, size);
}

const InstalledKind& installed_kind(DocumentKind kind) { return document_kind_rows[kind_index(kind)]; }

void reset_document(DocumentKind kind) {
    if (!is_document_kind(kind)) return;
    // Both flags drop even when the kind has no reset hook; begin_new sets loaded again
    // afterwards.
    documents[kind].loaded = 0;
    documents[kind].changed = 0;
    const InstalledKind& installed = installed_kind(kind);
    if (installed.row.reset) installed.row.reset(installed.document);
}

void documents_reset() { documents = Documents{}; }
