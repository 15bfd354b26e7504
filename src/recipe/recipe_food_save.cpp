// The food of one serving after a recipe is saved: the question before replacing a food of the table, and
// what the message line says when no food is written.
#include "recipe/recipe_food_save.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "plan/recipe_food_choice.h"
#include "plan/line_nutrients.h"
#include "plan/recipe_to_fit.h"
#include "plan/recipe_totals.h"
#include "plan/serving_item.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"
#include "screen/yes_no.h"

namespace {

// Y replaces the food, N or ESC keeps it; any other key sounds and asks again.
bool replace_answered(const char* name) {
    char question[96];
    std::snprintf(question, sizeof question, "%s is a food of the table: replace it with this recipe (Y/N)?", name);
    return yes_on_message_line(question);
}

// The name a client reads for the food, asked on the prompt line with the recipe's name as the default;
// ENTER or ESC takes what the field holds, an empty field the default.
constexpr int16_t plain_name_column = 25;
std::string plain_name_asked(const char* name) {
    char text[side_plain_name_length + 1];
    std::snprintf(text, sizeof text, "%s", name);
    clear_prompt_line();
    put_text("Plain name of the food:", prompt_row, 1, 0, attribute_field, screen_last_column);
    show_message("Type the name a client reads for this recipe's food, then press ENTER.");
    int key;
    do {
        key = edit_field({prompt_row, plain_name_column, side_plain_name_length}, text, FieldType::item_name);
    } while (key != key_enter && key != key_escape && key != key_tab);
    clear_prompt_line();
    clear_message_line();
    std::string plain(text);
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain.empty() ? std::string(name) : plain;
}

}  // namespace

DocumentKindRow recipe_kind_row() {
    DocumentKindRow row = recipe_document_row();
    row.after_save = [](void* recipe) { return save_recipe_food(*static_cast<Recipe*>(recipe)); };
    return row;
}

int16_t save_recipe_food(Recipe& recipe) {
    const char* name = recipe_name();
    if (!recipe_has_lines(recipe)) return 0;
    compute_recipe_totals(recipe);
    ServingRecord serving = serving_record_of(recipe, name);
    if (!serving.fits) {
        show_message("Saved; one serving is too large for the food table, no food added.");
        return -1;
    }
    if (replaces_another_food(serving) && !replace_answered(name)) {
        char kept[80];
        std::snprintf(kept, sizeof kept, "Recipe saved; the food %s was not replaced.", name);
        show_message(kept);
        return -1;
    }
    SideFood extras = recipe_serving_extras(food_table, recipe, plain_name_asked(name));
    switch (add_recipe_to_fit(serving, &extras)) {
    case RecipeFit::written:
        return 0;
    case RecipeFit::table_full:
        show_message("Item table full, recipe not added to table.");
        return -1;
    case RecipeFit::not_written:
        break;
    }
    return -1;
}
