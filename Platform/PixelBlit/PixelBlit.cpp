/*
 * Copies or scales images between packed integer pixel formats described by channel masks. Blit
 * checks both surfaces first, derives a Layout from each format and then picks a plain copy, point
 * sampling or bilinear scaling. The general path goes row by row through RGBA bytes: UnpackRow
 * reads the source, the scaler works on the bytes, and PackRow writes the destination. A plain
 * copy bypasses that when the formats are equal or made of whole bytes. The helpers trust the
 * checks made up front, so they must not be reached with an unchecked surface. SwapRows stands
 * apart and flips a surface in place.
 */
#include "Platform/PixelBlit/PixelBlit.h"

#include <string.h>

#include <algorithm>
#include <vector>

namespace pixelblit
{
namespace
{
// A width of 0 marks an absent channel. The widen table is filled for widths 1 to 8 and must not
// be read for others.
struct Channel
{
    uint32_t mask;
    int shift;
    int width;
    uint8_t missing; // value read when the channel is absent
    uint8_t widen[256]; // channel value (width <= 8) to 8 bits
};

struct Layout
{
    int bytes;
    Channel channels[4]; // red, green, blue, alpha
    bool byteChannels;   // every channel a whole byte or missing
    bool isRGBA8;        // bytes red, green, blue, alpha
    int byteIndex[4];    // with byteChannels: the byte of each present channel
};

// Repeats the bits downwards so that zero stays 0 and the largest value becomes 255. The 5-bit
// value 22 becomes 176, then 176 | 176 >> 5 = 181. Wider values keep their top eight bits. Width
// must be at least 1, as the loop would not end at 0; callers handle absent channels first.
uint8_t WidenBits(uint32_t value, int width)
{
    if (width >= 8)
        return static_cast<uint8_t>(value >> (width - 8));
    uint32_t r = value << (8 - width);
    for (int filled = width; filled < 8; filled *= 2)
        r |= r >> filled;
    return static_cast<uint8_t>(r);
}

void MakeLayout(const PixelFormat& format, Layout& layout)
{
    layout.bytes = format.bits / 8;
    const uint32_t masks[4] = {format.redMask, format.greenMask, format.blueMask, format.alphaMask};
    for (int c = 0; c < 4; ++c)
    {
        Channel& ch = layout.channels[c];
        ch.mask = masks[c];
        // The trailing-zero count of 0 is undefined, hence the test.
        ch.shift = ch.mask ? __builtin_ctz(ch.mask) : 0;
        // The bit count equals the channel's width because MasksFit has accepted only unbroken
        // runs.
        ch.width = __builtin_popcount(ch.mask);
        // An absent alpha thus reads as opaque, and an absent colour as full.
        ch.missing = 255;
        if (ch.width > 0 && ch.width <= 8)
        {
            for (uint32_t v = 0; v < (1u << ch.width); ++v)
                ch.widen[v] = WidenBits(v, ch.width);
        }
    }
    layout.byteChannels = true;
    layout.isRGBA8 = layout.bytes == 4;
    for (int c = 0; c < 4; ++c)
    {
        const Channel& ch = layout.channels[c];
        layout.byteChannels = layout.byteChannels && (ch.width == 0 || (ch.width == 8 && ch.shift % 8 == 0));
        layout.byteIndex[c] = ch.width ? ch.shift / 8 : -1;
        // Red must be the lowest byte and alpha the highest for rows to be copied as they are.
        layout.isRGBA8 = layout.isRGBA8 && ch.width == 8 && ch.shift == 8 * c;
    }
}

// Puts the word together low byte first, whatever the alignment, and reads no byte past the pixel,
// which matters for the last 24-bit pixel of an image. The top byte is cast so that its shift does
// not reach an int's sign bit.
inline uint32_t ReadWord(const uint8_t* p, int bytes)
{
    switch (bytes)
    {
    case 1: return p[0];
    case 2: return p[0] | (p[1] << 8);
    case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
    default: return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
}

inline void WriteWord(uint8_t* p, int bytes, uint32_t w)
{
    p[0] = static_cast<uint8_t>(w);
    if (bytes > 1)
        p[1] = static_cast<uint8_t>(w >> 8);
    if (bytes > 2)
        p[2] = static_cast<uint8_t>(w >> 16);
    if (bytes > 3)
        p[3] = static_cast<uint8_t>(w >> 24);
}

// count pixels of a packed row to RGBA bytes.
void UnpackRow(const Layout& layout, const uint8_t* src, int count, uint8_t* rgba)
{
    if (layout.isRGBA8)
    {
        memcpy(rgba, src, static_cast<size_t>(count) * 4);
        return;
    }
    if (layout.byteChannels)
    {
        const int* index = layout.byteIndex;
        for (int i = 0; i < count; ++i, src += layout.bytes, rgba += 4)
        {
            for (int c = 0; c < 4; ++c)
                rgba[c] = index[c] >= 0 ? src[index[c]] : layout.channels[c].missing;
        }
        return;
    }
    // The general case, such as 5-6-5 pixels: with red mask 0xF800, the word 0xB000 gives 22,
    // which the table widens to 181.
    for (int i = 0; i < count; ++i, src += layout.bytes, rgba += 4)
    {
        const uint32_t w = ReadWord(src, layout.bytes);
        for (int c = 0; c < 4; ++c)
        {
            const Channel& ch = layout.channels[c];
            if (ch.width == 0)
                rgba[c] = ch.missing;
            else if (ch.width <= 8)
                rgba[c] = ch.widen[(w & ch.mask) >> ch.shift];
            else
                rgba[c] = WidenBits((w & ch.mask) >> ch.shift, ch.width);
        }
    }
}

// The reverse of UnpackRow. Channels the destination lacks are dropped, and bits that belong to no
// channel are written as zero.
void PackRow(const Layout& layout, const uint8_t* rgba, int count, uint8_t* dst)
{
    if (layout.isRGBA8)
    {
        memcpy(dst, rgba, static_cast<size_t>(count) * 4);
        return;
    }
    if (layout.byteChannels)
    {
        const int* index = layout.byteIndex;
        for (int i = 0; i < count; ++i, dst += layout.bytes, rgba += 4)
        {
            // Clears the bytes no channel covers, which would otherwise keep their old contents.
            memset(dst, 0, layout.bytes);
            for (int c = 0; c < 4; ++c)
            {
                if (index[c] >= 0)
                    dst[index[c]] = rgba[c];
            }
        }
        return;
    }
    for (int i = 0; i < count; ++i, dst += layout.bytes, rgba += 4)
    {
        uint32_t w = 0;
        for (int c = 0; c < 4; ++c)
        {
            const Channel& ch = layout.channels[c];
            if (ch.width == 0)
                continue;
            // Shifting a 32-bit one by 32 is undefined, so a full-width channel gets its own case.
            const uint32_t maxValue = ch.width >= 32 ? 0xFFFFFFFFu : (1u << ch.width) - 1;
            // Scales to the channel's range with rounding: 181 to five bits is (181 * 31 + 127) /
            // 255 = 22, the value it was widened from. The product needs 64 bits for wide
            // channels.
            const uint32_t v = ch.width == 8 ? rgba[c]
                                             : static_cast<uint32_t>((static_cast<uint64_t>(rgba[c]) * maxValue + 127) / 255);
            w |= (v << ch.shift) & ch.mask;
        }
        WriteWord(dst, layout.bytes, w);
    }
}

// Leaves isFloat out, as Blit has already refused float formats.
bool SameLayout(const PixelFormat& a, const PixelFormat& b)
{
    return a.bits == b.bits && a.redMask == b.redMask && a.greenMask == b.greenMask && a.blueMask == b.blueMask &&
           a.alphaMask == b.alphaMask;
}

// Each mask one run of bits inside the pixel word.
bool MasksFit(const PixelFormat& f)
{
    const uint32_t masks[4] = {f.redMask, f.greenMask, f.blueMask, f.alphaMask};
    for (uint32_t m : masks)
    {
        if (m == 0)
            continue;
        const uint32_t run = m >> __builtin_ctz(m);
        // A run of ones plus one shares no bit with the run: 0x3F & 0x40 is 0, while a broken mask
        // such as 5 gives 5 & 6 = 4 and is refused. The test of bits also avoids a shift by 32.
        if ((run & (run + 1)) != 0 || (f.bits < 32 && m >= (1u << f.bits)))
            return false;
    }
    return true;
}

// Accepts whole-byte pixels of up to four bytes. The pitch must cover a row, which rules out
// negative pitches, and the product is taken in 64 bits so that a huge width cannot wrap past the
// test.
BlitResult CheckSurface(const Surface& s)
{
    if (s.format.isFloat)
        return kBlitFloatRefused;
    if (s.format.bits == 0)
        return kBlitEmptyFormat;
    if (s.format.bits % 8 != 0 || s.format.bits > 32 || s.width <= 0 || s.height <= 0 || s.image == nullptr ||
        s.pitch < static_cast<int64_t>(s.width) * (s.format.bits / 8) || !MasksFit(s.format))
        return kBlitBadSurface;
    return kBlitOK;
}

inline const uint8_t* Row(const Surface& s, int y)
{
    // The offset is computed at pointer width, since row times pitch can exceed an int.
    return static_cast<const uint8_t*>(s.image) + static_cast<intptr_t>(y) * s.pitch;
}

inline uint8_t* MutableRow(const Surface& s, int y)
{
    return static_cast<uint8_t*>(s.image) + static_cast<intptr_t>(y) * s.pitch;
}

// Sample positions of a bilinear scale along one side, in 16.16 fixed point, pixel centres
// aligned: halving lands exactly between two source pixels.
struct Tap
{
    int i0;
    int i1;
    uint32_t f; // weight of i1, 0..65535
};

// Going from 4 pixels to 2, positions are 0.5 and 2.5: pixels 0 and 1, then 2 and 3, with equal
// weights. When enlarging, the outer positions fall beyond the edge pixels' centres and are
// clamped to them.
void MakeBilinearTaps(int srcSize, int dstSize, std::vector<Tap>& taps)
{
    taps.resize(dstSize);
    for (int d = 0; d < dstSize; ++d)
    {
        int64_t pos = (static_cast<int64_t>(2 * d + 1) * srcSize - dstSize) * 65536 / (2 * static_cast<int64_t>(dstSize));
        if (pos < 0)
            pos = 0;
        Tap& t = taps[d];
        t.i0 = static_cast<int>(pos >> 16);
        t.f = static_cast<uint32_t>(pos & 0xFFFF);
        if (t.i0 >= srcSize - 1)
        {
            t.i0 = srcSize - 1;
            t.f = 0;
        }
        // With no weight on the second pixel both indices are equal, so the last pixel has no
        // neighbour read past the end.
        t.i1 = t.f ? t.i0 + 1 : t.i0;
    }
}

// Takes the source pixel under the centre of destination pixel d. From 3 pixels to 2, it picks 0
// and 2.
int PointIndex(int d, int srcSize, int dstSize)
{
    const int64_t i = (static_cast<int64_t>(2 * d + 1) * srcSize) / (2 * static_cast<int64_t>(dstSize));
    return static_cast<int>(std::min<int64_t>(i, srcSize - 1));
}

bool IsByteChannel(const Channel& ch)
{
    return ch.width == 0 || (ch.width == 8 && ch.shift % 8 == 0);
}

// Layouts whose channels are whole bytes convert by moving bytes: for each destination byte the
// source byte it takes (0-3) or a constant (4 + value).
bool MakeByteShuffle(const Layout& dst, const Layout& src, int shuffle[4])
{
    for (int c = 0; c < 4; ++c)
    {
        if (!IsByteChannel(dst.channels[c]) || !IsByteChannel(src.channels[c]))
            return false;
    }
    // 4 stands for the constant 0, which is what bytes without a channel receive.
    for (int i = 0; i < 4; ++i)
        shuffle[i] = 4;
    for (int c = 0; c < 4; ++c)
    {
        const Channel& d = dst.channels[c];
        if (d.width == 0)
            continue;
        const Channel& s = src.channels[c];
        // From blue-green-red-alpha bytes to red-green-blue-alpha this gives 2, 1, 0, 3. A source
        // without alpha gives 4 + 255 = 259 for the alpha byte.
        shuffle[d.shift / 8] = s.width ? s.shift / 8 : 4 + s.missing;
    }
    return true;
}

// The pixel sizes are template parameters so that the copy and the inner loop have fixed lengths.
template<int SrcBytes, int DstBytes>
void ShuffleRowFixed(const uint8_t* src, uint8_t* dst, const int shuffle[4], int count)
{
    // Source bytes first, then the constant of each destination byte.
    uint8_t pixel[8] = {};
    int index[4];
    for (int b = 0; b < 4; ++b)
    {
        // Destination byte b finds its constant at 4 + b: an entry of 259 for byte 3 stores 255 in
        // pixel[7]. The per-pixel copy overwrites just the front of the buffer, so constants are
        // set once per row.
        index[b] = shuffle[b] < 4 ? shuffle[b] : 4 + b;
        if (shuffle[b] >= 4)
            pixel[4 + b] = static_cast<uint8_t>(shuffle[b] - 4);
    }
    for (int i = 0; i < count; ++i, src += SrcBytes, dst += DstBytes)
    {
        memcpy(pixel, src, SrcBytes);
        for (int b = 0; b < DstBytes; ++b)
            dst[b] = pixel[index[b]];
    }
}

template<int SrcBytes>
void ShuffleRowTo(const uint8_t* src, uint8_t* dst, int dstBytes, const int shuffle[4], int count)
{
    switch (dstBytes)
    {
    case 1: ShuffleRowFixed<SrcBytes, 1>(src, dst, shuffle, count); break;
    case 2: ShuffleRowFixed<SrcBytes, 2>(src, dst, shuffle, count); break;
    case 3: ShuffleRowFixed<SrcBytes, 3>(src, dst, shuffle, count); break;
    default: ShuffleRowFixed<SrcBytes, 4>(src, dst, shuffle, count); break;
    }
}

// Together with ShuffleRowTo turns the run-time pixel sizes into template arguments. The default
// cases stand for four bytes, the one size left after CheckSurface.
void ShuffleRow(const uint8_t* src, int srcBytes, uint8_t* dst, int dstBytes, const int shuffle[4], int count)
{
    switch (srcBytes)
    {
    case 1: ShuffleRowTo<1>(src, dst, dstBytes, shuffle, count); break;
    case 2: ShuffleRowTo<2>(src, dst, dstBytes, shuffle, count); break;
    case 3: ShuffleRowTo<3>(src, dst, dstBytes, shuffle, count); break;
    default: ShuffleRowTo<4>(src, dst, dstBytes, shuffle, count); break;
    }
}

// Does not scale: surfaces of different size share the rectangle starting at row 0, column 0, and
// the rest of the destination is left alone. The quicker ways are tried first.
void BlitCopy(const Surface& dst, const Layout& dstLayout, const Surface& src, const Layout& srcLayout)
{
    const int w = std::min(dst.width, src.width);
    const int h = std::min(dst.height, src.height);
    if (SameLayout(dst.format, src.format))
    {
        const size_t bytes = static_cast<size_t>(w) * srcLayout.bytes;
        // memmove lets a source and destination row overlap.
        for (int y = 0; y < h; ++y)
            memmove(MutableRow(dst, y), Row(src, y), bytes);
        return;
    }
    int shuffle[4];
    if (MakeByteShuffle(dstLayout, srcLayout, shuffle))
    {
        for (int y = 0; y < h; ++y)
            ShuffleRow(Row(src, y), srcLayout.bytes, MutableRow(dst, y), dstLayout.bytes, shuffle, w);
        return;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y)
    {
        UnpackRow(srcLayout, Row(src, y), w, rgba.data());
        PackRow(dstLayout, rgba.data(), w, MutableRow(dst, y));
    }
}

void BlitPoint(const Surface& dst, const Layout& dstLayout, const Surface& src, const Layout& srcLayout)
{
    std::vector<int> columns(dst.width);
    for (int x = 0; x < dst.width; ++x)
        columns[x] = PointIndex(x, src.width, dst.width);
    std::vector<uint8_t> srcRow(static_cast<size_t>(src.width) * 4);
    std::vector<uint8_t> dstRow(static_cast<size_t>(dst.width) * 4);
    // The last unpacked source row is kept, because enlarging asks for the same one several times
    // running.
    int unpacked = -1;
    for (int y = 0; y < dst.height; ++y)
    {
        const int sy = PointIndex(y, src.height, dst.height);
        if (sy != unpacked)
        {
            UnpackRow(srcLayout, Row(src, sy), src.width, srcRow.data());
            unpacked = sy;
        }
        for (int x = 0; x < dst.width; ++x)
            memcpy(&dstRow[x * 4], &srcRow[columns[x] * 4], 4);
        PackRow(dstLayout, dstRow.data(), dst.width, MutableRow(dst, y));
    }
}

// One pixel staying one counts as halving, so that 8 x 1 to 4 x 1 also takes the short way.
bool Halves(int srcSize, int dstSize)
{
    return srcSize == 2 * dstSize || (srcSize == 1 && dstSize == 1);
}

// The bilinear taps of an exact halving are plain means of pairs; the same results, sooner.
void BlitHalve(const Surface& dst, const Layout& dstLayout, const Surface& src, const Layout& srcLayout)
{
    const size_t srcRowSize = static_cast<size_t>(src.width) * 4;
    std::vector<uint8_t> rows(srcRowSize * 2);
    std::vector<uint8_t> dstRow(static_cast<size_t>(dst.width) * 4);
    const int xStep = src.width == dst.width ? 0 : 4;
    for (int y = 0; y < dst.height; ++y)
    {
        // If the height stays at one, both indices are equal and a single row is unpacked.
        const int sy0 = src.height == dst.height ? y : 2 * y;
        const int sy1 = src.height == dst.height ? y : 2 * y + 1;
        UnpackRow(srcLayout, Row(src, sy0), src.width, rows.data());
        const uint8_t* r0 = rows.data();
        const uint8_t* r1 = r0;
        if (sy1 != sy0)
        {
            UnpackRow(srcLayout, Row(src, sy1), src.width, rows.data() + srcRowSize);
            r1 = rows.data() + srcRowSize;
        }
        uint8_t* out = dstRow.data();
        const int n = dst.width * 4;
        if (xStep != 0 && sy1 != sy0)
        {
            for (int i = 0; i < n; ++i)
            {
                // Two source pixels take eight bytes, so output byte 5, green of pixel 1, reads
                // bytes 9 and 13, the greens of source pixels 2 and 3.
                const int k = (i >> 2) * 8 + (i & 3);
                // Adding 2 rounds halves up, as the general bilinear path does: 10, 11, 11 and 10
                // give 44 >> 2 = 11.
                out[i] = static_cast<uint8_t>((r0[k] + r0[k + 4] + r1[k] + r1[k + 4] + 2) >> 2);
            }
        }
        else if (xStep != 0)
        {
            for (int i = 0; i < n; ++i)
            {
                const int k = (i >> 2) * 8 + (i & 3);
                out[i] = static_cast<uint8_t>((r0[k] + r0[k + 4] + 1) >> 1);
            }
        }
        else
        {
            // Reached when the width stays at one and the height halves, so the mean is taken
            // between the rows.
            for (int i = 0; i < n; ++i)
                out[i] = static_cast<uint8_t>((r0[i] + r1[i] + 1) >> 1);
        }
        PackRow(dstLayout, dstRow.data(), dst.width, MutableRow(dst, y));
    }
}

void BlitBilinear(const Surface& dst, const Layout& dstLayout, const Surface& src, const Layout& srcLayout)
{
    if (Halves(src.width, dst.width) && Halves(src.height, dst.height))
    {
        BlitHalve(dst, dstLayout, src, srcLayout);
        return;
    }
    std::vector<Tap> columns, rows;
    MakeBilinearTaps(src.width, dst.width, columns);
    MakeBilinearTaps(src.height, dst.height, rows);
    const size_t srcRowSize = static_cast<size_t>(src.width) * 4;
    std::vector<uint8_t> cache(srcRowSize * 2);
    // -1 marks an empty slot, as no source row has that number.
    int cachedRow[2] = {-1, -1};
    std::vector<uint8_t> dstRow(static_cast<size_t>(dst.width) * 4);

    // The two source rows of a destination row; the slot of the other one needed is kept.
    auto fetch = [&](int sy, int keepRow) -> const uint8_t* {
        for (int k = 0; k < 2; ++k)
        {
            if (cachedRow[k] == sy)
                return &cache[k * srcRowSize];
        }
        // Overwrites the slot that does not hold the other row. Without this the second fetch
        // could replace the row that r0 already points at.
        const int slot = cachedRow[0] == keepRow ? 1 : 0;
        UnpackRow(srcLayout, Row(src, sy), src.width, &cache[slot * srcRowSize]);
        cachedRow[slot] = sy;
        return &cache[slot * srcRowSize];
    };

    for (int y = 0; y < dst.height; ++y)
    {
        const Tap& ty = rows[y];
        const uint8_t* r0 = fetch(ty.i0, ty.i1);
        const uint8_t* r1 = fetch(ty.i1, ty.i0);
        // The weights of a pair sum to 65536, so a fully weighted sum carries 32 fraction bits and
        // needs 64 bits in total.
        const uint64_t wy1 = ty.f;
        const uint64_t wy0 = 65536 - wy1;
        for (int x = 0; x < dst.width; ++x)
        {
            const Tap& tx = columns[x];
            const uint32_t wx1 = tx.f;
            const uint32_t wx0 = 65536 - wx1;
            const uint8_t* a = r0 + tx.i0 * 4;
            const uint8_t* b = r0 + tx.i1 * 4;
            const uint8_t* c = r1 + tx.i0 * 4;
            const uint8_t* d = r1 + tx.i1 * 4;
            for (int k = 0; k < 4; ++k)
            {
                const uint64_t top = a[k] * wx0 + b[k] * wx1;
                const uint64_t bottom = c[k] * wx0 + d[k] * wx1;
                // The added half rounds to nearest: 10 and 11 equally weighted make 10.5, which
                // becomes 11.
                dstRow[x * 4 + k] = static_cast<uint8_t>((top * wy0 + bottom * wy1 + (1ull << 31)) >> 32);
            }
        }
        PackRow(dstLayout, dstRow.data(), dst.width, MutableRow(dst, y));
    }
}
}

// Writes nothing unless the result is kBlitOK. Float formats are refused before other checks, so
// either surface being float is reported ahead of a bad size, and a faulty source is reported
// ahead of a faulty destination.
BlitResult Blit(const Surface& destination, const Surface& source, int mode)
{
    if (source.format.isFloat || destination.format.isFloat)
        return kBlitFloatRefused;
    BlitResult result = CheckSurface(source);
    if (result == kBlitOK)
        result = CheckSurface(destination);
    if (result != kBlitOK)
        return result;
    if (mode < kBlitCopy || mode > kBlitBilinear)
        return kBlitBadMode;

    Layout srcLayout, dstLayout;
    MakeLayout(source.format, srcLayout);
    MakeLayout(destination.format, dstLayout);
    const bool sameSize = destination.width == source.width && destination.height == source.height;
    // Equal sizes need no sampling, so they are copied in whichever valid mode was asked for.
    // Different sizes in copy mode are cropped to the smaller extent.
    if (mode == kBlitCopy || sameSize)
        BlitCopy(destination, dstLayout, source, srcLayout);
    else if (mode == kBlitPoint)
        BlitPoint(destination, dstLayout, source, srcLayout);
    else
        BlitBilinear(destination, dstLayout, source, srcLayout);
    return kBlitOK;
}

// Returns null for success, so callers must test before printing. The final return catches values
// outside the enumeration.
const char* GetBlitErrorText(BlitResult result)
{
    switch (result)
    {
    case kBlitOK: return nullptr;
    case kBlitFloatRefused: return "Float blitting is not supported in the standalone player";
    case kBlitEmptyFormat: return "Blit surface has no pixel format";
    case kBlitBadSurface: return "Blit surface has an invalid size, pitch or pixel size";
    case kBlitBadMode: return "Unknown blit mode";
    }
    return "Unknown blit error";
}

// Exchanges rows from the outside in; the middle row of an odd height stays put. Bytes are moved
// whole, so the masks and the float flag play no part, and padding beyond the width is not
// touched.
void SwapRows(const Surface& surface)
{
    if (surface.image == nullptr || surface.width <= 0 || surface.height <= 1 || surface.format.bits <= 0)
        return;
    const size_t rowBytes = static_cast<size_t>(surface.width) * (surface.format.bits / 8);
    // A small fixed buffer spares allocating a row. A row of 1200 bytes goes in four pieces of 256
    // and one of 176.
    uint8_t chunk[256];
    for (int top = 0, bottom = surface.height - 1; top < bottom; ++top, --bottom)
    {
        uint8_t* a = MutableRow(surface, top);
        uint8_t* b = MutableRow(surface, bottom);
        for (size_t done = 0; done < rowBytes; done += sizeof(chunk))
        {
            const size_t n = std::min(sizeof(chunk), rowBytes - done);
            memcpy(chunk, a + done, n);
            memcpy(a + done, b + done, n);
            memcpy(b + done, chunk, n);
        }
    }
}
}
