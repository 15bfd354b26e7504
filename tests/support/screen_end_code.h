// How a screen ended, as a scenario's int result: the MainChoice it switched to, or one of the codes here.
#pragma once

#include "choices/screen_end.h"

constexpr int ended_back = -1;
constexpr int ended_stay = -2;
constexpr int ended_go_on = -3;

inline int ending_code(ScreenEnd end) {
    switch (end.ending) {
        case Ending::switch_to: return choice_number(end.choice);
        case Ending::back: return ended_back;
        case Ending::stay: return ended_stay;
        case Ending::go_on: break;
    }
    return ended_go_on;
}
