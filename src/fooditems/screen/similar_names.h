// The similar-names list (F8 in the Menu and Recipe functions): a page of index names around a typed
// name, from which one is chosen.
#pragma once

#include <cstdint>

// `name` is the caller's item text (at least 20 bytes); on a choice it receives the chosen name
// (19 characters as read) and the chosen position is returned. -1 on ESC or an empty name.
int16_t similar_names(char* name);
