// The display form of every screen that shows values of the exchange system: exchange units or PFC grams.
#pragma once

#include <cstdint>

enum class DisplayForm : int16_t { exchange_units, pfc_grams };

constexpr DisplayForm other_form(DisplayForm form) {
    return form == DisplayForm::pfc_grams ? DisplayForm::exchange_units : DisplayForm::pfc_grams;
}
