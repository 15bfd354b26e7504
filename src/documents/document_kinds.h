// The table of document kinds: what each subsystem does for its own document when it is saved, loaded
// or begun anew. The documents layer knows no subsystem; the program installs the rows at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "documents/document_kind.h"
#include "platform/dos_files.h"

// No kind reads more than this from a file: a menu of 7 full columns is the largest.
constexpr int document_file_max_bytes = 8192;

// Each function takes the document value it works on: the subsystem's own record (a Menu, a Recipe)
// behind `document`, so that a document can be read into a value other than the one being worked on.
struct DocumentKindRow {
    // Writes the document; a failed write is remembered by the file. Null while the kind cannot be saved.
    void (*write)(DosSafeFile* file, const void* document);
    // Takes the first `count` bytes of a file into the document, which was reset before.
    void (*read)(const uint8_t* bytes, int count, void* document);
    // Refills what the file does not hold (the lines' food values) once the bytes are read; a message that
    // stands after the load (what could not be refilled), or empty. May be null.
    std::string (*rebuild)(void* document);
    // Empties the document's data; may be null.
    void (*reset)(void* document);
    // Runs after a successful save; -1 when it left a message that stands instead of "Saved...". May be null.
    int16_t (*after_save)(void* document);
    // The hooks below receive the context the kind was installed with (what the kind keeps beside its
    // document); each may be null.
    // The note shown beside a saved document's name in the list: at most `size` - 1 characters, empty for none.
    void (*list_note)(void* context, const char* name, char* note, size_t size) = nullptr;
    // After the file of the document `name` was deleted.
    void (*after_delete)(void* context, const char* name) = nullptr;
    // After a save that succeeded, before after_save: the document was named `before` (empty when it had
    // no name) and is now saved as `name`, which may be a new name while the file of `before` stays; -1
    // when it left a message that stands instead of "Saved...".
    int16_t (*saved_as)(void* context, const char* before, const char* name) = nullptr;
    // After a load that succeeded, once what its rebuild said was seen: the document `name` is loaded.
    void (*after_load)(void* context, const char* name) = nullptr;
};

// A kind's row and the document of the day's work that its saves, loads and resets work on.
struct InstalledKind {
    DocumentKindRow row;
    void* document;
    void* context;  // handed to the hooks that take one
};

// Indexed by kind_index; a kind nobody installed has every entry null. One a process, as the documents.
extern InstalledKind document_kind_rows[document_kinds];

void install_document_kind(DocumentKind kind, const DocumentKindRow& row, void* document, void* context = nullptr);
// The row of a kind, which must be a document kind.
const InstalledKind& installed_kind(DocumentKind kind);

// The note of document `name` of the kind for the list, through its row (empty when the kind gives none).
void document_list_note(DocumentKind kind, const char* name, char* note, size_t size);
