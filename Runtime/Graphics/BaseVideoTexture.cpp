#include "Runtime/Graphics/BaseVideoTexture.h"

#include <algorithm>
#include <string.h>
#include <string>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Graphics/TextureSettings.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const char* const kNotRunningMessage = "Cannot get pixels when webcam is not running";

std::vector<BaseVideoTexture*>& VideoTextures()
{
    static std::vector<BaseVideoTexture*> textures;
    return textures;
}

VideoYUVTables* s_YUVTables = nullptr;

void BuildYUVTables()
{
    static VideoYUVTables tables;
    for (int i = 0; i < 256; ++i)
    {
        tables.luma[i] = (298 * i - 4768) >> 8;
        tables.redFromV[i] = (409 * i - 52224) >> 8;
        tables.greenFromV[i] = (208 * i - 26496) >> 8;
        tables.greenFromU[i] = (100 * i - 12672) >> 8;
        tables.blueFromU[i] = (516 * i - 65920) >> 8;
    }
    for (int i = -384; i < 640; ++i)
        tables.clamp[i + 384] = (uint8_t)std::min(std::max(i, 0), 255);
    s_YUVTables = &tables;
}

// The smallest power of two at least the value (1 for values below 2); 0 when it does not fit.
int64_t VideoTexturePowerOfTwo(int64_t value)
{
    int64_t size = 1;
    while (size < value && size <= (int64_t(1) << 30))
        size <<= 1;
    return size < value ? 0 : size;
}

int FormatForBytesPerPixel(int bytesPerPixel)
{
    switch (bytesPerPixel)
    {
    case 1: return kTexFormatAlpha8;
    case 3: return kTexFormatRGB24;
    case 4: return kTexFormatRGBA32;
    default: return 0;
    }
}
} // namespace

const VideoYUVTables* GetVideoYUVTables()
{
    return s_YUVTables;
}

BaseVideoTexture::BaseVideoTexture(MemLabelId label, ObjectCreationMode mode)
    : Texture(label, mode),
      m_VideoWidth(16),
      m_VideoHeight(16),
      m_TextureWidth(16),
      m_TextureHeight(16),
      m_BufferWidth(0),
      m_BufferHeight(0),
      m_FrameBuffer(nullptr),
      m_IsPlaying(false),
      m_UpdatedThisFrame(false),
      m_Allocation(nullptr)
{
    if (s_YUVTables == nullptr)
        BuildYUVTables();
    VideoTextures().push_back(this);
}

BaseVideoTexture::~BaseVideoTexture()
{
    ReleaseVideoMemory();
    std::vector<BaseVideoTexture*>& textures = VideoTextures();
    textures.erase(std::remove(textures.begin(), textures.end(), this), textures.end());
    GetGfxDevice().DeleteTexture(m_TexID);
}

int BaseVideoTexture::GetBufferTextureFormat() const
{
    return kTexFormatARGB32;
}

void BaseVideoTexture::InitVideoMemory(int width, int height)
{
    if (width < 1 || height < 1)
    {
        LogStringMode("Invalid video size " + std::to_string(width) + "x" + std::to_string(height), kError, GetInstanceID());
        return;
    }
    const int64_t textureWidth = VideoTexturePowerOfTwo(width);
    const int64_t textureHeight = VideoTexturePowerOfTwo(height);
    const int64_t bufferWidth = std::min<int64_t>(int64_t(width) + 1, textureWidth);
    const int64_t bufferHeight = std::min<int64_t>(int64_t(height) + 1, textureHeight);
    const int64_t pixels = (bufferHeight + 1) * bufferWidth;
    if (textureWidth == 0 || textureHeight == 0 || pixels >= (int64_t(1) << 30) || textureWidth * textureHeight >= (int64_t(1) << 30))
    {
        LogStringMode("integer overflow in multiplication", kError, GetInstanceID());
        return;
    }
    ReleaseVideoMemory();

    m_VideoWidth = width;
    m_VideoHeight = height;
    m_TextureWidth = (int)textureWidth;
    m_TextureHeight = (int)textureHeight;
    m_BufferWidth = (int)bufferWidth;
    m_BufferHeight = (int)bufferHeight;

    m_Allocation = static_cast<uint32_t*>(VORNA_MALLOC_ALIGNED(GetMemoryLabel(), (size_t)pixels * 4, 16));
    if (m_Allocation == nullptr)
        return;
    std::fill(m_Allocation, m_Allocation + pixels, 255u);
    m_FrameBuffer = m_Allocation + m_BufferWidth;

    const size_t texturePixels = (size_t)(textureWidth * textureHeight);
    uint32_t stackPixels[1999 / 4];
    std::vector<uint32_t> heapPixels;
    uint32_t* initial = stackPixels;
    if (texturePixels * 4 > 1999)
    {
        heapPixels.resize(texturePixels);
        initial = heapPixels.data();
    }
    std::fill(initial, initial + texturePixels, 255u);
    GfxDevice& device = GetGfxDevice();
    device.UploadTexture2D(m_TexID, kTexDim2D, reinterpret_cast<const uint8_t*>(initial), (int)(texturePixels * 4), m_TextureWidth,
                           m_TextureHeight, GetBufferTextureFormat(), 1, 1u, 0);

    m_UpdatedThisFrame = true;
    device.SetTextureParams(m_TexID, kTexDim2D, kTexFilterBilinear, kTexWrapClamp, 1, false);
    SetUVScale((float)m_VideoWidth / (float)m_TextureWidth, (float)m_VideoHeight / (float)m_TextureHeight);
}

