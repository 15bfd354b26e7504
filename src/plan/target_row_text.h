// One row of the targets file as text: six fields between bars, read into a TargetRow and written from one.
//   nutrient | stage | kind | amount | label | source
//   potassium | female 19+ | at least | 2600 mg | AI | Dietary Reference Intakes for sodium and potassium, 2019
#pragma once

#include <cstddef>

#include "plan/nutrient_targets.h"

constexpr size_t target_reason_size = 64;
// The longest line read, without its line end.
constexpr size_t target_line_longest = 255;

// Reads one row (a line without its line end, NUL-terminated); true, or false with the reason in `reason`.
bool target_row_parse(const char* line, TargetRow& row, char* reason, size_t reason_size);

// The text of a row, without a line end, in at most `size` bytes (target_line_longest + 1 hold any row).
void target_row_text(const TargetRow& row, char* out, size_t size);
// The stage as the file names it: "all", "female 19+", "pregnant 14-18", "4-8".
void target_stage_text(const TargetRow& row, char* out, size_t size);
