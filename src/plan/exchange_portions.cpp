// Working out one exchange's amount of a food from its values per measure.
#include "plan/exchange_portions.h"

#include <cstdio>
#include <cstring>

#include "nutrition/exchange_groups.h"
#include "plan/quantity_text.h"

namespace {

const char group_words[exchange_groups][10] = {"milk", "vegetable", "fruit", "bread", "meat", "fat"};

// What a count is made of: the exchange's amount of a nutrient and the food's per measure.
struct NutrientPair {
    int64_t exchange;
    int64_t food;
    const char* name;
};

NutrientPair counted_nutrient(const MealEntry& food, int group, const PortionExchange& exchange) {
    NutrientPair pair{exchange.carbohydrate, food.carbohydrate, "carbohydrate"};
    if (group == group_meat) pair = NutrientPair{exchange.protein, food.protein, "protein"};
    if (group == group_fat) pair = NutrientPair{exchange.fat, food.fat, "fat"};
    if (pair.exchange <= 0) pair = NutrientPair{exchange.calories, food.calories, "calories"};
    return pair;
}

// Hundredths of a measure in which the food holds the exchange's amount, or -1 when it holds none.
int64_t measures_for(const NutrientPair& pair) {
    if (pair.food <= 0) return -1;
    return (pair.exchange * 100 + pair.food / 2) / pair.food;
}

ExchangePortion portion_refused(const char* format, const char* first, const char* second) {
    ExchangePortion portion{};
    std::snprintf(portion.reason, sizeof portion.reason, format, first, second);
    return portion;
}

}  // namespace

ExchangePortion exchange_portion(const MealEntry& food, int group, const PortionExchange& exchange) {
    if (group < 0 || group >= exchange_groups) return portion_refused("%s%s", "No such exchange group", "");
    int64_t quantity = 0;
    const char* missing = nullptr;
    if (group == group_milk && exchange.protein > 0 && exchange.carbohydrate > 0) {
        // Both must make a whole exchange: the larger of the two amounts.
        const int64_t by_protein = measures_for(NutrientPair{exchange.protein, food.protein, "protein"});
        const int64_t by_carbohydrate = measures_for(NutrientPair{exchange.carbohydrate, food.carbohydrate, ""});
        if (by_protein < 0) missing = "protein";
        else if (by_carbohydrate < 0) missing = "carbohydrate";
        quantity = by_protein > by_carbohydrate ? by_protein : by_carbohydrate;
    } else {
        const NutrientPair pair = counted_nutrient(food, group, exchange);
        quantity = measures_for(pair);
        if (quantity < 0) missing = pair.name;
    }
    if (missing) return portion_refused("The food holds no %s, by which a %s exchange is counted", missing, group_words[group]);
    if (quantity > quantity_largest)
        return portion_refused("More than 327.67 measures of the food make one %s exchange%s", group_words[group], "");
    if (quantity == 0) quantity = 1;
    ExchangePortion portion{};
    portion.quantity = static_cast<int16_t>(quantity);
    // The measure read only within its field, whatever a damaged entry holds.
    char measure[sizeof food.measure + 1] = {};
    std::memcpy(measure, food.measure, sizeof food.measure);
    portion.said = household_amount(portion.quantity, FoodMeasure{measure, food.grams});
    return portion;
}
