#include "Platform/System/UUID.h"

#include <cerrno>
#include <cstdio>
#include <sys/random.h>

static bool FillRandom(unsigned char* bytes, size_t count)
{
    size_t filled = 0;
    while (filled < count)
    {
        ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            break;
        }
        filled += (size_t)got;
    }
    if (filled == count)
        return true;
    FILE* urandom = fopen("/dev/urandom", "rb");
    if (urandom == nullptr)
        return false;
    bool ok = fread(bytes, 1, count, urandom) == count;
    fclose(urandom);
    return ok;
}

bool CreateRandomUUIDBytes(unsigned char bytes[16])
{
    if (!FillRandom(bytes, 16))
        return false;
    bytes[6] = (unsigned char)((bytes[6] & 0x0F) | 0x40);
    bytes[8] = (unsigned char)((bytes[8] & 0x3F) | 0x80);
    return true;
}
