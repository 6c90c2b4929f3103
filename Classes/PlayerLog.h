#pragma once

#include <string>

// --log: standard output and standard error, the script runtime's included, are the named file
// itself, opened at start and written line by line, so a run that crashes leaves every line it
// wrote. A write error is reported once on the standard error the process started with, and
// the process then exits with status 1. False with the reason when the log cannot be started.
bool StartPlayerLog(const std::string& path, std::string* reason);
// Flushes the log and sends output to the process's first standard output and error again
// (also done at exit). False when anything written to the log failed.
bool FinishPlayerLog();
