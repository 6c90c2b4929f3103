#pragma once

#include <stddef.h>

namespace AudioKit
{
// Decoded frames of a stream, read in order on the mixer thread (interleaved floats).
class StreamSource
{
public:
    virtual ~StreamSource() {}
    // Frames read; fewer at the end.
    virtual size_t Read(float* out, size_t frames) = 0;
    virtual bool Rewind() = 0;
};
} // namespace AudioKit
