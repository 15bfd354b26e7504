// The foods of restaurants and brands, told from their names as the shipped table writes them: a name
// that holds a restaurant's mark (MCD for McDonald's, REST for restaurant-prepared, FAST FOOD) or a
// brand's own name (CHEERIOS, SNICKERS, CAP'N CRUNCH...). The word search lists a generic food before
// them when both hold the words typed.
#pragma once

#include "fooditems/food_words.h"

// Whether the words of a name (as split_food_words gives them) mark a restaurant's or a brand's food.
bool names_restaurant_or_brand(const char (*words)[food_word_length], int count);
