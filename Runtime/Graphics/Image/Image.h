#pragma once

#include <stdint.h>

struct ColorRGBA32;
struct ColorRGBAf;

enum BlitMode
{
    kImageBlitCopy = 0,     // the overlapping area in memory order, converted, no scaling
    kImageBlitPointScale = 1,
    kImageBlitBilinearScale = 2,
};

// A non-owning view of a rectangle of pixels; it keeps its data only for a width and height
// above 0 and formats 1-8 and 37, so every operation on any other view does nothing.
class ImageRef
{
public:
    ImageRef() : m_Format(0), m_Width(0), m_Height(0), m_RowBytes(0), m_Image(nullptr) {}
    ImageRef(int width, int height, int rowBytes, int format, void* image);

    static bool IsValidImageFormat(int width, int height, int format);

    bool IsValid() const { return m_Image != nullptr; }
    int GetFormat() const { return m_Format; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetRowBytes() const { return m_RowBytes; }
    uint8_t* GetImageData() const { return m_Image; }
    uint8_t* GetRowPtr(int y) const { return m_Image + static_cast<intptr_t>(y) * m_RowBytes; }

    // Converts (and with modes 1 and 2 scales) the source into this image.
    void BlitImage(const ImageRef& source, BlitMode mode = kImageBlitCopy);
    // Copies the source with its first pixel at column x, row y, clipped, converting formats.
    void BlitImageAt(int x, int y, const ImageRef& source);
    // Reverses the row order in place.
    void FlipImageY();

protected:
    int32_t m_Format;
    int32_t m_Width;
    int32_t m_Height;
    int32_t m_RowBytes;
    uint8_t* m_Image;
};

// An ImageRef owning its buffer: packed rows plus 16 spare bytes, 16-byte aligned.
class Image : public ImageRef
{
public:
    Image() {}
    Image(int width, int height, int format);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Keeps the buffer when the old rows x row bytes + old bytes per pixel is at least (with
    // exact: equal to) the new one's; otherwise reallocates it.
    void SetImage(int width, int height, int format, bool exact);
    // The pixels blitted with the mode into a buffer of the new size and format.
    void ReformatImage(int width, int height, int format, BlitMode mode);
    // Bilinear; nothing when size and format are already these.
    void ReformatImage(int width, int height, int format);

private:
    void AllocateBuffer();
    void FreeBuffer();
};

// Builds levels 1 .. CalculateMipMapCount - 1 from level 0, each halved bilinearly; the levels
// follow each other in the buffer, each width x height x depth x bytes per pixel.
void CreateMipMaps(uint8_t* data, int width, int height, int depth, int bytesPerPixel, int format);

// Extends the source-width x source-height lower-left area over the whole image, repeating the
// last column and then the last row.
void PadImageBorder(ImageRef& image, int sourceWidth, int sourceHeight);

// Wrap mode 0 repeats, any other clamps; only applied to coordinates outside 0..size-1.
int WrapOrClampIndex(int index, int size, int wrapMode);

ColorRGBA32 GetImagePixel(const uint8_t* data, int width, int height, int format, int wrapMode, int x, int y);
ColorRGBAf GetImagePixelBilinear(const uint8_t* data, int width, int height, int format, int wrapMode, float u, float v);
// Reads blockWidth x blockHeight colours row by row from row y; false after logging on bad input.
bool GetImagePixelBlock(const uint8_t* data, int width, int height, int format, int x, int y,
                        int blockWidth, int blockHeight, ColorRGBAf* destination);

void SetImagePixel(ImageRef& image, int x, int y, int wrapMode, const ColorRGBAf& color);
bool SetImagePixelBlock(uint8_t* data, int width, int height, int format, int x, int y,
                        int blockWidth, int blockHeight, const ColorRGBAf* colors, int colorCount);

// Each 8-byte DXT1 block becomes a 16-byte block: 8 bytes of 0xFF, then the block's own bytes.
void ExpandDXT1Blocks(const uint8_t* source, int width, int height, uint8_t* destination, int destinationWidth);
// Copies the source's block rows into the wider destination; zero-fill clears the rest.
void CopyCompressedBlocks(int format, const uint8_t* source, int sourceWidth, int sourceHeight,
                          uint8_t* destination, int destinationWidth, int destinationHeight, bool zeroFill);
