#pragma once

#include <string>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Utilities/LogAssert.h"

// A mesh's error, logged against the object it is about (none when context is null).
inline void LogMeshError(const std::string& message, const Object* context)
{
    LogStringMode(message, kError, context ? context->GetInstanceID() : 0);
}
