// The display form of every screen that shows values of the exchange system: exchange units or PFC grams.
#pragma once

#include <cstdint>

enum class DisplayForm : int16_t { exchange_units, pfc_grams };

constexpr DisplayForm other_form(DisplayForm form) {
    return form == DisplayForm::pfc_grams ? DisplayForm::exchange_units : DisplayForm::pfc_grams;
}

// The form the user last chose with F5 on the Diet, Menu and Recipe screens, which pass it on to what they
// draw and compute with. The table editors keep forms of their own.
extern DisplayForm display_form;

// Exchange units shown, as at program load.
void display_form_reset();
