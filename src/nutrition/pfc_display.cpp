// The display form the user chose, exchange units at start-up.
#include "nutrition/pfc_display.h"

DisplayForm display_form = DisplayForm::exchange_units;
void display_form_reset() { display_form = DisplayForm::exchange_units; }
