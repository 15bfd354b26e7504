// The Menu document's row of the document kinds.
#pragma once

#include "documents/document_kinds.h"

extern const DocumentKindRow menu_document_row;
