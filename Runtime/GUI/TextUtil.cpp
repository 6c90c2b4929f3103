/*
 * Holds UTF-16 text either borrowed from a managed string or in its own buffer, with owns telling
 * the destructor whether to free it. Copying allocates even when the source is borrowed, so a copy
 * can outlive the managed string.
 */
#include "Runtime/GUI/TextUtil.h"

#include <string.h>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Mono/MonoIncludes.h"

UTF16String::UTF16String(MonoString* text) : data(nullptr), length(0), owns(false)
{
    if (text == nullptr || mono_string_length(text) == 0)
        return;
    // Points into the managed string, so it is valid only while that string lives and is not
    // moved.
    data = reinterpret_cast<UInt16*>(mono_string_chars(text));
    length = mono_string_length(text);
}

UTF16String::UTF16String(const UTF16String& other) : data(nullptr), length(0), owns(false)
{
    CopyString(other);
}

UTF16String& UTF16String::operator=(const UTF16String& other)
{
    if (this != &other)
        CopyString(other);
    return *this;
}

UTF16String::~UTF16String()
{
    if (owns)
        FreeWithLabel(data, kMemUTF16String);
}

void UTF16String::CopyString(const UTF16String& other)
{
    // Reads owns, so constructors must set it first. The old buffer goes before the source is
    // read, which is why assignment excludes itself.
    if (owns)
        FreeWithLabel(data, kMemUTF16String);
    data = nullptr;
    owns = false;
    length = other.length;
    if (other.length <= 0 || other.data == nullptr)
    {
        length = 0;
        return;
    }
    data = static_cast<UInt16*>(MallocWithLabel((size_t)other.length * 2, kDefaultMemoryAlignment, kMemUTF16String, kAllocateOptionNone, __FILE__, __LINE__));
    memcpy(data, other.data, (size_t)other.length * 2);
    owns = true;
}

bool UTF16StringEquals(const UTF16String& request, const UTF16String& stored)
{
    if (request.length != stored.length)
        return false;
    // Empty texts match without memcmp, as their data may be null.
    return request.data == nullptr || request.length == 0 || memcmp(request.data, stored.data, (size_t)request.length * 2) == 0;
}
