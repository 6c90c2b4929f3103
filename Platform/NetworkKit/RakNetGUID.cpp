/*
 * Makes random GUIDs and parses their decimal text, with 0 reserved for unassigned.
 */
#include "Platform/NetworkKit/RakNetGUID.h"

#include <cerrno>
#include <cstdlib>
#include <random>

const RakNetGUID UNASSIGNED_RAKNET_GUID;

RakNetGUID RakNetGUID::Random()
{
    std::random_device device;
    RakNetGUID guid;
    while (guid.g == 0)
        guid.g = (uint64_t(device()) << 32) ^ device();
    return guid;
}

bool RakNetGUID::FromString(const char* text)
{
    g = 0;
    // The first character must be a digit, because strtoull alone would also take leading blanks
    // and a sign, as in "-1".
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != 0)
        return false;
    g = value;
    return true;
}
