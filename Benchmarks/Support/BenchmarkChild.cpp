/*
 * Starts a child process with its output in a pipe, collects its exit, and holds small helpers for
 * benchmark programs. The caller of SpawnWithOutput owns the returned reading end and the pid: it
 * reads to the end, closes the pipe, then calls ExitedCleanly once.
 */
#include "Benchmarks/Support/BenchmarkChild.h"

#include <algorithm>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

pid_t SpawnWithOutput(const std::vector<std::string>& args, char* const* env, int& output)
{
    int out[2];
    if (args.empty() || pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // argv needs writable strings, and its pointers refer to these copies, which live until the
    // spawn has returned.
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    for (std::string& arg : copies)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    pid_t pid;
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), env != nullptr ? env : environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, a reader would never see the end of the output.
    close(out[1]);
    if (spawned != 0)
    {
        close(out[0]);
        return -1;
    }
    output = out[0];
    return pid;
}

bool ExitedCleanly(pid_t child, long* peakResidentKiB)
{
    int status = 0;
    struct rusage usage;
    // wait4 also reaps the child, so its pid is not valid for a second call.
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    if (peakResidentKiB != nullptr)
        *peakResidentKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string FolderArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; i++)
    {
        if (std::string(argv[i]).rfind("--benchmark_", 0) != 0)
            return argv[i];
    }
    char folder[4096];
    return getcwd(folder, sizeof folder) != nullptr ? folder : ".";
}

double MedianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Sorted values 1, 2, 3, 4 give index 2, so 3.
    return values[values.size() / 2];
}
