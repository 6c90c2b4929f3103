/*
 * Forwards the kit's errors, assertions and prints to the engine log through one shared stream,
 * dropping one warning code.
 */
#include "Runtime/Dynamics/Private/ErrorStream.h"

#include <string>

#include "Runtime/Utilities/LogAssert.h"

namespace
{
const int kKitDebugWarningCode = 206;
}

void ErrorStream::ReportError(int code, const char* message, const char* file, int line)
{
    if (code == kKitDebugWarningCode)
        return;
    // A std::string must not be built from a null pointer, so null text becomes empty.
    LogMessageString(std::string(message != nullptr ? message : ""), 0, file != nullptr ? file : "", line, kError);
}

int ErrorStream::ReportAssertion(const char* message, const char* file, int line)
{
    LogMessageString(std::string(message != nullptr ? message : ""), 0, file != nullptr ? file : "", line, kAssert);
    return 0;
}

void ErrorStream::Print(const char* message)
{
    // Print receives no source position, so this one is logged.
    LogMessageString(std::string(message != nullptr ? message : ""), 0, __FILE__, __LINE__, kLog);
}

ErrorStream& GetPhysicsErrorStream()
{
    static ErrorStream s_Stream;
    return s_Stream;
}
