// The servings box: the number typed, checked, and the cells under the box put back.
#include "recipe/servings_dialog.h"

#include <cstdint>

#include "plan/recipe_data.h"
#include "plan/recipe_document.h"
#include "screen/box.h"
#include "screen/field_editor.h"
#include "screen/video.h"

namespace {

constexpr int16_t box_top = 5, box_left = 4, box_bottom = 7, box_right = 63;
constexpr int16_t prompt_row_in_box = 6, prompt_column = 6, servings_column = 38, servings_width = 2;

}  // namespace

void servings_dialog() {
    servings_check();
    int16_t before = recipe.servings;
    static uint8_t under_box[(box_bottom - box_top + 1) * (box_right - box_left + 1) * 2];
    save_rect(box_top, box_left, box_bottom, box_right, under_box);
    fill_rect(box_top, box_left, box_bottom, box_right, attribute_box);
    draw_box(1, box_top, box_left, box_bottom, box_right, attribute_box);
    put_text("Number of Servings this recipe:", prompt_row_in_box, prompt_column, 0, attribute_box, screen_last_column);
    edit_field(prompt_row_in_box, servings_column, servings_width, 'i', recipe.servings_text);
    servings_from_text();
    if (recipe.servings != before) recipe_changed();
    restore_rect(box_top, box_left, box_bottom, box_right, under_box);
    hide_cursor();
}
