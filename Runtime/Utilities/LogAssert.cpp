#include "Runtime/Utilities/LogAssert.h"

#include "Runtime/Threads/Thread.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
// Constant-initialised, so messages logged from other static initialisers are handled.
thread_local bool t_InsideLog = false;
std::atomic<ScriptLogCallback> s_ScriptLogCallback{nullptr};
std::atomic<bool> s_ScriptLogCallbackThreaded{false};
std::atomic<LogMessageHook> s_LogMessageHook{nullptr};

void ConsoleVPrintf(const char* format, va_list args)
{
    FILE* stream = stdout;
    if (stream == nullptr)
        return;
    vfprintf(stream, format, args);
    fflush(stream);
}
} // namespace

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
    s_ScriptLogCallbackThreaded.store(threaded);
    s_ScriptLogCallback.store(callback);
}

void SetLogMessageHook(LogMessageHook hook)
{
    s_LogMessageHook.store(hook);
}

void LogMessageCore(const char* message, const char* stackTrace, const char* detail, int errorNum,
                    const char* file, int line, int mode, int contextInstanceID, int identifier)
{
    if (t_InsideLog)
        return;
    LogType type = LogTypeFromMode(mode);
    t_InsideLog = true;

    if (message == nullptr)
        message = "";
    if (file == nullptr)
        file = "";

    ScriptLogCallback callback = s_ScriptLogCallback.load();
    if (callback != nullptr &&
        (s_ScriptLogCallbackThreaded.load() || Thread::IsCurrentThread(Thread::mainThreadId)))
    {
        callback(std::string(message), std::string(stackTrace ? stackTrace : ""), type);
    }

    std::string printed(message);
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
