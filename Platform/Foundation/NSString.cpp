/*
 * Orders strings with runs of digits compared as numbers, so "file9" comes before "file10", and
 * gives the value of a hexadecimal digit, or -1 for another character.
 */
#include "Platform/Foundation/NSString.h"

#include <cctype>

NSComparisonResult NSStringCompareNumeric(const std::string& a, const std::string& b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
    {
        if (std::isdigit((unsigned char)a[i]) && std::isdigit((unsigned char)b[j]))
        {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit((unsigned char)a[ei]))
                ++ei;
            while (ej < b.size() && std::isdigit((unsigned char)b[ej]))
                ++ej;
            // Leading zeros are skipped up to the last digit, so "000" becomes "0" and "007"
            // equals "7".
            while (i + 1 < ei && a[i] == '0')
                ++i;
            while (j + 1 < ej && b[j] == '0')
                ++j;
            // Without leading zeros the longer run is the larger number. No conversion takes
            // place, so long runs cannot overflow.
            if (ei - i != ej - j)
                return ei - i < ej - j ? NSOrderedAscending : NSOrderedDescending;
            const int c = a.compare(i, ei - i, b, j, ej - j);
            if (c != 0)
                return c < 0 ? NSOrderedAscending : NSOrderedDescending;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return (unsigned char)a[i] < (unsigned char)b[j] ? NSOrderedAscending : NSOrderedDescending;
        ++i;
        ++j;
    }
    // One string has run out: "a1" sorts after "a".
    if (i < a.size())
        return NSOrderedDescending;
    if (j < b.size())
        return NSOrderedAscending;
    return NSOrderedSame;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
