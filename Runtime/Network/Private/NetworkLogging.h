#pragma once

#include <string>
#include "Runtime/Utilities/LogAssert.h"

// The network's plain log lines, naming no object.
namespace NetworkLogging
{
inline void RPCPlainError(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kError);
}

inline void NetworkPlainError(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kError);
}

inline void NetworkPlainLog(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kLog);
}
} // namespace NetworkLogging
