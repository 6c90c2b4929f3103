#pragma once

#include "Runtime/Mono/MonoTypes.h"
#include "Runtime/Utilities/BaseTypes.h"

// UTF-16 text handed to the native GUI: borrowed from a managed string, or an owned copy.
struct UTF16String
{
    UInt16* data;
    int length;
    bool owns;

    UTF16String() : data(nullptr), length(0), owns(false) {}
    // Borrows the characters; null or empty gives no data.
    explicit UTF16String(MonoString* text);
    // Borrows the units.
    UTF16String(const UInt16* units, int count) : data(const_cast<UInt16*>(units)), length(units != nullptr ? count : 0), owns(false) {}
    UTF16String(const UTF16String& other);
    UTF16String& operator=(const UTF16String& other);
    ~UTF16String();

    void CopyString(const UTF16String& other);
};

// Same length, and either the first has no data or the units are the same.
bool UTF16StringEquals(const UTF16String& request, const UTF16String& stored);
