// Sentences the printed handouts and their pages share.
#pragma once

#include <cstddef>

#include "plan/diet_basis.h"
#include "plan/recipe_data.h"
#include "reports/handout_figures.h"
#include "reports/portion_list.h"

// For an adult (19 and over) with the figures the equation needs: "   (Mifflin-St Jeor x 1.375 (L): 2486)";
// empty otherwise.
void diet_handout_second_opinion(const DietBasis& basis, char* text, size_t size);
// "Milk: 1 at Breakfast, 1/2 at Bedtime; 1 1/2 a day. One choice is:".
void portion_choices_text(const PortionGroup& group, const char* name, char* text, size_t size);
// "  One serving is 1/4 of the recipe, about 9 oz (255 g)."; without the weight of every line,
// "  One serving is 1/4 of the recipe.".
void serving_size_text(const Recipe& recipe, const ServingFigures& serving, char* text, size_t size);
