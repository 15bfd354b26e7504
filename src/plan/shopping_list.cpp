// Adding up the foods of menus for the shopping list.
#include "plan/shopping_list.h"

#include <algorithm>
#include <cstring>

#include "fooditems/item_index.h"
#include "nutrition/exchange_groups.h"
#include "plan/meal_lines.h"

const char shopping_group_names[shopping_groups][11] = {"Milk", "Vegetables", "Fruit", "Breads",
                                                           "Meats", "Fats", "Others"};

namespace {

constexpr int recipe_depth_most = 4;
// A quantity past this many hundredths is held there: no list comes near it, and products stay in 64 bits.
constexpr int64_t quantity_most = 1000000000000;

// The list being made and what it needs.
struct Gathering {
    const ShoppingSources& sources;
    ShoppingList& list;
    std::vector<int> last_menu;  // of each food of the list, the last menu that used it
    int menu;                    // the menu whose lines are being added
};

// The text of a field of `size` bytes without trailing blanks: its length.
size_t field_length(const char* text, size_t size) {
    size_t length = strnlen(text, size);
    while (length > 0 && text[length - 1] == ' ') --length;
    return length;
}

bool names_a_food(const MealEntry& line) { return field_length(line.name, sizeof line.name) > 0; }

// Whether the line is a serving of a recipe, which is then named `name` (9 bytes).
bool recipe_serving(const MealEntry& line, char* name) {
    size_t measure = field_length(line.measure, sizeof line.measure);
    if (measure != 7 || !item_text_equal(line.measure, "SERVING", 7)) return false;
    size_t length = field_length(line.name, sizeof line.name);
    if (length == 0 || length > 8) return false;
    std::memcpy(name, line.name, length);
    name[length] = '\0';
    return true;
}

void add_food(Gathering& gathering, const MealEntry& line, int64_t quantity) {
    std::vector<ShoppingFood>& foods = gathering.list.foods;
    for (size_t at = 0; at < foods.size(); ++at) {
        ShoppingFood& food = foods[at];
        if (!holds_food(food.food, line)) continue;
        food.quantity = std::min(food.quantity + quantity, quantity_most);
        if (gathering.last_menu[at] != gathering.menu) ++food.days;
        gathering.last_menu[at] = gathering.menu;
        return;
    }
    ShoppingFood food{};
    food.food = line;
    food.food.quantity = 0;
    food.quantity = quantity;
    int group = gathering.sources.food_group(line);
    food.group = static_cast<int16_t>(group >= 0 && group < shopping_groups ? group : shopping_group_others);
    food.days = 1;
    foods.push_back(food);
    gathering.last_menu.push_back(gathering.menu);
}

// Adds `quantity` hundredths of the line's measure: a recipe's serving as its recipe's lines.
void add_line(Gathering& gathering, const MealEntry& line, int64_t quantity, int depth) {
    if (!names_a_food(line) || quantity <= 0) return;
    char name[9];
    if (depth < recipe_depth_most && recipe_serving(line, name)) {
        RecipeLines recipe{};
        if (gathering.sources.read_recipe(name, recipe)) {
            int64_t servings = recipe.servings >= 1 && recipe.servings <= 99 ? recipe.servings : 1;
            int16_t last = std::min<int16_t>(std::max<int16_t>(recipe.last_line, 0), 49);
            for (int16_t at = 0; at <= last; ++at) {
                const MealEntry& part = recipe.lines[at];
                int64_t used = part.quantity > 0 ? part.quantity : 0;
                // Hundredths of the part's measure in `quantity` hundredths of servings, to the nearest.
                int64_t share = (used * quantity + servings * 50) / (servings * 100);
                add_line(gathering, part, std::min(share, quantity_most), depth + 1);
            }
            return;
        }
        ++gathering.list.recipes_not_read;
    }
    add_food(gathering, line, quantity);
}

bool listed_before(const ShoppingFood& a, const ShoppingFood& b) {
    if (a.group != b.group) return a.group < b.group;
    int order = index_key_compare(a.food.name, b.food.name, sizeof a.food.name);
    if (order != 0) return order < 0;
    return index_key_compare(a.food.measure, b.food.measure, sizeof a.food.measure) < 0;
}

}  // namespace

void build_shopping_list(const MenuLines* menus, int count, const ShoppingSources& sources, ShoppingList& list) {
    list.foods.clear();
    list.menus = static_cast<int16_t>(count);
    list.recipes_not_read = 0;
    Gathering gathering{sources, list, {}, 0};
    for (gathering.menu = 0; gathering.menu < count; ++gathering.menu) {
        const MenuLines& menu = menus[gathering.menu];
        for (int meal = 0; meal < meals; ++meal) {
            int16_t last = std::min<int16_t>(std::max<int16_t>(menu_last_line(menu, meal), 0), line_limit - 1);
            for (int16_t line = 0; line <= last; ++line)
                add_line(gathering, menu_line(menu, meal, line), menu_line(menu, meal, line).quantity, 0);
        }
    }
    std::stable_sort(list.foods.begin(), list.foods.end(), listed_before);
}
