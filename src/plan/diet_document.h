// The Diet document's row of the document kinds: its file of 182 bytes, and a new diet.
#pragma once

#include "documents/document_kinds.h"

DocumentKindRow diet_document_row();
