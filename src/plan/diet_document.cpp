// The Diet document: the basis and the plan as the 182 bytes of its file, and both emptied for a new diet.
#include "plan/diet_document.h"

#include "plan/diet_basis.h"
#include "plan/diet_file.h"
#include "plan/diet_plan.h"

namespace {

// The diet is not handed over yet: it is the diet in memory.
void diet_document_write(DosSafeFile* file, const void*) {
    uint8_t bytes[diet_file_bytes];
    diet_to_bytes(bytes);
    dos_safe_write(file, bytes, sizeof bytes);
}

void diet_document_read(const uint8_t* bytes, int count, void*) {
    diet_from_bytes(bytes, count < diet_file_bytes ? count : diet_file_bytes);
}

void diet_document_reset(void*) {
    reset_diet_basis();
    clear_diet_plan();
}

}  // namespace

const DocumentKindRow diet_document_row = {diet_document_write, diet_document_read, nullptr, diet_document_reset,
                                           nullptr};
