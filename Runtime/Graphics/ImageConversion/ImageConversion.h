#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

class ImageRef;
class Texture2D;

// JPEG, else PNG, else the 8x8 question-mark picture (RGB24); then uploaded with rebuilt mips. A
// non-readable result drops its pixels after the upload and is never reloaded. Compression is
// not done: the texture gets the uncompressed pixels. False, with one warning giving the
// decoder's reason, when the bytes did not decode (the texture then shows the picture), or when
// no storage can be made.
bool LoadImageIntoTexture(Texture2D& texture, const uint8_t* data, size_t size, bool compress, bool markNonReadable);

// Images with more pixels than this are refused from their header, before anything is decoded
// or allocated; the default fits a 4096x4096 texture.
void SetImagePixelLimit(uint64_t pixels);
uint64_t GetImagePixelLimit();

// Into level 0 (one buffer, the texture's own storage) as RGB24 (greyscale replicated); a cut-off
// file decodes to its end with the rest made by the library. False for other component counts and
// bad data, with the reason when asked (not for data that does not start like a JPEG).
bool DecodeJPEGIntoTexture(Texture2D& texture, const uint8_t* data, size_t size, std::string* reason = nullptr);
// Into level 0 as ARGB32 (palette, grey and transparency expanded, 16-bit stripped); a gAMA chunk
// turns on gamma correction for a screen gamma of 2.0.
bool DecodePNGIntoTexture(Texture2D& texture, const uint8_t* data, size_t size, std::string* reason = nullptr);

// RGB24 and RGB565 images as 8-bit RGB, every other format as 8-bit RGBA; the image's top row
// is the file's first. The output is replaced; false with it empty.
bool EncodeImageToPNG(const ImageRef& image, std::vector<uint8_t>& output);
// Level 0 of the first image of an ARGB32 or RGB24 texture; logs why and gives false (output
// empty) for other formats, missing pixels or an encoding failure.
bool EncodeTextureToPNG(const Texture2D& texture, std::vector<uint8_t>& output);
// Encodes and writes through a temporary file beside the path, which replaces it when complete.
bool EncodeImageToPNGFile(const ImageRef& image, const std::string& path);

// Both below 0xFFFFFFFD and the pixel count below 2^27 without 32-bit overflow.
bool IsImageSizeSafe(uint32_t width, uint32_t height);

// The fallback picture's 192 bytes, bottom row first.
const uint8_t* GetFallbackImageRGB24();
