/*
 * Records what textures send to the graphics device, so that tests can check uploads, sampler
 * settings and deletions without a GPU. The upload and parameter overrides append to plain
 * vectors, and the lookups search those vectors by texture id. A scoped holder installs such a
 * device as the global one, so it has to exist before textures are created and outlive their last
 * device call. The remaining helpers register the texture classes and read single pixels out of
 * recorded bytes.
 */
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Graphics/ImageLogCapture.h"

// A null device that keeps what the textures send it.
class RecordingTextureDevice : public NullGfxDevice
{
public:
    struct Upload
    {
        unsigned int texture;
        int dimension;
        std::vector<uint8_t> data;
        int width, height, depth, format, mipCount;
        uint32_t flags;
        int skipMipLevels;
        // Bytes of one cube face, or of one depth slice for a 3D upload; 0 for a 2D upload.
        int faceDataSize;
    };
    struct Params
    {
        unsigned int texture;
        int dimension, filter, wrap, aniso;
        bool hasMipMap;
    };

    RecordingTextureDevice() : NullGfxDevice(kGfxRendererOpenGLES20) {}

    void UploadTexture2D(TextureID texture, TextureDimension dimension, const uint8_t* data, int size, int width, int height, int format,
                         int mipCount, uint32_t flags, int skipMipLevels) override
    {
        uploads.push_back(Upload{ texture.m_ID, dimension, std::vector<uint8_t>(data, data + size), width, height, 1, format, mipCount,
                                  flags, skipMipLevels, 0 });
    }
    void UploadTextureCube(TextureID texture, const uint8_t* data, int faceDataSize, int size, int format, int mipCount) override
    {
        // The size passed in covers one face, so six times as much is copied. The copy lets a test
        // look at the bytes after the caller has released its buffer.
        uploads.push_back(Upload{ texture.m_ID, kTexDimCUBE, std::vector<uint8_t>(data, data + faceDataSize * 6), size, size, 6, format,
                                  mipCount, 0, 0, faceDataSize });
    }
    void UploadTexture3D(TextureID texture, const uint8_t* data, int size, int width, int height, int depth, int format, int mipCount,
                         uint32_t flags) override
    {
        // Here size is the bytes of one slice. The cast makes the product a size_t, so it cannot
        // overflow an int.
        uploads.push_back(Upload{ texture.m_ID, kTexDim3D, std::vector<uint8_t>(data, data + (size_t)size * depth), width, height, depth,
                                  format, mipCount, flags, 0, size });
    }
    void SetTextureParams(TextureID texture, TextureDimension dimension, int filter, int wrap, int aniso, bool hasMipMap) override
    {
        params.push_back(Params{ texture.m_ID, dimension, filter, wrap, aniso, hasMipMap });
    }
    void DeleteTexture(TextureID texture) override { deleted.push_back(texture.m_ID); }

    // Searches from the newest entry back. The pointer refers into the vector, so a further upload
    // or Forget invalidates it.
    const Upload* LastUploadOf(TextureID texture) const
    {
        for (size_t i = uploads.size(); i-- > 0;)
            if (uploads[i].texture == texture.m_ID)
                return &uploads[i];
        return nullptr;
    }
    const Params* LastParamsOf(TextureID texture) const
    {
        for (size_t i = params.size(); i-- > 0;)
            if (params[i].texture == texture.m_ID)
                return &params[i];
        return nullptr;
    }
    void Forget()
    {
        uploads.clear();
        params.clear();
        deleted.clear();
    }

    std::vector<Upload> uploads;
    std::vector<Params> params;
    std::vector<unsigned int> deleted;
};

// A recording device as the global device for the object's lifetime.
class ScopedRecordingDevice
{
public:
    ScopedRecordingDevice() { SetGfxDevice(&device); }
    // The body runs before the device member is destroyed, so the global pointer never refers to a
    // dead device. It is set to null, not to whatever device was installed before.
    ~ScopedRecordingDevice() { SetGfxDevice(nullptr); }
    ScopedRecordingDevice(const ScopedRecordingDevice&) = delete;
    ScopedRecordingDevice& operator=(const ScopedRecordingDevice&) = delete;
    RecordingTextureDevice device;
};

inline void RegisterTextureTestClasses()
{
    RegisterClass_Texture();
    RegisterClass_Texture2D();
    RegisterClass_Cubemap();
    RegisterClass_Texture3D();
}

inline void InitializeTextureTestClasses()
{
    InitializeTestClassRegistry(&RegisterTextureTestClasses);
}

// RGBA32 pixel of a level's bytes, rows bottom-up.
inline std::vector<int> PixelAt(const std::vector<uint8_t>& data, int width, int x, int y, int bytesPerPixel = 4, size_t offset = 0)
{
    std::vector<int> pixel;
    // Example: width 4, x 1, y 2 and 4 bytes per pixel start at byte (2 * 4 + 1) * 4 = 36 past the
    // offset. Indices are not range-checked.
    for (int c = 0; c < bytesPerPixel; c++)
        pixel.push_back(data[offset + ((size_t)y * width + x) * bytesPerPixel + c]);
    return pixel;
}
