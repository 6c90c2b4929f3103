#include "Runtime/Utilities/GUID.h"

#include "Platform/System/UUID.h"
#include "Runtime/Utilities/LogAssert.h"

#include <cstring>

GUID CreateGUID()
{
    GUID guid = {{0, 0, 0, 0}};
    unsigned char bytes[16];
    if (!CreateRandomUUIDBytes(bytes))
    {
        ErrorString("Could not create a GUID: no random source");
        return guid;
    }
    memcpy(guid.data, bytes, sizeof(bytes));
    return guid;
}

std::string GUIDToString(const GUID& guid)
{
    static const char kHexDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int word = 0; word < 4; ++word)
    {
        for (int digit = 0; digit < 8; ++digit)
            text[word * 8 + digit] = kHexDigits[(guid.data[word] >> (digit * 4)) & 0xF];
    }
    return text;
}
