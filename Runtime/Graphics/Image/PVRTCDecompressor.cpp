/*
 * Decodes PVRTC data of 2 or 4 bits per pixel into 8-bit RGBA. DecodeCompressedImage checks the
 * arguments and picks the template instance. DecodePVRTC then unpacks the blocks into a
 * row-ordered grid, expands their modulation words into codes per texel, and finally blends, for
 * each output pixel, two colours interpolated from four surrounding blocks. The first two passes
 * must be complete before the third, because a pixel reads blocks and codes outside its own block,
 * wrapping around the edges.
 */
#include "Runtime/GfxDevice/Types/TextureFormat.h"

#include <algorithm>
#include <vector>

#include "Runtime/Utilities/BitUtility.h"

namespace
{
// Colour channels 5 bits, alpha 4 bits.
struct PVRTCColor
{
    uint8_t r, g, b, a;
};

struct PVRTCBlock
{
    PVRTCColor colorA;
    PVRTCColor colorB;
    uint32_t modulation;
    uint8_t mode; // 4 bits: 0 or 1 (punch-through); 2 bits: 0 direct, 1 four-way, 2 horizontal, 3 vertical
};

PVRTCColor MakeColor(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    return PVRTCColor{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a)};
}

// Bit 15 marks the opaque layout; without it the colour fields are shorter and 3 bits of alpha
// appear. Short fields are widened to 5 bits by repeating their top bits: full blue 0xE becomes
// 0x1C | 0x3 = 31. Alpha gets a zero low bit instead, so its translucent maximum is 14.
PVRTCColor UnpackColorA(uint32_t c)
{
    if (c & 0x8000)
        return MakeColor((c & 0x7C00) >> 10, (c & 0x3E0) >> 5, (c & 0x1E) | ((c & 0x1E) >> 4), 15);
    return MakeColor(((c & 0xF00) >> 7) | ((c & 0xF00) >> 11), ((c & 0xF0) >> 3) | ((c & 0xF0) >> 7),
                     ((c & 0xE) << 1) | ((c & 0xE) >> 2), (c & 0x7000) >> 11);
}

// The same scheme in the upper half, flagged by bit 31. Blue has one bit more than in colour A,
// whose half gives up bit 0 to the mode flag.
PVRTCColor UnpackColorB(uint32_t c)
{
    if (c & 0x80000000u)
        return MakeColor((c & 0x7C000000) >> 26, (c & 0x3E00000) >> 21, (c & 0x1F0000) >> 16, 15);
    return MakeColor(((c & 0xF000000) >> 23) | ((c & 0xF000000) >> 27), ((c & 0xF00000) >> 19) | ((c & 0xF00000) >> 23),
                     ((c & 0xF0000) >> 15) | ((c & 0xF0000) >> 19), (c & 0x70000000) >> 27);
}

// Morton order of the block grid: y in the lower bit of each pair, the longer side's remaining
// high bits above the interleaved ones.
uint32_t TwiddleBlockIndex(uint32_t blocksX, uint32_t blocksY, uint32_t x, uint32_t y)
{
    // For 4 x 2 blocks with x = 3, y = 1 the loop runs once and sets bits 0 and 1, giving 3; the
    // remaining x bit goes in at bit 2, giving 7. Both sides must be powers of two, or indices
    // could run past the last block.
    const uint32_t shorter = std::min(blocksX, blocksY);
    uint32_t index = 0;
    int shift = 0;
    for (uint32_t bit = 1; bit < shorter; bit <<= 1, ++shift)
    {
        if (y & bit)
            index |= 1u << (2 * shift);
        if (x & bit)
            index |= 2u << (2 * shift);
    }
    const uint32_t rest = (blocksY < blocksX ? x : y) >> shift;
    return index | (rest << (2 * shift));
}

uint32_t ReadLE32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int FloorDiv(int v, int d)
{
    // Plain division truncates toward zero and would put offset -2 into block 0; -((2 + 3) / 4)
    // gives -1.
    return v >= 0 ? v / d : -((-v + d - 1) / d);
}

int WrapIndex(int v, int size)
{
    v %= size;
    return v < 0 ? v + size : v;
}

// Eighths of colour B in the blend with colour A: code 0 is pure A, code 3 pure B.
const int kModulationWeights[4] = {0, 3, 5, 8};
// Codes 1 and 2 both mix halfway; DecodePVRTC tells them apart by clearing the alpha for code 2.
const int kPunchThroughWeights[4] = {0, 4, 4, 8};

