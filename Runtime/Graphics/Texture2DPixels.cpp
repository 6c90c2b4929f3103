/*
 * Reads and writes the texels a texture keeps in memory, as float colours or 32-bit ones, and
 * copies rectangles of the screen or the active render texture into them. The methods first check
 * that the data, image index and level exist, then find the level by its offset in the image's mip
 * chain or through an ImageRef. Writes change memory only, and Apply passes them on through
 * UpdateImageData or UpdateImageDataWithMips. Failures are reported by the return value or a fixed
 * colour, in most cases with a logged error.
 */
#include "Runtime/Graphics/Texture2D.h"

#include <algorithm>
#include <string.h>
#include <string>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// ReadPixels tests each hook before calling it, so an unset one means no frame check or no window
// offset.
ReadPixelsHooks s_ReadPixelsHooks;
bool s_ScreenReadAllowed = true;

// Opaque white is also a legal texel, so callers of GetPixel and GetPixelBilinear can't recognise
// a failure by the colour alone.
const ColorRGBAf kPixelFailure(1.0f, 1.0f, 1.0f, 1.0f);

std::string UndefinedImageMessage(const char* operation, int imageCount)
{
    return std::string(operation) + " called on an undefined image (valid values are 0 - " + std::to_string(imageCount - 1);
}

// Adding multiple - 1 before the integer division rounds up: 5 with multiple 4 gives 8 / 4 * 4 =
// 8, and 8 stays 8. A multiple of 1 or less returns the value unchanged, which also keeps zero out
// of the division.
int RoundUpToMultiple(int value, int multiple)
{
    return multiple > 1 ? (value + multiple - 1) / multiple * multiple : value;
}
} // namespace

ReadPixelsHooks& GetReadPixelsHooks()
{
    return s_ReadPixelsHooks;
}

bool IsScreenReadAllowed()
{
    return s_ScreenReadAllowed;
}

void SetScreenReadAllowed(bool allowed)
{
    s_ScreenReadAllowed = allowed;
}

// A texture of zero width or height has no levels to read or write.
bool Texture2D::HasDataLevel(int mip) const
{
    // The size must be tested here because GetMipWidth and GetMipHeight give at least 1 for levels
    // above 0, even when the texture itself is empty.
    return mip >= 0 && mip < CountDataMipmaps() && m_Width > 0 && m_Height > 0;
}

// Levels outside the chain (script arguments) give the nearest end of it.
int Texture2D::GetMipWidth(int mip) const
{
    // The shift stops at 31 because shifting an int by its full width is undefined. A side that
    // has run out stays at 1: level 5 of a 256 x 16 texture is 8 x 1.
    return mip <= 0 ? m_Width : std::max(m_Width >> std::min(mip, 31), 1);
}

int Texture2D::GetMipHeight(int mip) const
{
    return mip <= 0 ? m_Height : std::max(m_Height >> std::min(mip, 31), 1);
}

bool Texture2D::CheckReadable() const
{
    // Data in memory decides, not m_IsReadable, which only selects the message below. Data flagged
    // as one texel counts as missing, since callers compute offsets from the full size.
    if (m_ImageData != nullptr && !m_ImageDataIsOneTexel)
        return true;
    const std::string name = GetName();
    if (!m_IsReadable)
        LogMessageString("Texture '" + name +
                             "' is not readable, the texture memory can not be accessed from scripts. You can make the texture readable in the "
                             "Texture Import Settings.",
                         0, __FILE__, __LINE__, kError, GetInstanceID());
    else
        LogMessageString("Texture '" + name + "' has no data", 0, __FILE__, __LINE__, kError, GetInstanceID());
    return false;
}

