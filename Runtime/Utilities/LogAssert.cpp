/*
 * Routes engine messages to a script callback and to standard output, collapsing errors and
 * asserts that repeat. LogMessageString and LogMessage lead to LogMessageCore: an optional hook
 * first fills in stack trace and detail and may rewrite file and line, then the mode bits become a
 * LogType, repeats are counted, the callback runs and the text is printed. Callback, threading
 * flag and hook are atomics, so they can be set while other threads log; the repeat table is
 * shared under a mutex, and a per-thread flag drops messages logged while LogMessageCore is
 * reporting one.
 */
#include "Runtime/Utilities/LogAssert.h"

#include "Runtime/Threads/Base/ThreadBase.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
// Constant-initialised, so messages logged from other static initialisers are handled.
thread_local bool t_InsideLog = false;
std::atomic<ScriptLogCallback> s_ScriptLogCallback{nullptr};
std::atomic<bool> s_ScriptLogCallbackThreaded{false};
std::atomic<LogMessageHook> s_LogMessageHook{nullptr};

// Identical errors from one place: the first few are logged, then only the 100th, 1,000th, ...
// with their count. A place quiet for a while starts again.
const uint64_t kShownRepeats = 10;
const auto kRepeatWindow = std::chrono::seconds(2);

struct RepeatCount
{
    uint64_t count;
    std::chrono::steady_clock::time_point last;
};

// The mutex and the table below are allocated on first use and never freed, so messages logged
// from static constructors or destructors still find them alive.
std::mutex& RepeatMutex()
{
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

std::unordered_map<std::string, RepeatCount>& Repeats()
{
    static auto* repeats = new std::unordered_map<std::string, RepeatCount>();
    return *repeats;
}

// 0 to drop the message, 1 to log it, or its count when it is logged as a repeat.
uint64_t CountRepeat(const char* message, const char* file, int line)
{
    // Place and text together form the key, so one line that logs two different texts counts each
    // separately.
    std::string key = std::string(file) + ':' + std::to_string(line) + '\n' + message;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(RepeatMutex());
    std::unordered_map<std::string, RepeatCount>& repeats = Repeats();
    // Texts that vary, such as ones containing a number, each add an entry; emptying the table
    // bounds its memory at the price of restarting every count.
    if (repeats.size() > 4096)
        repeats.clear();
    RepeatCount& entry = repeats[key];
    // The window runs from the latest occurrence, dropped ones included: an error recurring every
    // second keeps its count, one returning after three seconds starts again at 1.
    if (entry.count != 0 && now - entry.last > kRepeatWindow)
        entry.count = 0;
    entry.last = now;
    const uint64_t count = ++entry.count;
    if (count <= kShownRepeats)
        return 1;
    // Count 100 equals the first mark and is returned; count 250 passes 100, stops before 1,000
    // and is dropped.
    for (uint64_t mark = 100; mark != 0 && mark <= count; mark *= 10)
    {
        if (mark == count)
            return count;
    }
    return 0;
}

void ConsoleVPrintf(const char* format, va_list args)
{
    FILE* stream = stdout;
    if (stream == nullptr)
        return;
    vfprintf(stream, format, args);
    fflush(stream);
}
} // namespace

// The order decides when several bits are set: kScriptingException (0x20104) also carries 0x100,
// which the error mask contains, so the exception bit has to be tested first. kScriptingLog
// (0x4400) matches no mask and ends as LogType_Log.
LogType LogTypeFromMode(int mode)
{
    if (mode & 0x20000)
        return LogType_Exception;
    if (mode & 0x2951)
        return LogType_Error;
    if (mode & 0x2)
        return LogType_Assert;
    if (mode & 0x1280)
        return LogType_Warning;
    return LogType_Log;
}

void SetScriptLogCallback(ScriptLogCallback callback, bool threaded)
{
    // Stored before the callback, so a thread that loads the new callback also sees the flag
    // belonging to it.
    s_ScriptLogCallbackThreaded.store(threaded);
    s_ScriptLogCallback.store(callback);
}

void ResetLogRepeats()
{
    std::lock_guard<std::mutex> lock(RepeatMutex());
    Repeats().clear();
}

