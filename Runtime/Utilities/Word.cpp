/*
 * Supplies the string helpers for comparing, formatting, parsing, replacing, splitting and
 * checking text. They keep no shared state and return their results by value, apart from
 * ReplaceString, which edits its argument. Pointer parameters must not be null, except
 * SimpleStringToFloat's consumed and the OS string given to CFStringToString.
 */
#include "Runtime/Utilities/Word.h"

#include "Platform/System/CFString.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

int StrICmp(const char* a, const char* b)
{
    while (true)
    {
        // The signed comparison puts bytes from 0x80 up before ASCII, so a sort built on this
        // order places accented UTF-8 letters ahead of 'a'.
        signed char ca = (signed char)ToLower(*a);
        signed char cb = (signed char)ToLower(*b);
        if (ca != cb)
            return ca - cb;
        if (ca == 0)
            return 0;
        ++a;
        ++b;
    }
}

bool BeginsWith(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

bool BeginsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

std::string VFormat(const char* format, va_list args)
{
    char buffer[10240];
    int written = vsnprintf(buffer, sizeof(buffer), format, args);
    // A negative result is a formatting error; a result above the buffer size just means the text
    // was cut, and the buffer is still terminated.
    if (written < 0)
        return std::string();
    return std::string(buffer);
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string result = VFormat(format, args);
    va_end(args);
    return result;
}

std::string IntToString(int value)
{
    char buffer[255];
    snprintf(buffer, sizeof(buffer), "%i", value);
    return std::string(buffer);
}

int StringToInt(const char* text)
{
    // Parsing stops at the first character that is no digit: "12px" gives 12, and "abc" gives 0.
    return (int)atol(text);
}

// Accepts '.' as the decimal point whatever the C locale. For "-2.5kg" it returns -2.5 with
// consumed 4; for "abc" it returns 0 with consumed 0, which tells a missing number from a real
// zero.
float SimpleStringToFloat(const char* text, int* consumed)
{
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }
    double value = 0.0;
    while (*p >= '0' && *p <= '9')
    {
        value = value * 10.0 + (*p - '0');
        ++p;
    }
    if (*p == '.')
    {
        ++p;
        double weight = 0.1;
        while (*p >= '0' && *p <= '9')
        {
            value += (*p - '0') * weight;
            weight *= 0.1;
            ++p;
        }
    }
    if (negative)
        value = -value;
    if (consumed != nullptr)
        *consumed = (int)(p - text);
    return (float)value;
}

void ReplaceString(std::string& text, const std::string& find, const std::string& replacement, size_t start)
{
    // An empty find matches at every position, so the loop below would not end.
    if (find.empty())
        return;
    size_t position = start;
    while ((position = text.find(find, position)) != std::string::npos)
    {
        text.replace(position, find.size(), replacement);
        // Stepping over the inserted text lets "a" be replaced by "aa" without matching its own
        // output.
        position += replacement.size();
    }
}

std::vector<std::string> Split(const char* text, size_t length, char separator)
{
    std::vector<std::string> parts;
    size_t runStart = 0;
    // i == length acts as a final separator so that the last run is stored; text is not read there
    // and needs no terminator.
    for (size_t i = 0; i <= length; ++i)
    {
        if (i == length || text[i] == separator)
        {
            if (i > runStart)
                parts.emplace_back(text + runStart, i - runStart);
            runStart = i + 1;
        }
    }
    return parts;
}

std::string AppendStrings(const char* a, const char* b)
{
    std::string result(a);
    result += b;
    return result;
}

std::string CFStringToString(CFStringRef string)
{
    if (string == nullptr)
        return std::string();
    CFIndex size = CFStringGetMaximumSizeForEncoding(CFStringGetLength(string), kCFStringEncodingUTF8) + 1;
    std::unique_ptr<char[]> buffer(new char[size]);
    // Passing the capped limit makes the conversion fail for longer text, which then yields an
    // empty string instead of one cut in mid-character.
    CFIndex limit = size < 4096 ? size : 4096;
    if (!CFStringGetCString(string, buffer.get(), limit, kCFStringEncodingUTF8))
        return std::string();
    return std::string(buffer.get());
}

bool IsValidUTF8(const char* text)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0)
    {
        unsigned char c = *p;
        int extra;
        uint32_t codePoint;
        if (c < 0x80)
        {
            p++;
            // Lead bytes 0xC0 and 0xC1 are left out below because they could only begin overlong
            // forms.
            continue;
        }
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1, codePoint = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2, codePoint = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3, codePoint = c & 0x07;
        else
            return false;
        p++;
        for (int i = 0; i < extra; i++, p++)
        {
            // A sequence cut short meets the terminating NUL here and fails, so the scan does not
            // run past the end.
            if ((*p & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
            codePoint = (codePoint << 6) | (*p & 0x3F);
        }
        if ((extra == 2 && codePoint < 0x800) || (extra == 3 && codePoint < 0x10000) || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
    }
    return true;
}
