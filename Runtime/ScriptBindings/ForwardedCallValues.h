#pragma once

#include "Runtime/Mono/ScriptingUtility.h"

// A managed enum arrives as an int; a forwarded call hands it to the member as the member's own
// enum or integer type.
struct ScriptingEnumValue
{
    int value;

    template<class T>
    operator T() const { return static_cast<T>(value); }
};

// The wrapper of an engine object set as a property's value arrives as itself; the setter gets the
// object behind it as the class it takes, null for a null or dead wrapper or one of another class.
struct ScriptingObjectValue
{
    MonoObject* wrapper;

    template<class T>
    operator T*() const { return ScriptingWrapperToObject<T>(wrapper); }
};
