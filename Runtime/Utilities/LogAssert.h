#pragma once

#include <string>

// The type a message is reported to scripts with.
enum LogType
{
    LogType_Error = 0,
    LogType_Assert = 1,
    LogType_Warning = 2,
    LogType_Log = 3,
    LogType_Exception = 4,
};

// Mode bits in use by the engine.
enum
{
    kError = 1,
    kAssert = 2,
    kLog = 4,
    kFatal = 0x10,
    kWarning = 0x200,
    kDontExtractStacktrace = 0x8000,
    kGraveError = 0x8011,
    kScriptingError = 0x4100,
    kScriptingWarning = 0x4200,
    kScriptingLog = 0x4400,
    kScriptingException = 0x20104,
};

typedef void (*ScriptLogCallback)(const std::string& message, const std::string& stackTrace, LogType type);
typedef void (*LogMessageHook)(const std::string& message, std::string& stackTrace, std::string& detail,
                               int errorNum, std::string& file, int& line, int mode, int instanceID);

int LogMessage(const char* message, int errorNum, const char* file, int line, int mode,
               int contextInstanceID = 0, int identifier = 0);
int LogMessageString(const std::string& message, int errorNum, const char* file, int line, int mode,
                     int contextInstanceID = 0, int identifier = 0);
void LogMessageCore(const char* message, const char* stackTrace, const char* detail, int errorNum,
                    const char* file, int line, int mode, int contextInstanceID, int identifier);
LogType LogTypeFromMode(int mode);

void SetScriptLogCallback(ScriptLogCallback callback, bool threaded);
// Identical errors from one place are collapsed (the first ten, then each power of ten from 100
// with its count); this forgets what was seen so far.
void ResetLogRepeats();
void SetLogMessageHook(LogMessageHook hook);

void ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ConsolePrintLines(const char* text);

// Site-carrying shorthands used throughout the engine.
#define ErrorString(msg) LogMessageString(std::string(msg), 0, __FILE__, __LINE__, kError)
#define WarningString(msg) LogMessageString(std::string(msg), 0, __FILE__, __LINE__, kWarning)
#define LogString(msg) LogMessageString(std::string(msg), 0, __FILE__, __LINE__, kLog)
#define AssertString(msg) LogMessageString(std::string(msg), 0, __FILE__, __LINE__, kAssert)
#define ErrorStringObject(msg, obj) LogMessageString(std::string(msg), 0, __FILE__, __LINE__, kError, (obj) ? (obj)->GetInstanceID() : 0)
#define WarningStringObject(msg, obj) LogMessageString(std::string(msg), 0, __FILE__, __LINE__, kWarning, (obj) ? (obj)->GetInstanceID() : 0)
// Any mode flags, and optionally the context object's instance ID: LogStringMode(msg, kError, id).
#define LogStringMode(msg, ...) LogMessageString(std::string(msg), 0, __FILE__, __LINE__, __VA_ARGS__)