void BaseVideoTexture::UploadFrame()
{
    if (m_FrameBuffer == nullptr)
        return;
    if (m_VideoHeight < m_BufferHeight && m_BufferHeight > 1)
        memcpy(m_FrameBuffer + (size_t)m_VideoHeight * m_BufferWidth, m_FrameBuffer + (size_t)(m_VideoHeight - 1) * m_BufferWidth,
               (size_t)m_BufferWidth * 4);
    if (m_VideoWidth < m_BufferWidth && m_BufferWidth > 1)
        for (int row = 0; row < m_BufferHeight; ++row)
        {
            uint32_t* line = m_FrameBuffer + (size_t)row * m_BufferWidth;
            line[m_VideoWidth] = line[m_VideoWidth - 1];
        }
    GetGfxDevice().UploadTextureSubData2D(m_TexID, reinterpret_cast<const uint8_t*>(m_FrameBuffer), 0, 0, 0, m_BufferWidth, m_BufferHeight,
                                          GetBufferTextureFormat());
    m_UpdatedThisFrame = true;
}

void BaseVideoTexture::ReleaseVideoMemory()
{
    if (m_Allocation != nullptr)
        VORNA_FREE(GetMemoryLabel(), m_Allocation);
    m_Allocation = nullptr;
    m_FrameBuffer = nullptr;
}

bool BaseVideoTexture::ExtractImage(ImageRef* image, int) const
{
    if (m_FrameBuffer == nullptr || image == nullptr)
        return false;
    ImageRef frame(m_VideoWidth, m_VideoHeight, m_BufferWidth * 4, GetBufferTextureFormat(), m_FrameBuffer);
    image->BlitImage(frame, kImageBlitCopy);
    return true;
}

bool BaseVideoTexture::CheckFrameForPixelRead() const
{
    if (m_FrameBuffer != nullptr)
        return true;
    LogStringMode(kNotRunningMessage, kError, GetInstanceID());
    return false;
}

ColorRGBAf BaseVideoTexture::GetPixel(int x, int y) const
{
    if (!CheckFrameForPixelRead())
        return ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
    x = WrapOrClampIndex(x, m_VideoWidth, GetWrapMode());
    y = WrapOrClampIndex(y, m_VideoHeight, GetWrapMode());
    const uint8_t* pixel = reinterpret_cast<const uint8_t*>(m_FrameBuffer + (size_t)y * m_BufferWidth + x);
    return ColorRGBAf(GetImagePixel(pixel, 1, 1, GetBufferTextureFormat(), GetWrapMode(), 0, 0));
}

bool BaseVideoTexture::GetPixels(int x, int y, int width, int height, ColorRGBAf* destination) const
{
    if (width == 0 || height == 0)
        return true;
    if (!CheckFrameForPixelRead())
        return false;
    // The reader takes packed rows: the frame without its border.
    Image frame(m_VideoWidth, m_VideoHeight, GetBufferTextureFormat());
    if (!ExtractImage(&frame))
        return false;
    return GetImagePixelBlock(frame.GetImageData(), m_VideoWidth, m_VideoHeight, GetBufferTextureFormat(), x, y, width, height, destination);
}

bool BaseVideoTexture::GetPixels32(int bytesPerPixel, void* destination, int64_t destinationBytes) const
{
    if (!CheckFrameForPixelRead())
        return false;
    const int format = FormatForBytesPerPixel(bytesPerPixel);
    if (format == 0 || destination == nullptr || destinationBytes < (int64_t)m_VideoWidth * m_VideoHeight * bytesPerPixel)
    {
        LogStringMode("Buffer is too small to get image data", kError, GetInstanceID());
        return false;
    }
    ImageRef target(m_VideoWidth, m_VideoHeight, m_VideoWidth * bytesPerPixel, format, destination);
    return ExtractImage(&target);
}

void BaseVideoTexture::UpdateAll()
{
    std::vector<BaseVideoTexture*>& textures = VideoTextures();
    for (size_t i = 0; i < textures.size(); ++i)
    {
        BaseVideoTexture* texture = textures[i];
        texture->m_UpdatedThisFrame = false;
        if (texture->IsPlaying())
            texture->UpdateVideoFrame();
    }
}

void BaseVideoTexture::PauseAll()
{
    std::vector<BaseVideoTexture*>& textures = VideoTextures();
    for (size_t i = 0; i < textures.size(); ++i)
        textures[i]->Pause();
}

void BaseVideoTexture::StopAll()
{
    std::vector<BaseVideoTexture*>& textures = VideoTextures();
    for (size_t i = 0; i < textures.size(); ++i)
        textures[i]->Stop();
}
