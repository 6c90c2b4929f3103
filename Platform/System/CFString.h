#pragma once

#include <cstdint>

// The OS string: immutable UTF-16 text.
typedef const struct VornaCFString* CFStringRef;
typedef long CFIndex;
typedef uint32_t CFStringEncoding;
typedef uint16_t UniChar;

enum : CFStringEncoding
{
    kCFStringEncodingUTF8 = 0x08000100,
};

CFStringRef CFStringCreateWithCharacters(const UniChar* characters, CFIndex count);
// Null when the text is not valid in the encoding (only UTF-8 is known).
CFStringRef CFStringCreateWithCString(const char* text, CFStringEncoding encoding);
void CFRelease(CFStringRef string);

// The length in UTF-16 units.
CFIndex CFStringGetLength(CFStringRef string);
// The most bytes that length UTF-16 units can take in the encoding, without the terminator.
CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding);
// Writes the NUL-terminated text; false when it does not fit in size bytes or cannot be converted.
bool CFStringGetCString(CFStringRef string, char* buffer, CFIndex size, CFStringEncoding encoding);
