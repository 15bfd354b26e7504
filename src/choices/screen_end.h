// How a screen, a menu or a hand-over between functions ended.
#pragma once

#include <cstdint>

#include "choices/main_choice.h"

enum class Ending : int16_t {
    go_on,      // on with the work in hand: a document menu settled, a meal chosen, a key dealt with
    back,       // ESC: back to where the user came from
    switch_to,  // on to the function of `choice`
    stay,       // a hand-over that did not happen: the screen stays as it was
};

struct ScreenEnd {
    Ending ending;
    MainChoice choice;  // the choice to switch to, or the one the document menus settled on; else none
};

constexpr ScreenEnd screen_go_on{Ending::go_on, MainChoice::none};
constexpr ScreenEnd screen_back{Ending::back, MainChoice::none};
constexpr ScreenEnd screen_stay{Ending::stay, MainChoice::none};
constexpr ScreenEnd switch_to(MainChoice choice) { return {Ending::switch_to, choice}; }
// On to `choice` again, or back to the main menu when there is none.
constexpr ScreenEnd switch_to_or_back(MainChoice choice) {
    return choice == MainChoice::none ? screen_back : switch_to(choice);
}
