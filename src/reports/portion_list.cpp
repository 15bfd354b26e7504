// Working out the portion list.
#include "reports/portion_list.h"

#include <cstring>
#include <string>

#include "fooditems/food_extras.h"
#include "fooditems/food_table.h"
#include "nutrition/exchange_groups.h"
#include "plan/exchange_portions.h"
#include "plan/household_amounts.h"
#include "plan/line_list.h"

// Works out which exchange groups a diet offers, how many choices fall to each meal, and how much
// of some everyday foods makes one choice. gather_portion_list puts the names below into blank
// meal lines, has them looked up in the food table in one call, and turns the lines that were
// found into portions. The rows stand in the order of the exchange groups, as the group's number
// is the index.
const char portion_food_names[6][portion_foods_most][portion_food_name_size] = {
    {"MILK,NONFAT", "MILK,LF,1% FAT", "YOGURT,PLN,SKIM", "MILK,BTRMLK,LF"},
    {"BROCCOLI,BLD", "CARROTS,RAW", "GREEN BEANS,BLD", "TOMATOES,RED,RAW"},
    {"APPLES,RAW,W/SKIN", "BANANAS,RAW", "ORANGES,RAW", "STRAWBERRY,RAW"},
    {"BREAD,WHL-WHT", "RICE,BRN,LONG,CKD", "PASTA,PLN,CKD", "POTATOES,BKD"},
    {"CHICKEN,BRST,RSTD", "TUNA,LT,IN WATER", "EGG,WHL,HARD-BLD", "TURKEY,LT MEAT,RSTD"},
    {"OIL,OLIVE", "MARGARINE,REG", "BUTTER", "MAYONNAISE"},
};

namespace {

// Calories and grams go in multiplied by 100, so 12 g becomes 1200.
PortionExchange exchange_of(const ExchangeValues& values, int group) {
    const ExchangeGroupValues& of = values.groups[group];
    return PortionExchange{of.calories * 100, of.grams[nutrient_protein] * 100, of.grams[nutrient_fat] * 100,
                           of.grams[nutrient_carbohydrate] * 100};
}

// `text` cut to `size` - 1 characters and a NUL.
void copy_cut(char* to, size_t size, const char* text, size_t length) {
    // `size` must be at least 1. A text of `size` characters or more loses its end to make room
    // for the NUL.
    if (length >= size) length = size - 1;
    std::memcpy(to, text, length);
    to[length] = '\0';
}

}  // namespace

// Judged by the day's total in halves. The gathering and the printing both ask here, so they agree
// on the groups shown.
bool portion_group_listed(const PortionGroup& group) { return exchange_halves(group.choices[plan_total_row]) != 0; }

// Runs over the groups twice, with the lookup in between. Foods keep their place by group, while
// the lists are packed: if groups 0 and 2 are listed they become lists 0 and 1, yet the foods of
// group 2 still start at 2 x portion_foods_most.
void gather_portion_list(const DietPlan& plan, const ExchangeValues& values, PortionList& list) {
    list = PortionList{};
    MealEntry foods[exchange_groups * portion_foods_most] = {};
    LineList lists[exchange_groups] = {};
    int16_t last_lines[exchange_groups];
    int listed = 0;
    for (int group = 0; group < exchange_groups; ++group) {
        PortionGroup& shown = list.groups[group];
        for (int row = 0; row < plan_rows; ++row) shown.choices[row] = plan.exchange_units[row][group];
        // A group with nothing to choose lists no foods: they are not looked up.
        if (!portion_group_listed(shown)) continue;
        for (int at = 0; at < portion_foods_most; ++at) {
            MealEntry& food = foods[group * portion_foods_most + at];
            static_assert(sizeof food.name == portion_food_name_size, "a listed name fills a line's name");
            std::memcpy(food.name, portion_food_names[group][at], sizeof food.name);
            food.quantity = 100;
            lists[listed].lines[at] = &food;
        }
        last_lines[listed] = portion_foods_most - 1;
        // The list keeps a pointer, so last_lines is declared outside the loop and lives until the
        // lookup is done; the same holds for `foods`.
        lists[listed].last_line = &last_lines[listed];
        ++listed;
    }
    // Only the first `listed` lists have been filled, so the count must go along.
    look_up_list_lines(lists, listed);
    for (int group = 0; group < exchange_groups; ++group) {
        PortionGroup& shown = list.groups[group];
        if (!portion_group_listed(shown)) continue;
        for (int at = 0; at < portion_foods_most; ++at) {
            const MealEntry& food = foods[group * portion_foods_most + at];
            if (food.grams <= 0 && food.calories == 0) continue;  // not in the table
            const ExchangePortion portion = exchange_portion(food, group, exchange_of(values, group));
            // A reason given in place of an amount drops the food from the list.
            if (portion.reason[0]) continue;
            // food_count moves on only for foods that are kept, so they close up without gaps and
            // stay in the order of the table above.
            PortionFood& entry = shown.foods[shown.food_count++];
            const std::string plain = food_plain_name(food_table, food.name);
            copy_cut(entry.name, sizeof entry.name, plain.c_str(), strnlen(plain.c_str(), plain.size()));
            copy_cut(entry.amount, sizeof entry.amount, portion.said.text, strnlen(portion.said.text, sizeof portion.said.text));
        }
    }
}