// Reads level 0 only. Coordinates outside the image are passed on unchanged together with the wrap
// mode.
ColorRGBAf Texture2D::GetPixel(int image, int x, int y) const
{
    if (!CheckReadable())
        return kPixelFailure;
    if (image < 0 || image >= m_ImageCount)
    {
        LogMessageString(UndefinedImageMessage("GetPixel", m_ImageCount), 0, __FILE__, __LINE__, kError, GetInstanceID());
        return kPixelFailure;
    }
    return ColorRGBAf(GetImagePixel(GetRawImageData(image), m_Width, m_Height, m_TextureFormat, GetWrapMode(), x, y));
}

// Makes the same checks as GetPixel and also reads level 0, but takes float coordinates so that
// the result can blend neighbouring texels.
ColorRGBAf Texture2D::GetPixelBilinear(int image, float u, float v) const
{
    if (!CheckReadable())
        return kPixelFailure;
    if (image < 0 || image >= m_ImageCount)
    {
        LogMessageString(UndefinedImageMessage("GetPixelBilinear", m_ImageCount), 0, __FILE__, __LINE__, kError, GetInstanceID());
        return kPixelFailure;
    }
    return GetImagePixelBilinear(GetRawImageData(image), m_Width, m_Height, m_TextureFormat, GetWrapMode(), u, v);
}

