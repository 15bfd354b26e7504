// The one switch of every screen that shows values of the exchange system: as exchange units or as PFC grams.
#pragma once

#include <cstdint>

// 0 while values are shown and edited as exchange units, 1 while as PFC grams. F5 toggles it on the
// Diet, Menu and Recipe screens; the table editors borrow it and put it back.
extern int16_t pfc_display;

// Exchange units shown, as at program load.
void pfc_display_reset();
