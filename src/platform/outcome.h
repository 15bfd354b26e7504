// The result of an operation that can fail: done, or the cause the caller turns into its message.
#pragma once

#include <cstdio>

struct Outcome {
    bool ok = true;
    // What failed and on what, as the user reads it (a message line's text, or a utility's line); empty
    // when the message was shown already, where it happened.
    char cause[160] = "";
};

inline Outcome outcome_done() { return Outcome{}; }
// Failed, for the cause `text` followed by `more` ("Can't save ", "JANE").
inline Outcome outcome_failed(const char* text, const char* more = "") {
    Outcome outcome;
    outcome.ok = false;
    std::snprintf(outcome.cause, sizeof outcome.cause, "%s%s", text, more);
    return outcome;
}
