#pragma once

#include <stdint.h>

// The pixel blitter: conversion between integer pixel layouts, point and bilinear scaling and
// the row swap.
namespace pixelblit
{
// A pixel's bits per pixel and the channel masks of its little-endian word (1 to 4 bytes); a
// zero mask is a missing channel. A float layout is four 32-bit floats, which blits refuse.
// Bits 0 is the empty description.
struct PixelFormat
{
    int bits = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    uint32_t alphaMask = 0;
    bool isFloat = false;

    PixelFormat() {}
    PixelFormat(int inBits, uint32_t r, uint32_t g, uint32_t b, uint32_t a)
        : bits(inBits), redMask(r), greenMask(g), blueMask(b), alphaMask(a) {}
    static PixelFormat Float128()
    {
        PixelFormat f;
        f.bits = 128;
        f.isFloat = true;
        return f;
    }
};

struct Surface
{
    int width = 0;
    int height = 0;
    int pitch = 0; // bytes from one row to the next
    PixelFormat format;
    void* image = nullptr;
};

enum BlitMode
{
    kBlitCopy = 0,      // the overlapping area from the first row in memory, no scaling
    kBlitPoint = 1,     // scaled to the destination size, nearest sample
    kBlitBilinear = 2,  // scaled to the destination size; halving a side averages pairs exactly
};

enum BlitResult
{
    kBlitOK = 0,
    kBlitFloatRefused,
    kBlitEmptyFormat,
    kBlitBadSurface,
    kBlitBadMode,
};

// Converts the source into the destination. A missing source alpha reads as opaque, missing
// colour channels as white.
BlitResult Blit(const Surface& destination, const Surface& source, int mode);
// The message of a failed blit; null for kBlitOK.
const char* GetBlitErrorText(BlitResult result);

// Reverses the row order in place.
void SwapRows(const Surface& surface);
}
