// The shared sentences of the handouts.
#include "reports/handout_words.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "plan/diet_plan.h"
#include "plan/energy_needs.h"
#include "plan/household_amounts.h"

// Turns figures into the sentences of the handouts, written into the caller's buffer and cut to
// its size by snprintf. The three functions share no state and can be called in any order. The
// second opinion is left as an empty string below age 19 or when no figure of that equation is
// found, so a caller can append it without a test.
void diet_handout_second_opinion(const DietBasis& basis, char* text, size_t size) {
    text[0] = 0;
    if (basis.age < 19) return;
    const EnergyNeeds needs = energy_needs_of(basis);
    for (int32_t at = 0; at < needs.figure_count; ++at) {
        const EnergyFigure& figure = needs.figures[at];
        if (figure.source != EnergySource::mifflin_st_jeor) continue;
        std::snprintf(text, size, "   (%s: %d)", figure.label, figure.kcal);
        return;
    }
}

void portion_choices_text(const PortionGroup& group, const char* name, char* text, size_t size) {
    std::string said = std::string(name) + ":";
    const char* separator = " ";
    for (int row = 0; row < plan_total_row; ++row) {
        // A meal whose choices come to no halves is left out. The separator changes to a comma
        // only after a meal has been added, so skipped meals leave no stray commas.
        if (exchange_halves(group.choices[row]) == 0) continue;
        char count[16];
        exchange_halves_text(group.choices[row], count, sizeof count);
        said += std::string(separator) + count + " at " + handout_meal_names[row];
        separator = ", ";
    }
    char day[16];
    // The day's figure is read from its own row, not added up from the meals named.
    exchange_halves_text(group.choices[plan_total_row], day, sizeof day);
    said += std::string("; ") + day + " a day.";
    if (group.food_count > 0) said += " One choice is:";
    std::snprintf(text, size, "%s", said.c_str());
}

void serving_size_text(const Recipe& recipe, const ServingFigures& serving, char* text, size_t size) {
    // A recipe with no servings set counts as one serving, which avoids a share of "1/0".
    const int16_t servings = recipe.servings > 0 ? recipe.servings : 1;
    char share[24];
    if (servings == 1)
        std::snprintf(share, sizeof share, "all");
    else
        std::snprintf(share, sizeof share, "1/%d", servings);
    if (serving.weight <= 0) {
        std::snprintf(text, size, "  One serving is %s of the recipe.", share);
        return;
    }
    // An ounce is 28.35 g: the serving's weight in hundredths of an ounce, said in quarters.
    const int64_t ounces = serving.weight * 10000 / 2835;
    // 255 g gives 255 x 10000 / 2835 = 899, about 9 oz. From 9290 g up the ounces would pass the
    // 32767 an int16_t holds and are held there; the grams printed beside them stay exact.
    const HouseholdAmount said =
        household_amount(static_cast<int16_t>(ounces > 32767 ? 32767 : ounces), FoodMeasure{"oz", 28});
    std::snprintf(text, size, "  One serving is %s of the recipe, about %s (%lld g).", share, said.text,
                  static_cast<long long>(serving.weight));
}
