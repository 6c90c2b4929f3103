#pragma once

#include <cstdint>
#include <string>

// 128 bits as four words.
struct GUID
{
    uint32_t data[4];

    bool operator==(const GUID& other) const
    {
        return data[0] == other.data[0] && data[1] == other.data[1] && data[2] == other.data[2] &&
               data[3] == other.data[3];
    }
    bool operator!=(const GUID& other) const { return !(*this == other); }
};

// A new random GUID; all zero when the system has no random source.
GUID CreateGUID();
// 32 lowercase hex digits: each word's digits from the least significant up.
std::string GUIDToString(const GUID& guid);