void SetLogMessageHook(LogMessageHook hook)
{
    s_LogMessageHook.store(hook);
}

void LogMessageCore(const char* message, const char* stackTrace, const char* detail, int errorNum,
                    const char* file, int line, int mode, int contextInstanceID, int identifier)
{
    // A script callback that logs would otherwise re-enter itself; its message is dropped before
    // it is counted.
    if (t_InsideLog)
        return;
    LogType type = LogTypeFromMode(mode);
    if (message == nullptr)
        message = "";
    if (file == nullptr)
        file = "";
    // Declared at function scope because message may point into it until the text is printed.
    std::string repeated;
    if (type == LogType_Error || type == LogType_Assert)
    {
        const uint64_t count = CountRepeat(message, file, line);
        if (count == 0)
            return;
        if (count > 1)
        {
            repeated = std::string(message) + " (the same message " + std::to_string(count) + " times from here; repeats are shown at 100, 1,000, ...)";
            message = repeated.c_str();
        }
    }
    // Set after the repeat check, whose early return would otherwise leave this thread muted.
    t_InsideLog = true;

    ScriptLogCallback callback = s_ScriptLogCallback.load();
    if (callback != nullptr &&
        (s_ScriptLogCallbackThreaded.load() || ThreadBase::IsCurrentThread(ThreadBase::mainThreadId)))
    {
        callback(std::string(message), std::string(stackTrace ? stackTrace : ""), type);
    }

    std::string printed(message);
    // An empty but non-null detail still adds the newline, so what arrives through LogMessage is
    // printed in the multi-line layout.
    if (detail != nullptr)
    {
        printed += '\n';
        printed += detail;
    }

    bool multiLine = printed.find('\n') != std::string::npos;
    if (errorNum != 0)
    {
        if (multiLine)
            ConsolePrintf("%s \n(Error: %li Filename: %s Line: %li)\n\n", printed.c_str(), (long)errorNum, file, (long)line);
        else
            ConsolePrintf("%s (Error: %li Filename: %s Line: %li)\n", printed.c_str(), (long)errorNum, file, (long)line);
    }
    else
    {
        if (multiLine)
            ConsolePrintf("%s \n(Filename: %s Line: %li)\n\n", printed.c_str(), file, (long)line);
        else
            ConsolePrintf("%s (Filename: %s Line: %li)\n", printed.c_str(), file, (long)line);
    }

    t_InsideLog = false;
}

int LogMessage(const char* message, int errorNum, const char* file, int line, int mode,
               int contextInstanceID, int identifier)
{
    std::string stackTrace;
    std::string detail;
    std::string fileCopy;
    LogMessageHook hook = s_LogMessageHook.load();
    if (hook != nullptr)
    {
        std::string messageCopy(message ? message : "");
        fileCopy = file ? file : "";
        // Runs before repeats are counted, so the file and line it sets are the place they are
        // counted under.
        hook(messageCopy, stackTrace, detail, errorNum, fileCopy, line, mode, contextInstanceID);
        file = fileCopy.c_str();
    }
    LogMessageCore(message, stackTrace.c_str(), detail.c_str(), errorNum, file, line, mode, contextInstanceID,
                   identifier);
    return 0;
}

int LogMessageString(const std::string& message, int errorNum, const char* file, int line, int mode,
                     int contextInstanceID, int identifier)
{
    return LogMessage(message.c_str(), errorNum, file, line, mode, contextInstanceID, identifier);
}

void ConsolePrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ConsoleVPrintf(format, args);
    va_end(args);
}

void ConsolePrintLines(const char* text)
{
    if (text == nullptr)
        return;
    const char* p = text;
    while (*p != '\0')
    {
        // Runs of line breaks are skipped together, so blank lines are not printed: "a\r\n\r\nb"
        // gives two lines.
        while (*p == '\r' || *p == '\n')
            ++p;
        if (*p == '\0')
            break;
        const char* end = p + strcspn(p, "\r\n");
        std::string lineText(p, end - p);
        ConsolePrintf("%s\n", lineText.c_str());
        p = end;
    }
}
