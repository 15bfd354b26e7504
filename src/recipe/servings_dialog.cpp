// The servings box: the number typed, checked, and the cells under the box put back.
#include "recipe/servings_dialog.h"

#include <cstdint>

#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "screen/bios_call.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/video.h"

namespace {

constexpr PopUp servings_box = pop_up({5, 4, 7, 63}, 1);
constexpr int16_t prompt_row_in_box = 6, prompt_column = 6, servings_column = 38, servings_width = 2;

// The recipe whose servings are typed, and its servings before.
struct ServingsTyped {
    Recipe* recipe;
    int16_t before;
};

// The servings typed, taken into the recipe as leaving the box takes them (or the program ends in it).
void apply_servings(void* typed) {
    ServingsTyped& servings = *static_cast<ServingsTyped*>(typed);
    servings_from_text(*servings.recipe);
    if (servings.recipe->servings != servings.before) recipe_changed();
}

}  // namespace

void servings_dialog(Recipe& recipe) {
    servings_check(recipe);
    uint8_t under_box[rect_bytes(servings_box.under)];
    open_pop_up(servings_box, under_box);
    put_text("Number of Servings this recipe:", prompt_row_in_box, prompt_column, 0, attribute_box, screen_last_column);
    ServingsTyped typed{&recipe, recipe.servings};
    edit_field({prompt_row_in_box, servings_column, servings_width}, recipe.servings_text, FieldType::whole,
               {apply_servings, &typed});
    apply_servings(&typed);
    close_pop_up(servings_box, under_box);
    hide_cursor();
}
