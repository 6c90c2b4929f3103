#include "Classes/PlayerLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct PlayerLog
{
    std::string path;
    int file = -1;
    // The process's first standard output and error.
    int terminalOut = -1;
    int terminalError = -1;
    bool finished = false;
    bool failed = false;
};

// Used from the exit handler: never destroyed.
PlayerLog* s_Log = nullptr;

void Fail(const std::string& what)
{
    if (s_Log->failed)
        return;
    s_Log->failed = true;
    const std::string line = "vorna-player: cannot write the log file " + s_Log->path + ": " + what + "\n";
    if (write(s_Log->terminalError, line.data(), line.size()) < 0)
    {
    }
}

void FinishAtExit()
{
    if (!FinishPlayerLog())
        _exit(1);
}
}

bool StartPlayerLog(const std::string& path, std::string* reason)
{
    if (s_Log)
    {
        *reason = "the log is already started";
        return false;
    }
    // Non-blocking so that a FIFO put in the way since the checks cannot stall the open.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (file < 0)
    {
        *reason = std::strerror(errno);
        return false;
    }
    struct stat info;
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode))
    {
        *reason = "it is there and is not a regular file";
        close(file);
        return false;
    }
    if (ftruncate(file, 0) != 0)
    {
        *reason = std::strerror(errno);
        close(file);
        return false;
    }
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    s_Log = new PlayerLog;
    s_Log->path = path;
    s_Log->file = file;
    s_Log->terminalOut = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    s_Log->terminalError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    fflush(stdout);
    fflush(stderr);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    // Each line reaches the file when it is written; standard error is unbuffered already.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    std::atexit(FinishAtExit);
    return true;
}

bool FinishPlayerLog()
{
    if (!s_Log || s_Log->finished)
        return !s_Log || !s_Log->failed;
    s_Log->finished = true;
    // A failed write leaves its line buffered, so the flush tries it again and names the error.
    errno = 0;
    const bool flushed = fflush(stdout) == 0 && fflush(stderr) == 0;
    const int flushError = errno;
    if (!flushed || ferror(stdout) || ferror(stderr))
    {
        // The line that failed is gone from the buffer; a line end tried again names the error.
        const int probeError = write(s_Log->file, "\n", 1) < 0 ? errno : 0;
        const int error = !flushed && flushError != 0 ? flushError : probeError;
        Fail(error != 0 ? std::strerror(error) : "a line could not be written");
    }
    dup2(s_Log->terminalOut, STDOUT_FILENO);
    dup2(s_Log->terminalError, STDERR_FILENO);
    clearerr(stdout);
    clearerr(stderr);
    if (close(s_Log->file) != 0 && errno != EINTR)
        Fail(std::strerror(errno));
    return !s_Log->failed;
}
