// Starting a utility as a process of its own: keys through one pipe, its output through another.
#include "tools/tool_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

ToolRun run_tool(const char* tool, const std::string& keys) {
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
        execl(path.c_str(), tool, static_cast<char*>(nullptr));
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
