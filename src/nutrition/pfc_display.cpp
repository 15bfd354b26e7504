// The EU/PFC display switch, exchange units at start-up.
#include "nutrition/pfc_display.h"

int16_t pfc_display = 0;
void pfc_display_reset() { pfc_display = 0; }