void Texture2D::SetPixel(int image, int x, int y, const ColorRGBAf& color)
{
    if (!CheckReadable())
        return;
    if (image < 0 || image >= m_ImageCount)
    {
        LogMessageString(UndefinedImageMessage("SetPixel", m_ImageCount), 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    ImageRef level;
    // The reference points into the texture's own memory, so the write below needs no copy back.
    // Compressed formats get their own message, because changing the format is what helps there.
    if (!GetImageReference(&level, image, 0))
    {
        LogMessageString(IsCompressedTextureFormat(m_TextureFormat) ? "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8"
                                                                    : "Unable to retrieve image reference",
                         0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    SetImagePixel(level, x, y, GetWrapMode(), color);
}

bool Texture2D::GetPixels(int x, int y, int width, int height, int mip, ColorRGBAf* destination, int image) const
{
    // An empty rectangle succeeds before any check, so it returns true and logs nothing even for
    // an unreadable texture or a bad level.
    if (width == 0 || height == 0)
        return true;
    if (!CheckReadable())
        return false;
    // A wrong image index is reported with the same message as a wrong level.
    if (!HasDataLevel(mip) || image < 0 || image >= m_ImageCount)
    {
        LogMessageString("Invalid mip level", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    // Levels follow each other from the largest down, so the offset is the size of the levels
    // before this one. In a 4 x 4 RGBA32 image level 2 starts at 64 + 16 = 80 bytes. The
    // destination's size isn't passed on, so the caller must provide room for width * height
    // colours.
    const uint8_t* level = GetRawImageData(image) + ComputeMipChainSize(m_Width, m_Height, m_TextureFormat, mip);
    return GetImagePixelBlock(level, GetMipWidth(mip), GetMipHeight(mip), m_TextureFormat, x, y, width, height, destination);
}

bool Texture2D::SetPixels(int x, int y, int width, int height, const ColorRGBAf* colors, int colorCount, int mip, int image)
{
    if (width == 0 || height == 0)
        return true;
    if (!CheckReadable())
        return false;
    if (!HasDataLevel(mip) || image < 0 || image >= m_ImageCount)
    {
        LogMessageString("Invalid mip level", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    uint8_t* level = GetRawImageData(image) + ComputeMipChainSize(m_Width, m_Height, m_TextureFormat, mip);
    // colorCount is not compared with the rectangle here; it goes to SetImagePixelBlock, whose
    // result is returned.
    return SetImagePixelBlock(level, GetMipWidth(mip), GetMipHeight(mip), m_TextureFormat, x, y, width, height, colors, colorCount);
}

// Uncompressed formats are converted by a blit straight into the destination, compressed ones are
// decoded to a scratch buffer first. Only image 0 is read, and the destination must hold the whole
// level.
bool Texture2D::GetPixels32(int mip, ColorRGBA32* destination) const
{
    if (!HasDataLevel(mip))
    {
        LogMessageString("Invalid mip level", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    const int width = GetMipWidth(mip), height = GetMipHeight(mip);
    if (!IsCompressedTextureFormat(m_TextureFormat))
    {
        ImageRef source;
        if (!GetImageReference(&source, 0, mip))
            return false;
        // Describing the caller's buffer as a tightly packed RGBA32 image lets the blit convert
        // the format while copying.
        ImageRef target(width, height, width * 4, kTexFormatRGBA32, destination);
        target.BlitImage(source, kImageBlitCopy);
        return true;
    }
    // These cases fail without a message, so the caller sees only false.
    if (m_ImageData == nullptr || m_TextureFormat >= 38)
        return false;
    // Block formats store whole blocks, so a level smaller than a block is decoded at block size:
    // with blocks of 4, a 2 x 1 level decodes as 4 x 4. The lower bound of 1 keeps the sizes valid
    // if no block size is reported.
    const int block = std::max(GetDecodeBlockSize(m_TextureFormat), 1);
    const int decodeWidth = std::max(width, block), decodeHeight = std::max(height, block);
    // The scratch buffer has room for whole blocks at the right and top edges: a 10 x 6 level with
    // blocks of 4 needs 12 x 8 texels.
    const int scratchWidth = RoundUpToMultiple(decodeWidth, block), scratchHeight = RoundUpToMultiple(decodeHeight, block);
    // Formats without a decoder read as zeros.
    std::vector<ColorRGBA32> scratch(size_t(scratchWidth) * size_t(scratchHeight));
    const uint8_t* level = GetRawImageData(0) + ComputeMipChainSize(m_Width, m_Height, m_TextureFormat, mip);
    DecodeCompressedImage(m_TextureFormat, decodeWidth, decodeHeight, level, scratchWidth, scratchHeight, reinterpret_cast<uint8_t*>(scratch.data()));
    // Scratch rows can be longer than the level's rows, so a single copy would mix padding into
    // the result. With 12 scratch texels per row and a width of 10, the last two are dropped.
    for (int row = 0; row < height; row++)
        memcpy(destination + size_t(row) * width, scratch.data() + size_t(row) * scratchWidth, size_t(width) * sizeof(ColorRGBA32));
    return true;
}

bool Texture2D::SetPixels32(int mip, const ColorRGBA32* colors, int colorCount)
{
    if (!HasDataLevel(mip))
    {
        LogMessageString("Invalid mip level", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    const int width = GetMipWidth(mip), height = GetMipHeight(mip);
    // The product is taken in 64 bits so that it can't overflow an int. Surplus colours are
    // ignored.
    if (colorCount < 0 || int64_t(colorCount) < int64_t(width) * height)
    {
        LogMessageString("Array size must be at least width*height", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    ImageRef target;
    if (!GetImageReference(&target, 0, mip))
        return false;
    // ImageRef takes a mutable pointer; the cast is acceptable because the blit uses this image
    // only as its source.
    const ImageRef source(width, height, width * 4, kTexFormatRGBA32, const_cast<ColorRGBA32*>(colors));
    target.BlitImage(source, kImageBlitCopy);
    return true;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable)
{
    // The flags are changed first, so the update functions below already run with the new state.
    if (makeNoLongerReadable)
    {
        m_IsReadable = false;
        m_IsUnreloadable = true;
    }
    // Lower levels of compressed formats can't be generated here, so those textures are updated
    // with the levels they already hold.
    if (updateMipmaps && !IsCompressedTextureFormat(m_TextureFormat))
        UpdateImageDataWithMips();
    else
        UpdateImageData();
}

// Overwrites the lower levels of each image from its level 0, so texels written directly to a
// lower level are lost. Without data or a mip chain it does nothing.
void Texture2D::RebuildMipMaps()
{
    if (m_ImageData == nullptr || !m_MipMap)
        return;
    if (IsCompressedTextureFormat(m_TextureFormat))
    {
        LogMessageString("Rebuilding mipmaps of compressed textures is not supported", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    for (int image = 0; image < m_ImageCount; image++)
        CreateMipMaps(GetRawImageData(image), m_Width, m_Height, 1, GetBytesPerPixel(m_TextureFormat), m_TextureFormat);
}

// Checks the target first, then moves and clips the source rectangle, reads it back into level 0,
// and finally flips it and rebuilds the mipmaps on request. The result stays in memory until Apply
// is called.
void Texture2D::ReadPixels(int image, int x, int y, int width, int height, int destX, int destY, bool flip, bool recalculateMipMaps)
{
    // Draws still waiting must be issued first, or the pixels read back would lack them.
    FlushDeferredDraws();
    GfxDevice& device = GetGfxDevice();
    const bool readsScreen = device.GetActiveRenderTexture() == nullptr;
    // This error doesn't stop the call; the read still goes ahead.
    if (readsScreen && s_ReadPixelsHooks.outsideDrawingFrame && s_ReadPixelsHooks.outsideDrawingFrame())
        LogMessageString("ReadPixels was called to read pixels from system frame buffer, while not inside drawing frame.", 0, __FILE__, __LINE__,
                         kError, GetInstanceID());
    if (image < 0 || image >= m_ImageCount)
    {
        LogMessageString("ReadPixels called on undefined image " + std::to_string(image) + " (valid values are 0 - " + std::to_string(m_ImageCount - 1),
                         0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    if (m_TextureFormat != kTexFormatARGB32 && m_TextureFormat != kTexFormatRGB24)
    {
        LogMessageString("Unsupported image format - the texture needs to be ARGB32 or RGB24", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    ImageRef level;
    if (!GetImageReference(&level, image, 0))
    {
        LogMessageString("Unable to retrieve image reference", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    // Only the source is clipped, so a destination outside the texture would be written past it.
    if (destX < 0 || destY < 0 || destX >= m_Width || destY >= m_Height)
    {
        LogMessageString("ReadPixels destination (" + std::to_string(destX) + ", " + std::to_string(destY) + ") is outside the " +
                             std::to_string(m_Width) + " x " + std::to_string(m_Height) + " texture",
                         0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    // Screen coordinates arrive relative to the window, so its origin is added before clipping.
    // Fractions of the origin are cut off.
    if (readsScreen && s_ReadPixelsHooks.getWindowOrigin)
    {
        float originX = 0.0f, originY = 0.0f;
        s_ReadPixelsHooks.getWindowOrigin(&originX, &originY);
        x += int(originX);
        y += int(originY);
    }
    // Only the source is cut and the destination stays put: x = -10 with width 100 reads 90
    // columns from x = 0, written from destX on.
    if (x < 0)
    {
        width += x;
        x = 0;
    }
    if (y < 0)
    {
        height += y;
        y = 0;
    }
    // The rectangle must fit between the destination corner and the far edges: in a texture 256
    // wide, destX = 200 leaves at most 56 columns.
    width = std::min(width, m_Width - destX);
    height = std::min(height, m_Height - destY);
    if (width <= 0 || height <= 0)
        return;
    device.ReadbackImage(level, x, y, width, height, destX, destY);
    if (flip)
    {
        // This view covers just the rectangle that was read but keeps the full row stride, so the
        // flip leaves the texels around it alone.
        ImageRef written(width, height, level.GetRowBytes(), m_TextureFormat, level.GetRowPtr(destY) + destX * GetBytesPerPixel(m_TextureFormat));
        written.FlipImageY();
    }
    // This has to follow the flip, since the lower levels are computed from level 0.
    if (recalculateMipMaps && m_MipMap)
        RebuildMipMaps();
}

void Texture2D::Compress(bool)
{
    if (!m_IsReadable)
        LogMessageString("Texture '" + std::string(GetName()) +
                             "' is not readable, Compress will not work. You can make the texture readable in the Texture Import Settings.",
                         0, __FILE__, __LINE__, kError, GetInstanceID());
}
