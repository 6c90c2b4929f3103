/*
 * Scales integer samples by a power of two so that full scale falls at -1 to about 1, and reverses
 * this with truncation and clamping. Byte buffers need no particular alignment, because wider
 * samples go through memcpy or single bytes. The caller must provide room for every converted
 * value.
 */
#include "Runtime/Audio/Private/Utilities/Conversion.h"

#include <math.h>
#include <stdint.h>
#include <string.h>

#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Truncates toward zero and saturates to [low, high]; NaN gives 0.
int64_t TruncateSaturated(double value, int64_t low, int64_t high)
{
    // Only NaN differs from itself. It has to be caught first, since it would fail both range
    // tests and reach the integer cast, which is undefined for it.
    if (!(value == value))
        return 0;
    if (value <= double(low))
        return low;
    if (value >= double(high))
        return high;
    return int64_t(value);
}
} // namespace

int BytesPerSampleOfFormat(int format)
{
    switch (format)
    {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
            return 3;
        case 4:
        case 5:
            return 4;
        default:
            return 0;
    }
}

size_t ConvertToFloat(const void* source, size_t byteCount, int format, float* out)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(source);
    const int width = BytesPerSampleOfFormat(format);
    if (width == 0)
    {
        ErrorString("Conversion from this format NOT supported");
        return 0;
    }
    // Rounds down, so a trailing partial sample is ignored: 7 bytes of format 2 give 3 values.
    const size_t count = byteCount / size_t(width);
    for (size_t i = 0; i < count; i++)
    {
        const uint8_t* at = bytes + i * size_t(width);
        switch (format)
        {
            case 1:
                out[i] = float(int8_t(*at)) * (1.0f / 128.0f);
                break;
            case 2:
            {
                int16_t v;
                memcpy(&v, at, 2);
                out[i] = float(v) * (1.0f / 32768.0f);
                break;
            }
            case 3:
            {
                // Loads the three little-endian bytes into the top of the word so that their sign
                // bit lands in bit 31, then shifts back down to extend it: 00 00 80 becomes
                // -8388608, which scales to -1.0.
                int32_t v = int32_t(uint32_t(at[0]) << 8 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 24) >> 8;
                out[i] = float(v) * (1.0f / 8388608.0f);
                break;
            }
            case 4:
            {
                int32_t v;
                memcpy(&v, at, 4);
                // A float cannot hold all 32 bits, so 2147483647 comes out as exactly 1.0.
                out[i] = float(double(v) * (1.0 / 2147483648.0));
                break;
            }
            default:
                memcpy(&out[i], at, 4);
                break;
        }
    }
    return count;
}

size_t ConvertFromFloat(const float* values, size_t count, int format, void* out)
{
    uint8_t* bytes = static_cast<uint8_t*>(out);
    switch (format)
    {
        case 1:
            for (size_t i = 0; i < count; i++)
                bytes[i] = uint8_t(int8_t(TruncateSaturated(double(values[i]) * 128.0, -128, 127)));
            return count;
        case 2:
            for (size_t i = 0; i < count; i++)
            {
                // Positive full scale is one step out of range and gets clamped: 1.0 gives 32768
                // and is stored as 32767, while 0.5 gives 16384.
                int16_t v = int16_t(TruncateSaturated(double(values[i]) * 32768.0, -32768, 32767));
                memcpy(bytes + i * 2, &v, 2);
            }
            return count;
        case 4:
            for (size_t i = 0; i < count; i++)
            {
                int32_t v = int32_t(TruncateSaturated(double(values[i]) * 2147483648.0, INT32_MIN, INT32_MAX));
                memcpy(bytes + i * 4, &v, 4);
            }
            return count;
        case 5:
            memcpy(out, values, count * sizeof(float));
            return count;
        default:
            return 0;
    }
}
