// The Diet document: the basis and the plan as the 182 bytes of its file, and both emptied for a new diet.
#include "plan/diet_document.h"

#include "plan/diet.h"
#include "plan/diet_file.h"

namespace {

void diet_document_write(DosSafeFile* file, const void* document) {
    uint8_t bytes[diet_file_bytes];
    diet_to_bytes(*static_cast<const Diet*>(document), bytes);
    dos_safe_write(file, bytes, sizeof bytes);
}

void diet_document_read(const uint8_t* bytes, int count, void* document) {
    diet_from_bytes(*static_cast<Diet*>(document), bytes, count < diet_file_bytes ? count : diet_file_bytes);
}

void diet_document_reset(void* document) { *static_cast<Diet*>(document) = Diet{}; }

}  // namespace

DocumentKindRow diet_document_row() {
    return {diet_document_write, diet_document_read, nullptr, diet_document_reset, nullptr};
}
