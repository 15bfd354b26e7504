// The nutrient targets in force for the day's work: the working directory's targets.txt, or the built-in
// table where it is missing or refused, with the refusal said once.
#pragma once

#include <cstddef>

#include "plan/targets_file.h"

struct TargetsInForce {
    TargetsLoad load{built_in_targets(), targets_built_in, 0, ""};
    char refusal_said[targets_message_size] = "";  // the refusal last said, so that it is said once
};

// Reads targets.txt of the working directory into `targets`.
void read_targets_in_force(TargetsInForce& targets);
// The refusal of the file last read when it has not been said yet (then marked said), else nullptr.
const char* targets_refusal_to_say(TargetsInForce& targets);
