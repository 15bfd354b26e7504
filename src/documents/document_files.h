// Saving, loading and deleting the file of a document.
#pragma once

#include <cstdint>
#include "documents/documents.h"
#include "platform/outcome.h"

// Asks for the name, writes the file whole or not at all and reports: 0 when saved, save_declined when
// the user pressed ESC at the name, save_failed when the file could not be written ("Can't save NAME").
constexpr int16_t save_declined = -1;
constexpr int16_t save_failed = -2;
int16_t save_document(DocumentKind kind);
// Reads the whole file of the document `name` of the kind into `bytes` (document_file_max_bytes of room),
// their number into `count`; failed with the cause "Can't find NAME" or "Can't read NAME".
Outcome read_document_bytes(DocumentKind kind, const char* name, uint8_t* bytes, int& count);
// The same, the cause shown on the message line: the number of bytes read, or -1.
int read_document_file(DocumentKind kind, const char* name, uint8_t* bytes);
// Reads the file of the document's current name; 0 when loaded, -1 (with a message) when not. A load
// that could not refill everything (foods no longer in the table) leaves its message on the message line
// and sets `noticed` (when given).
int16_t load_document(DocumentKind kind, bool* noticed = nullptr);
// Asks for confirmation and deletes the file of the document `name` of the kind.
void delete_document(DocumentKind kind, const char* name);
