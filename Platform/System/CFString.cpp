#include "Platform/System/CFString.h"

#include <string>
#include <vector>

struct VornaCFString
{
    std::vector<UniChar> units;
};

CFStringRef CFStringCreateWithCharacters(const UniChar* characters, CFIndex count)
{
    if (count < 0 || (characters == nullptr && count > 0))
        return nullptr;
    VornaCFString* string = new VornaCFString();
    string->units.assign(characters, characters + count);
    return string;
}

CFStringRef CFStringCreateWithCString(const char* text, CFStringEncoding encoding)
{
    if (text == nullptr || encoding != kCFStringEncodingUTF8)
        return nullptr;
    std::vector<UniChar> units;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0)
    {
        uint32_t c = *p;
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0)
            return nullptr;
        uint32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++p;
        for (int i = 0; i < extra; ++i, ++p)
        {
            if ((*p & 0xC0) != 0x80)
                return nullptr;
            code = (code << 6) | (*p & 0x3F);
        }
        static const uint32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return nullptr;
        if (code >= 0x10000)
        {
            code -= 0x10000;
            units.push_back((UniChar)(0xD800 | (code >> 10)));
            units.push_back((UniChar)(0xDC00 | (code & 0x3FF)));
        }
        else
        {
            units.push_back((UniChar)code);
        }
    }
    return CFStringCreateWithCharacters(units.data(), (CFIndex)units.size());
}

void CFRelease(CFStringRef string)
{
    delete string;
}

CFIndex CFStringGetLength(CFStringRef string)
{
    return string ? (CFIndex)string->units.size() : 0;
}

CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding)
{
    if (encoding != kCFStringEncodingUTF8 || length < 0)
        return 0;
    return length * 3;
}

bool CFStringGetCString(CFStringRef string, char* buffer, CFIndex size, CFStringEncoding encoding)
{
    if (string == nullptr || buffer == nullptr || size <= 0 || encoding != kCFStringEncodingUTF8)
        return false;
    std::string out;
    const std::vector<UniChar>& units = string->units;
    for (size_t i = 0; i < units.size(); ++i)
    {
        uint32_t code = units[i];
        if (code >= 0xD800 && code <= 0xDBFF)
        {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        else if (code >= 0xDC00 && code <= 0xDFFF)
        {
            return false;
        }
        if (code < 0x80)
        {
            out += (char)code;
        }
        else if (code < 0x800)
        {
            out += (char)(0xC0 | (code >> 6));
            out += (char)(0x80 | (code & 0x3F));
        }
        else if (code < 0x10000)
        {
            out += (char)(0xE0 | (code >> 12));
            out += (char)(0x80 | ((code >> 6) & 0x3F));
            out += (char)(0x80 | (code & 0x3F));
        }
        else
        {
            out += (char)(0xF0 | (code >> 18));
            out += (char)(0x80 | ((code >> 12) & 0x3F));
            out += (char)(0x80 | ((code >> 6) & 0x3F));
            out += (char)(0x80 | (code & 0x3F));
        }
    }
    if ((CFIndex)out.size() + 1 > size)
        return false;
    out.copy(buffer, out.size());
    buffer[out.size()] = '\0';
    return true;
}
