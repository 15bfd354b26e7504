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

}  // namespace

void servings_dialog(Recipe& recipe) {
    servings_check(recipe);
    int16_t before = recipe.servings;
    uint8_t under_box[rect_bytes(servings_box.under)];
    open_pop_up(servings_box, under_box);
    put_text("Number of Servings this recipe:", prompt_row_in_box, prompt_column, 0, attribute_box, screen_last_column);
    edit_field(prompt_row_in_box, servings_column, servings_width, field_whole, recipe.servings_text);
    servings_from_text(recipe);
    if (recipe.servings != before) recipe_changed();
    close_pop_up(servings_box, under_box);
    hide_cursor();
}
