#pragma once

#include <cstdint>
#include <string>

// A peer's random 64-bit identity; its text is the decimal number.
struct RakNetGUID
{
    uint64_t g = 0;

    static RakNetGUID Random();
    std::string ToString() const { return std::to_string(g); }
    // False, leaving the GUID unassigned (0), for anything but a decimal number that fits.
    bool FromString(const char* text);
    bool IsUnassigned() const { return g == 0; }
    bool operator==(const RakNetGUID& o) const { return g == o.g; }
    bool operator!=(const RakNetGUID& o) const { return g != o.g; }
};

extern const RakNetGUID UNASSIGNED_RAKNET_GUID;
