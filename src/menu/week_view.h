// Drawing the week screen: its labels, a page of days with their figures against the plan, the plan and
// the average of the marked days.
#pragma once

#include <cstdint>
#include <vector>

#include "plan/week_days.h"
#include "plan/week_figures.h"

constexpr int16_t week_page_days = 7;

// What the week screen shows.
struct WeekView {
    const char* diet;
    std::vector<WeekDay> days;
    std::vector<bool> marked;  // one a day
    DayFigures plan;
    int first;   // the day on the first row of the page
    int cursor;  // the day highlighted
};

// Rows 2-21: the label row (row 2), the diet and the count, the heading, a page of days, the plan, the
// average of the marked days and the legend.
void show_week(const WeekView& view);
