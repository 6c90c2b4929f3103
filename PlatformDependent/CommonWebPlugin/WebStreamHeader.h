#pragma once

#include <stddef.h>

#include <string>
#include <utility>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"

// The parsed header of a web-data container.
struct WebStreamHeader
{
    WebStreamHeader() : formatVersion(0), storedWord(0), headerSize(0), fileSize(0), requiredLevelCount(0), complete(false), compressed(false) {}

    UInt32 formatVersion;
    std::string firstVersion;
    std::string secondVersion;
    UInt32 storedWord;
    UInt32 headerSize;
    UInt32 fileSize;
    UInt32 requiredLevelCount;
    // Per level: stream bytes needed, then body bytes that complete it.
    std::vector<std::pair<UInt32, UInt32> > levels;
    bool complete;
    bool compressed;
};

enum
{
    kWebStreamHeaderComplete = 0,
    kWebStreamHeaderNeedsMoreData = 1,
    kWebStreamHeaderInvalid = 2,
};

// Big-endian; false when the field runs past end.
bool ReadWebStreamU32(const UInt8*& cursor, const UInt8* end, UInt32& value);
// Up to and including a NUL.
bool ReadWebStreamString(const UInt8*& cursor, const UInt8* end, std::string& value);

// 0 complete and valid, 1 more bytes needed, 2 not a valid container. The header, when given, is
// filled on 0.
int ParseWebStreamHeader(const UInt8* bytes, const UInt8* end, WebStreamHeader* header = NULL);
// The download's form of the call.
int ParseWebStreamHeaderOfData(const UInt8* bytes, size_t size);
