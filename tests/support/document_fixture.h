// Documents for tests: a document marked loaded under a name, changed or not.
#pragma once

#include <cstdint>
#include <cstdio>

#include "documents/documents.h"

inline void set_document(DocumentKind kind, const char* name, bool changed) {
    std::snprintf(documents[kind].name, sizeof documents[kind].name, "%s", name);
    documents[kind].loaded = 1;
    documents[kind].changed = changed ? 1 : 0;
}
