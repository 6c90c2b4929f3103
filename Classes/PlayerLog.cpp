#include "Classes/PlayerLog.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

#include "Classes/OutputFile.h"

namespace
{
struct PlayerLog
{
    std::string path;
    std::string temporary;
    int file = -1;
    int pipeRead = -1;
    // The process's first standard output and error.
    int terminalOut = -1;
    int terminalError = -1;
    std::thread reader;
    std::atomic<bool> stopping{false};
    std::atomic<bool> failed{false};
};

// Used from the exit handler: never destroyed.
PlayerLog* s_Log = nullptr;

void Report(const std::string& text)
{
    const std::string line = "vorna-player: " + text + "\n";
    if (write(s_Log->terminalError, line.data(), line.size()) < 0)
    {
    }
}

void Fail(const std::string& what)
{
    if (!s_Log->failed.exchange(true))
        Report("cannot write the log file " + s_Log->path + ": " + what);
}

void WriteAll(const char* data, size_t size)
{
    while (size > 0 && !s_Log->failed)
    {
        const ssize_t written = write(s_Log->file, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            Fail(written < 0 ? std::strerror(errno) : "nothing written");
            return;
        }
        data += written;
        size -= size_t(written);
    }
}

// After a failure the pipe is still drained, so writers never block.
void ReadPipe()
{
    char buffer[16384];
    for (;;)
    {
        const ssize_t count = read(s_Log->pipeRead, buffer, sizeof(buffer));
        if (count > 0)
        {
            WriteAll(buffer, size_t(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            return;
        // Empty: everything written before the stop is in already.
        if (s_Log->stopping)
            return;
        pollfd readable = {s_Log->pipeRead, POLLIN, 0};
        poll(&readable, 1, 50);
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
    std::string temporary;
    const int file = CreateTemporaryBeside(path, &temporary, reason);
    if (file < 0)
        return false;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
    {
        *reason = std::strerror(errno);
        close(file);
        unlink(temporary.c_str());
        return false;
    }
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    s_Log = new PlayerLog;
    s_Log->path = path;
    s_Log->temporary = temporary;
    s_Log->file = file;
    s_Log->pipeRead = ends[0];
    s_Log->terminalOut = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    s_Log->terminalError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    fflush(stdout);
    fflush(stderr);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    s_Log->reader = std::thread(ReadPipe);
    std::atexit(FinishAtExit);
    return true;
}

bool FinishPlayerLog()
{
    if (!s_Log || !s_Log->reader.joinable())
        return !s_Log || !s_Log->failed;
    fflush(stdout);
    fflush(stderr);
    dup2(s_Log->terminalOut, STDOUT_FILENO);
    dup2(s_Log->terminalError, STDERR_FILENO);
    s_Log->stopping = true;
    s_Log->reader.join();
    close(s_Log->pipeRead);
    if (!s_Log->failed && fsync(s_Log->file) != 0 && errno != EINVAL)
        Fail(std::strerror(errno));
    if (close(s_Log->file) != 0 && errno != EINTR)
        Fail(std::strerror(errno));
    std::string reason;
    if (!ReplaceWithTemporary(s_Log->temporary, s_Log->path, &reason))
        Fail(reason);
    return !s_Log->failed;
}
