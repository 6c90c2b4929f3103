#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts args[0] with args and the environment env (null: this process's), its standard output
// and error into one pipe; sets output to the pipe's reading end. The child's pid, or -1.
pid_t SpawnWithOutput(const std::vector<std::string>& args, char* const* env, int& output);

// Waits for the child; whether it exited with status 0. With peakResidentKiB, the child's peak
// resident memory in KiB lands there.
bool ExitedCleanly(pid_t child, long* peakResidentKiB = nullptr);

// The first argument that is not a --benchmark_ flag (a folder of a build, say), else the current folder.
std::string FolderArgument(int argc, char** argv);

// The median of values (the upper one of an even count); values may not be empty.
double MedianOf(std::vector<double> values);
