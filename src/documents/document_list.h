// The saved documents of a kind: the directory scan and the paged list box.
#pragma once

#include <cstdint>
#include "documents/documents.h"

// Whether a saved document of the kind has this (upper-case) name: decided by the file itself.
bool document_exists(DocumentKind kind, const char* name);

// Shows the saved documents of the kind inside the box the document menu drew (rows 4-21, columns 44-74),
// every one there is, a page at a time.
void list_documents(DocumentKind kind);
