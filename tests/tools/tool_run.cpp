// Starting a utility as a process of its own: keys through one pipe, its output through another.
#include "tools/tool_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

ToolRun run_program(const char* tool, const std::string& keys, const char* inject) {
    ToolRun run{"", -1};
    std::string path = std::string(KORVALE_BUILD_DIR) + "/" + tool;
    int keys_pipe[2];
    int output_pipe[2];
    if (pipe(keys_pipe) != 0) return run;
    if (pipe(output_pipe) != 0) return run;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        dup2(keys_pipe[0], 0);
        dup2(output_pipe[1], 1);
        close(keys_pipe[0]);
        close(keys_pipe[1]);
        close(output_pipe[0]);
        close(output_pipe[1]);
        if (inject) {
            // The leak checker cannot run under a tracer.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            std::string injection = std::string("inject=unlink:") + inject;
            execlp("strace", "strace", "-f", "-o", "/dev/null", "-e", "trace=unlink", "-e", injection.c_str(),
                   path.c_str(), static_cast<char*>(nullptr));
        } else {
            execl(path.c_str(), tool, static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    close(keys_pipe[0]);
    close(output_pipe[1]);
    // The keys are few: they fit in the pipe before the program reads any of them.
    std::signal(SIGPIPE, SIG_IGN);
    ssize_t written = keys.empty() ? 0 : write(keys_pipe[1], keys.data(), keys.size());
    (void)written;  // a program that ends early leaves its keys unread
    close(keys_pipe[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = read(output_pipe[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(got));
    close(output_pipe[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace

ToolRun run_tool(const char* tool, const std::string& keys) { return run_program(tool, keys, nullptr); }

ToolRun run_tool_with_unlink(const char* tool, const std::string& keys, const char* inject) {
    if (system("command -v strace >/dev/null 2>&1") != 0) return ToolRun{"", -1};
    return run_program(tool, keys, inject);
}
