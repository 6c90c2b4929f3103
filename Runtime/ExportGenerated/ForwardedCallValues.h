#pragma once

// A managed enum arrives as an int; a forwarded call hands it to the member as the member's own
// enum or integer type.
struct ScriptingEnumValue
{
    int value;

    template<class T>
    operator T() const { return static_cast<T>(value); }
};
