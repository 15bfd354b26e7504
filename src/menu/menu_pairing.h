// A menu remembers the diet it was planned for: menudiet.txt kept in step with every save and delete of a
// menu, the diet loaded with its menu, and each menu's diet beside its name in the document list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "documents/document_kinds.h"
#include "plan/day_work.h"

// The Menu document's row of the document kinds with the pairing hooks; installed with the day's work as
// its context.
DocumentKindRow menu_kind_row();

// The hooks, for the day's work `work`.
// A menu saved as `name` (after `before`): its pair recorded with the diet loaded, or as planned without one.
int16_t menu_pairing_saved(DayWork& work, const char* name);
// A menu deleted: its pair goes.
void menu_pairing_deleted(DayWork& work, const char* name);
// The menu `name` loaded: its recorded diet loaded too when no diet is, or after a question when another
// is (a changed diet offered for saving first); a recorded diet no longer here is said once.
void menu_pairing_loaded(DayWork& work, const char* name);
// The list's note: the diet recorded for `name`, "(none)" for a menu planned without one, or nothing.
void menu_pairing_note(DayWork& work, const char* name, char* note, size_t size);
