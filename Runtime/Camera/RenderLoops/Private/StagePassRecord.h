#pragma once

#include "Runtime/Utilities/BaseTypes.h"

// One pass of one render object; data: bits 0-7 pass index, 8-15 light mode (forward loop only),
// bit 24 the object's first pass, bit 25 the object uses two or more passes.
struct StagePassRecord
{
    int roIndex;
    UInt32 data;
};

enum
{
    kStagePassFirst = 1u << 24,
    kStagePassMulti = 1u << 25,
};
