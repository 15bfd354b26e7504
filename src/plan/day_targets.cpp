// Reading the targets in force, and saying a refused file once.
#include "plan/day_targets.h"

#include <cstdio>
#include <cstring>

// Loads the targets and hands out a refusal message only when it differs from the kept copy of the
// one last said.
void read_targets_in_force(TargetsInForce& targets) { targets.load = load_targets_file(targets_file_name); }

const char* targets_refusal_to_say(TargetsInForce& targets) {
    if (targets.load.origin != targets_refused) {
        // Forgetting the old message lets the same refusal be said again if it returns later.
        targets.refusal_said[0] = '\0';
        return nullptr;
    }
    if (std::strcmp(targets.refusal_said, targets.load.message) == 0) return nullptr;
    std::snprintf(targets.refusal_said, sizeof targets.refusal_said, "%s", targets.load.message);
    return targets.load.message;
}
