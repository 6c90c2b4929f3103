#pragma once

#include <string>

// --log: standard output and standard error, the script runtime's included, go through a pipe
// into a temporary file beside the log, which replaces the log when the process ends. A write
// error is reported once on the standard error the process started with, and the process then
// exits with status 1. False with the reason when the log cannot be started.
bool StartPlayerLog(const std::string& path, std::string* reason);
// Takes in what is still in the pipe and puts the log in place (also done at exit); output goes
// to the process's first standard output and error again. False when anything failed.
bool FinishPlayerLog();
