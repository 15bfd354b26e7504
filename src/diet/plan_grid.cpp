// The Diet screen's plan grid: showing the cells and the loop that edits them one by one.
#include <cstdio>

#include "diet/diet_basis.h"
#include "diet/diet_plan.h"
#include "diet/diet_screen.h"
#include "screen/field_editor.h"
#include "screen/grid_step.h"
#include "screen/keys.h"
#include "screen/sound.h"
#include "screen/video.h"

const int16_t plan_eu_columns[6] = {15, 24, 33, 42, 51, 60};
const int16_t plan_pfc_columns[3] = {24, 33, 42};

int16_t plan_cell_row(int16_t row) {
    return row == plan_total_row ? plan_total_screen_row : static_cast<int16_t>(plan_first_row + row);
}

int16_t plan_cell_column(int16_t column) { return pfc_display ? plan_pfc_columns[column] : plan_eu_columns[column]; }

void show_plan_cell(int16_t row, int16_t column) {
    char text[plan_cell_width + 1];
    plan_cell_text(row, column, text);
    put_text(text, plan_cell_row(row), plan_cell_column(column), 0, attribute_body, 79);
}

void show_plan() {
    int16_t columns = pfc_display ? 3 : 6;
    for (int16_t row = 0; row < plan_rows; ++row)
        for (int16_t column = 0; column < columns; ++column) show_plan_cell(row, column);
}

void recompute_plan_column(int16_t column) {
    if (pfc_display) {
        int64_t sum = 0;
        for (int row = 0; row < plan_total_row; ++row) sum += diet_plan.pfc_grams[row][column];
        diet_plan.pfc_grams[plan_total_row][column] = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(sum)));
    } else {
        uint32_t sum = 0;
        for (int row = 0; row < plan_total_row; ++row) sum += diet_plan.exchange_units[row][column];
        diet_plan.exchange_units[plan_total_row][column] = static_cast<uint16_t>(sum);
    }
    show_plan_cell(plan_total_row, column);

    // Your Input is a 16-bit figure: a plan beyond it is held at its end instead of turning negative.
    int32_t calories = plan_total_calories();
    if (calories > 32767) calories = 32767;
    if (calories < -32768) calories = -32768;
    diet_basis.input_calories = static_cast<int16_t>(calories);
    std::snprintf(basis_text[basis_calories], basis_text_size, "%d", diet_basis.input_calories);
    show_basis_field(basis_calories);
}

int16_t plan_grid_editor(int16_t start) {
    char buffers[6][plan_cell_width + 1];
    int16_t last_column = pfc_display ? 2 : 5;
    int16_t row = start > 0 ? 0 : plan_total_row - 1;
    int16_t column = start > 0 ? 0 : last_column;
    constexpr int16_t last_row = plan_total_row - 1;

    for (;;) {
        char* buffer = buffers[column];
        plan_cell_text(row, column, buffer);
        int16_t key = edit_field(plan_cell_row(row), plan_cell_column(column), plan_cell_width, 'f', buffer);
        store_plan_cell(row, column, buffer);
        plan_cell_text(row, column, buffer);
        put_text(buffer, plan_cell_row(row), plan_cell_column(column), 0, attribute_body, 79);
        recompute_plan_column(column);

        switch (key) {
            // Past the last cell the basis goes on at Age, before the first at Calories.
            case key_tab:
                if (!grid_step(row, column, last_row, last_column, true, true)) return basis_age;
                break;
            case scan_shift_tab:
                if (!grid_step(row, column, last_row, last_column, true, false)) return basis_calories;
                break;
            case scan_down:
                if (!grid_step(row, column, last_row, last_column, false, true)) return basis_age;
                break;
            case scan_up:
                if (!grid_step(row, column, last_row, last_column, false, false)) return basis_calories;
                break;
            case scan_ctrl_home: return basis_age;
            case scan_ctrl_end:
                row = last_row;
                column = last_column;
                break;
            case key_enter: mark_diet_changed(); break;
            case scan_f7: diet_compute_plan(); break;
            case scan_f5:
            case scan_f6:
                diet_toggle_display(key == scan_f6);
                last_column = pfc_display ? 2 : 5;
                row = 0;
                column = 0;
                break;
            case key_escape:
                diet_screen_result = -1;
                return -1;
            default: {
                int16_t switched = diet_switch_key(key);
                if (switched == diet_key_unbound) {
                    alarm();
                } else if (switched != -2) {
                    diet_screen_result = switched;
                    return -1;
                }
                break;
            }
        }
    }
}
