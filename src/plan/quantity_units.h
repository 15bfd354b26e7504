// The units an amount is typed in, and what a food's own measure is: a weight, a volume or a count.
#pragma once

#include <cstddef>
#include <cstdint>

enum class UnitKind : int16_t { weight, volume, count };

// A unit an amount can be typed in: weights in hundredths of a gram, volumes in hundredths of a
// teaspoon, the sizes of the conversion table (an ounce is 28.25 g, a liter 200 tsp).
struct TypedUnit {
    UnitKind kind;
    uint32_t size;
    char name[6];  // the name it is said by: "g", "oz", "lb", "tsp", "tbsp", "fl oz", "cup", ...
};

// The unit a typed word names without regard to case, blanks around and between words and a final '.'
// aside ("g", "grams", "Oz", "lbs", "T bsp" is not one, "fl oz", "cups", "ml"); false for none.
bool find_typed_unit(const char* text, TypedUnit& unit);

// A food's own measure: a weight or a volume of the conversion table (a blank measure is an ounce, as the
// table lays it out), or a count of anything else ("medium", "slice", "each"); `size` is 0 for a count.
struct FoodMeasureKind {
    UnitKind kind;
    uint32_t size;
};
FoodMeasureKind food_measure_kind(const char* measure);

// Whether a typed word names the food's own measure: the same word without regard to case, or its plural
// ("slices" for "slice"); blanks around either are ignored.
bool names_food_measure(const char* text, const char* measure);

// Whether two words name the same thing without regard to case, dots and blanks around or between words.
bool unit_words_equal(const char* a, const char* b);
// The measure's word without the table's padding: at most size - 1 characters of it.
void food_measure_word(const char* measure, char* word, size_t size);

// The units a line can be typed in, for a message or a list: "g, oz, lb, tsp, tbsp, fl oz, cup, pint,
// quart, liter".
constexpr const char* typed_unit_list = "g, oz, lb, tsp, tbsp, fl oz, cup, pint, quart, liter";
