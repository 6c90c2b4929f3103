#include "PlatformDependent/CommonWebPlugin/WebStreamHeader.h"

#include <string.h>

bool ReadWebStreamU32(const UInt8*& cursor, const UInt8* end, UInt32& value)
{
    if (end - cursor < 4)
        return false;
    value = (UInt32(cursor[0]) << 24) | (UInt32(cursor[1]) << 16) | (UInt32(cursor[2]) << 8) | UInt32(cursor[3]);
    cursor += 4;
    return true;
}

bool ReadWebStreamString(const UInt8*& cursor, const UInt8* end, std::string& value)
{
    const UInt8* nul = static_cast<const UInt8*>(memchr(cursor, 0, end - cursor));
    if (nul == NULL)
        return false;
    value.assign(reinterpret_cast<const char*>(cursor), nul - cursor);
    cursor = nul + 1;
    return true;
}

int ParseWebStreamHeader(const UInt8* bytes, const UInt8* end, WebStreamHeader* out)
{
    if (bytes == NULL || end <= bytes)
        return kWebStreamHeaderNeedsMoreData;
    WebStreamHeader header;
    const UInt8* cursor = bytes;
    std::string signature;
    if (!ReadWebStreamString(cursor, end, signature))
    {
        // A signature that cannot be one of the two, however many bytes follow.
        size_t have = end - bytes;
        if (memcmp(bytes, "VornaWeb", have < 8 ? have : 8) != 0 && memcmp(bytes, "VornaRaw", have < 8 ? have : 8) != 0)
            return kWebStreamHeaderInvalid;
        return have > 8 ? kWebStreamHeaderInvalid : kWebStreamHeaderNeedsMoreData;
    }
    if (signature == "VornaWeb")
        header.compressed = true;
    else if (signature != "VornaRaw")
        return kWebStreamHeaderInvalid;

    UInt32 levelCount = 0;
    if (!ReadWebStreamU32(cursor, end, header.formatVersion) || !ReadWebStreamString(cursor, end, header.firstVersion) ||
        !ReadWebStreamString(cursor, end, header.secondVersion) || !ReadWebStreamU32(cursor, end, header.storedWord) ||
        !ReadWebStreamU32(cursor, end, header.headerSize) || !ReadWebStreamU32(cursor, end, header.requiredLevelCount) ||
        !ReadWebStreamU32(cursor, end, levelCount))
        return kWebStreamHeaderNeedsMoreData;
    if (levelCount < header.requiredLevelCount)
        return kWebStreamHeaderInvalid;
    // Each record takes 8 bytes: a count the bytes present cannot hold waits for more.
    if (UInt64(levelCount) * 8 > UInt64(end - cursor))
        return kWebStreamHeaderNeedsMoreData;
    header.levels.resize(levelCount);
    for (UInt32 i = 0; i < levelCount; i++)
    {
        ReadWebStreamU32(cursor, end, header.levels[i].first);
        ReadWebStreamU32(cursor, end, header.levels[i].second);
    }
    if (header.formatVersion >= 2 && !ReadWebStreamU32(cursor, end, header.fileSize))
        return kWebStreamHeaderNeedsMoreData;
    UInt32 directorySize = 0;
    if (header.formatVersion >= 3 && !ReadWebStreamU32(cursor, end, directorySize))
        return kWebStreamHeaderNeedsMoreData;
    // A body that would start inside the header's own fields.
    if (header.headerSize < UInt64(cursor - bytes))
        return kWebStreamHeaderInvalid;
    if (UInt64(end - bytes) < header.headerSize)
        return kWebStreamHeaderNeedsMoreData;
    header.complete = true;
    if (out != NULL)
        *out = header;
    return kWebStreamHeaderComplete;
}

int ParseWebStreamHeaderOfData(const UInt8* bytes, size_t size)
{
    return ParseWebStreamHeader(bytes, bytes + size, NULL);
}
