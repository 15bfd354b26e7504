// The Menu document's row of the document kinds.
#pragma once

#include "documents/document_kinds.h"

DocumentKindRow menu_document_row();
