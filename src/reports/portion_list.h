// The portion list of the diet handout: for each exchange group, the choices of each meal and a few
// everyday foods of the shipped list with one exchange's amount of each, worked out from the food table
// under the exchange values in force.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nutrition/exchange_values.h"
#include "plan/diet_plan.h"

constexpr int portion_foods_most = 4;

struct PortionFood {
    char name[48];    // the plain name
    char amount[32];  // one exchange of it, as a client measures it ("1 cup", "1/2 medium")
};

struct PortionGroup {
    uint16_t choices[7];  // the plan's exchange units of each meal and the day, hundredths
    PortionFood foods[portion_foods_most];
    int16_t food_count;   // foods of the list found in the table and holding what the group counts
};

struct PortionList {
    PortionGroup groups[6];
};

// The everyday foods of group `group` (0 to 5) as the food table names them, `portion_foods_most` of them.
constexpr size_t portion_food_name_size = 20;  // a food table name: up to 19 characters
extern const char portion_food_names[6][portion_foods_most][portion_food_name_size];

// Whether the group is listed: its day holds at least half an exchange to choose.
bool portion_group_listed(const PortionGroup& group);

// The list for `plan`; the foods of the listed groups are looked up in the food table (items.asc opened
// for them), a group not listed has none.
void gather_portion_list(const DietPlan& plan, const ExchangeValues& values, PortionList& list);
