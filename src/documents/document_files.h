// Saving, loading and deleting the file of a document.
#pragma once

#include <cstdint>

// Asks for the name, writes the file whole or not at all and reports: 0 when saved, save_declined when
// the user pressed ESC at the name, save_failed when the file could not be written ("Can't save NAME").
constexpr int16_t save_declined = -1;
constexpr int16_t save_failed = -2;
int16_t save_document(int16_t kind);
// Reads the file of the document's current name; 0 when loaded, -1 (with a message) when not. A load
// that could not refill everything (foods no longer in the table) leaves its message in load_notice, and
// on the message line; nullptr when it had nothing to say.
int16_t load_document(int16_t kind);
extern const char* load_notice;
// Asks for confirmation and deletes the file of delete_name.
void delete_document(int16_t kind);