// The 2-bit modulation code of every texel; in the interpolated 2-bit mode only the stored
// (checkerboard) texels get one.
void UnpackModulation(const PVRTCBlock& block, bool twoBit, uint8_t* codes, int rowPitch)
{
    uint32_t bits = block.modulation;
    if (!twoBit)
    {
        for (int y = 0; y < 4; ++y)
        {
            for (int x = 0; x < 4; ++x, bits >>= 2)
                codes[y * rowPitch + x] = bits & 3;
        }
        return;
    }
    if (block.mode == 0)
    {
        // One bit per texel, stored as code 0 or 3 so that the common weight table yields a pure
        // colour.
        for (int y = 0; y < 4; ++y)
        {
            for (int x = 0; x < 8; ++x, bits >>= 1)
                codes[y * rowPitch + x] = (bits & 1) ? 3 : 0;
        }
        return;
    }
    // Bit 0 and, for the one-axis modes, bit 20 choose the mode; each takes its neighbour's value.
    if (bits & 1)
        bits = (bits & ~(1u << 20)) | ((bits >> 1) & (1u << 20));
    // The mode flags occupy the low bits of two codes, so such a code is left with its upper bit
    // and becomes 0 or 3.
    bits = (bits & ~1u) | ((bits >> 1) & 1u);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            // The 32 bits hold 16 codes, for the texels where x + y is even. DecodePVRTC rebuilds
            // the others from their neighbours.
            if (((x ^ y) & 1) == 0)
            {
                codes[y * rowPitch + x] = bits & 3;
                bits >>= 2;
            }
        }
    }
}

