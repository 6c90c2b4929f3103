#pragma once

#include <stdint.h>

#include "Runtime/Graphics/Texture.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"

struct ColorRGBAf;

// The shared integer BT.601 (studio range) YUV-to-RGB tables of the video textures.
struct VideoYUVTables
{
    int32_t luma[256];
    int32_t redFromV[256];
    int32_t greenFromV[256];
    int32_t greenFromU[256];
    int32_t blueFromU[256];
    // Indices -384 .. 639, stored from 0.
    uint8_t clamp[1024];

    uint8_t Clamp(int value) const { return clamp[value + 384]; }
};
// Built by the first video texture's construction; null before.
const VideoYUVTables* GetVideoYUVTables();

// A texture whose pixels a video source replaces every frame: a 32-bit frame buffer with a
// one-pixel border, shown by a power-of-two device texture whose UV scale hides the rest.
// It has no class ID of its own; subclasses register.
class BaseVideoTexture : public Texture
{
public:
    typedef Texture Super;

    BaseVideoTexture(MemLabelId label, ObjectCreationMode mode);
    ~BaseVideoTexture() override;

    int GetRuntimeMemorySize() const override { return m_TextureWidth * m_TextureHeight * 4; }
    int GetDimension() const override { return kTexDim2D; }
    bool ExtractImage(ImageRef* image, int imageIndex = 0) const override;
    int GetDataWidth() const override { return m_VideoWidth; }
    int GetDataHeight() const override { return m_VideoHeight; }
    int GetGLWidth() const override { return m_TextureWidth; }
    int GetGLHeight() const override { return m_TextureHeight; }
    bool HasMipMap() const override { return false; }
    void ReloadToGfxDevice() override {}

    // In the order of the class's own virtual operations.
    virtual void UpdateVideoFrame() = 0;
    virtual void Play() { m_IsPlaying = true; }
    virtual void Pause() { m_IsPlaying = false; }
    virtual void Stop() { m_IsPlaying = false; }
    virtual bool IsPlaying() const { return m_IsPlaying; }
    virtual int GetBufferTextureFormat() const;

    // Sets up the buffer and the device texture for a video of this size (any earlier buffer is freed).
    void InitVideoMemory(int width, int height);
    // Repeats the picture's last row and column into the border and uploads the buffer.
    void UploadFrame();
    void ReleaseVideoMemory();

    // Script pixel reads of the current frame; without a frame buffer they log and read nothing.
    ColorRGBAf GetPixel(int x, int y) const;
    bool GetPixels(int x, int y, int width, int height, ColorRGBAf* destination) const;
    // Converts the frame into 4 (RGBA32), 3 (RGB24) or 1 (Alpha8) bytes per pixel.
    bool GetPixels32(int bytesPerPixel, void* destination, int64_t destinationBytes) const;

    uint32_t* GetFrameBuffer() const { return m_FrameBuffer; }
    int GetBufferWidth() const { return m_BufferWidth; }
    int GetBufferHeight() const { return m_BufferHeight; }
    bool DidUpdateThisFrame() const { return m_UpdatedThisFrame; }
    void SetUpdatedThisFrame(bool updated) { m_UpdatedThisFrame = updated; }

    static void UpdateAll();
    static void PauseAll();
    static void StopAll();

protected:
    int m_VideoWidth, m_VideoHeight;
    int m_TextureWidth, m_TextureHeight;
    int m_BufferWidth, m_BufferHeight;
    uint32_t* m_FrameBuffer;
    bool m_IsPlaying;
    bool m_UpdatedThisFrame;

private:
    bool CheckFrameForPixelRead() const;

    // The allocation, one row before the frame buffer.
    uint32_t* m_Allocation;
};
