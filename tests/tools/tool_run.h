// Runs a built console utility in the current directory with keys fed on its standard input.
#pragma once

#include <string>

struct ToolRun {
    std::string output;  // everything written on standard output
    int status;          // the exit status, or -1 when the program did not end normally
};

// Runs KORVALE_BUILD_DIR/<tool> with `keys` as its whole standard input.
ToolRun run_tool(const char* tool, const std::string& keys);

// The same under strace with every unlink(2) answered as `inject` says: "signal=KILL" kills a change of the
// table just before its journal is removed, "error=EIO" fails the removal. Status -1 without strace.
ToolRun run_tool_with_unlink(const char* tool, const std::string& keys, const char* inject);