template<bool twoBit>
bool DecodePVRTC(int format, int width, int height, const uint8_t* source, int destWidth, int destHeight, uint8_t* dest)
{
    constexpr int blockWidth = twoBit ? 8 : 4;
    constexpr int blockHeight = 4;
    // The grid has at least 2 x 2 blocks, so a 4 x 4 image at 4 bits per pixel is stored like an 8
    // x 8 one.
    const int blocksX = std::max((width + blockWidth - 1) / blockWidth, 2);
    const int blocksY = std::max((height + blockHeight - 1) / blockHeight, 2);
    if (!IsPowerOfTwo(blocksX) || !IsPowerOfTwo(blocksY))
        return false;
    // The length of the source is not passed in, so a grid that needs more than the format's
    // computed size is refused before any read.
    if (static_cast<int64_t>(blocksX) * blocksY * 8 > ComputeImageSize(width, height, format))
        return false;

    std::vector<PVRTCBlock> blocks(static_cast<size_t>(blocksX) * blocksY);
    for (int by = 0; by < blocksY; ++by)
    {
        for (int bx = 0; bx < blocksX; ++bx)
        {
            // The source is in Morton order but the vector is row by row, so the later passes find
            // neighbouring blocks by plain index arithmetic.
            const uint8_t* p = source + static_cast<size_t>(TwiddleBlockIndex(blocksX, blocksY, bx, by)) * 8;
            PVRTCBlock& b = blocks[static_cast<size_t>(by) * blocksX + bx];
            b.modulation = ReadLE32(p);
            const uint32_t color = ReadLE32(p + 4);
            b.colorA = UnpackColorA(color);
            b.colorB = UnpackColorB(color);
            b.mode = color & 1;
            if (twoBit && b.mode)
                b.mode = (b.modulation & 1) ? ((b.modulation & (1u << 20)) ? 3 : 2) : 1;
        }
    }

    const int fullWidth = blocksX * blockWidth;
    const int fullHeight = blocksY * blockHeight;
    std::vector<uint8_t> codes(static_cast<size_t>(fullWidth) * fullHeight);
    for (int by = 0; by < blocksY; ++by)
    {
        for (int bx = 0; bx < blocksX; ++bx)
        {
            UnpackModulation(blocks[static_cast<size_t>(by) * blocksX + bx], twoBit,
                             &codes[static_cast<size_t>(by) * blockHeight * fullWidth + bx * blockWidth], fullWidth);
        }
    }
    auto codeAt = [&](int x, int y) {
        if (x < 0 || x >= fullWidth)
            x = WrapIndex(x, fullWidth);
        if (y < 0 || y >= fullHeight)
            y = WrapIndex(y, fullHeight);
        return codes[static_cast<size_t>(y) * fullWidth + x];
    };

    // A smaller destination receives just the first columns and rows; in a larger one the pixels
    // beyond the source keep their content.
    const int outWidth = std::min(width, destWidth);
    const int outHeight = std::min(height, destHeight);
    constexpr int colorShift = twoBit ? 2 : 1; // the weight sum (32 or 16) down to 8-bit colour
    constexpr int alphaShift = twoBit ? 1 : 0;

    // Per column: the two block columns whose centres surround it and the weight of the second.
    struct Span
    {
        int first, second, fraction;
    };
    std::vector<Span> columns(outWidth);
    for (int px = 0; px < outWidth; ++px)
    {
        // Offset by half a block, since a block's colours apply at its centre. With 4-wide blocks
        // px = 0 gives ox = -2, block -1, which wraps to the last column, and fraction 2: an equal
        // mix of the last and first columns.
        const int ox = px - blockWidth / 2;
        const int bx0 = FloorDiv(ox, blockWidth);
        columns[px] = Span{WrapIndex(bx0, blocksX), WrapIndex(bx0 + 1, blocksX), ox - bx0 * blockWidth};
    }
    for (int py = 0; py < outHeight; ++py)
    {
        const int oy = py - blockHeight / 2;
        const int by0 = FloorDiv(oy, blockHeight);
        const int fy = oy - by0 * blockHeight;
        const int row0 = WrapIndex(by0, blocksY) * blocksX;
        const int row1 = WrapIndex(by0 + 1, blocksY) * blocksX;
        uint8_t* out = dest + static_cast<int64_t>(py) * destWidth * 4;
        for (int px = 0; px < outWidth; ++px, out += 4)
        {
            const int col0 = columns[px].first;
            const int col1 = columns[px].second;
            const int fx = columns[px].fraction;
            const PVRTCBlock* quad[4] = {&blocks[row0 + col0], &blocks[row0 + col1], &blocks[row1 + col0], &blocks[row1 + col1]};
            // The weights add up to blockWidth * blockHeight. For a 4 x 4 block with fx = 1 and fy
            // = 2 they are 6, 2, 6 and 2, together 16.
            const int weights[4] = {(blockWidth - fx) * (blockHeight - fy), fx * (blockHeight - fy), (blockWidth - fx) * fy, fx * fy};

            int a[4] = {0, 0, 0, 0};
            int b[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k)
            {
                const PVRTCColor& ca = quad[k]->colorA;
                const PVRTCColor& cb = quad[k]->colorB;
                a[0] += ca.r * weights[k]; a[1] += ca.g * weights[k]; a[2] += ca.b * weights[k]; a[3] += ca.a * weights[k];
                b[0] += cb.r * weights[k]; b[1] += cb.g * weights[k]; b[2] += cb.b * weights[k]; b[3] += cb.a * weights[k];
            }
            // Full red 31 times 16 is 496, shifted to 248; adding 248 >> 5 = 7 gives 255. Without
            // the addition full intensity would stop at 248.
            for (int c = 0; c < 3; ++c)
            {
                a[c] >>= colorShift; a[c] += a[c] >> 5;
                b[c] >>= colorShift; b[c] += b[c] >> 5;
            }
            // Alpha starts from 4 bits: 15 * 16 = 240, plus 240 >> 4 = 15, is 255.
            a[3] >>= alphaShift; a[3] += a[3] >> 4;
            b[3] >>= alphaShift; b[3] += b[3] >> 4;

            // The mode belongs to the block containing the pixel, which may be any of the four in
            // quad because of the half-block offset.
            const PVRTCBlock& own = blocks[static_cast<size_t>(py / blockHeight) * blocksX + px / blockWidth];
            const int lx = px % blockWidth;
            const int ly = py % blockHeight;
            int weight;
            bool transparent = false;
            if constexpr (!twoBit)
            {
                const int code = codeAt(px, py);
                weight = own.mode ? kPunchThroughWeights[code] : kModulationWeights[code];
                transparent = own.mode && code == 2;
            }
            else if (own.mode == 0 || ((lx ^ ly) & 1) == 0)
            {
                weight = kModulationWeights[codeAt(px, py)];
            }
            else
            {
                // Here lx + ly is odd, so the four neighbours are even and have stored codes. This
                // holds across block borders too, as both block sides are even. Weights are
                // averaged rather than codes, and the added 2 or 1 rounds the result.
                const int left = kModulationWeights[codeAt(px - 1, py)];
                const int right = kModulationWeights[codeAt(px + 1, py)];
                const int up = kModulationWeights[codeAt(px, py - 1)];
                const int down = kModulationWeights[codeAt(px, py + 1)];
                if (own.mode == 1)
                    weight = (left + right + up + down + 2) / 4;
                else if (own.mode == 2)
                    weight = (left + right + 1) / 2;
                else
                    weight = (up + down + 1) / 2;
            }
            // Weight 0 gives a and weight 8 gives b exactly. With a = 255, b = 0 and weight 3 the
            // result is (2040 - 765) >> 3 = 159.
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<uint8_t>((a[c] * 8 + weight * (b[c] - a[c])) >> 3);
            if (transparent)
                out[3] = 0;
        }
    }
    return true;
}
}

bool DecodeCompressedImage(int format, int width, int height, const uint8_t* source, int destWidth, int destHeight,
                           uint8_t* dest)
{
    // The range test relies on the four PVRTC values being consecutive. Any other format returns
    // false with the destination untouched.
    if (format < kTexFormatPVRTC_RGB2 || format > kTexFormatPVRTC_RGBA4)
        return false;
    if (width <= 0 || height <= 0 || destWidth <= 0 || destHeight <= 0 || source == nullptr || dest == nullptr)
        return false;
    // The RGB and RGBA variants share a decoder, because each block colour carries its own flag
    // for alpha.
    const bool twoBit = format == kTexFormatPVRTC_RGB2 || format == kTexFormatPVRTC_RGBA2;
    return twoBit ? DecodePVRTC<true>(format, width, height, source, destWidth, destHeight, dest)
                  : DecodePVRTC<false>(format, width, height, source, destWidth, destHeight, dest);
}
