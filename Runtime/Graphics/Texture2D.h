#pragma once

#include <stdint.h>
#include <string.h>

#include <vector>

#include "Runtime/Graphics/Texture.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Math/Color.h"

struct ColorRGBA32;
struct ColorRGBAf;

// A texture whose pixels live in the engine: one or more images (faces, slices) of one size and
// format, each with an optional full mip chain.
class Texture2D : public Texture
{
    REGISTER_DERIVED_CLASS(Texture2D, Texture)
    DECLARE_OBJECT_SERIALIZE(Texture2D)

public:
    enum
    {
        kMipMapFlag = 1 << 0,
        kKeepOldStorageFlag = 1 << 2,
    };

    Texture2D(MemLabelId label, ObjectCreationMode mode);
    ~Texture2D() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void ThreadAwake() override;
    void Reset() override;
    int GetRuntimeMemorySize() const override { return 136; }

    int GetDimension() const override { return m_TextureDimension; }
    bool ExtractImage(ImageRef* image, int imageIndex = 0) const override;
    TextureID GetUnscaledTextureID() const override { return m_UnscaledTextureUploaded ? m_UnscaledTexID : m_TexID; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    int GetGLWidth() const override { return m_GLWidth; }
    int GetGLHeight() const override { return m_GLHeight; }
    bool HasMipMap() const override { return m_MipMap; }
    void ApplySettings() override;
    void ReloadToGfxDevice() override;

    // In the order of the class's own virtual operations.
    virtual void UploadTexture(bool recreate);
    // Flags: kMipMapFlag, kKeepOldStorageFlag. False (with the old storage kept) on bad input.
    virtual bool InitTexture(int width, int height, int format, int flags = kMipMapFlag, int imageCount = 1);
    virtual void UpdateImageDataWithMips();
    virtual void UpdateImageData();

    // New, uninitialised storage of one image at the size; false (logged) for a texture that is
    // not readable or a compressed format.
    bool Resize(int width, int height, int format, bool mipMap);
    bool ResizeKeepFormat(int width, int height) { return Resize(width, height, m_TextureFormat, HasMipMap()); }

    // An image of one level; false for compressed formats or without image data.
    bool GetImageReference(ImageRef* image, int imageIndex = 0, int mipLevel = 0) const;
    // Copies the best-matching level into the destination, scaled bilinearly or padded.
    bool ExtractImageInternal(ImageRef* image, bool bilinear, int imageIndex) const;
    static int GetMipLevelForSize(int width, int height, int targetWidth, int targetHeight);

    uint8_t* GetRawImageData(int imageIndex = 0) { return m_ImageData != nullptr ? m_ImageData + (size_t)imageIndex * m_CompleteImageSize : nullptr; }
    const uint8_t* GetRawImageData(int imageIndex = 0) const { return m_ImageData != nullptr ? m_ImageData + (size_t)imageIndex * m_CompleteImageSize : nullptr; }
    int GetTextureFormat() const { return m_TextureFormat; }
    int GetCompleteImageSize() const { return m_CompleteImageSize; }
    int GetImageCount() const { return m_ImageCount; }
    // The levels each image holds.
    int CountDataMipmaps() const;
    bool IsReadable() const { return m_IsReadable; }
    // Whether every texel of the last upload's first level has alpha 1 (formats without alpha too).
    bool IsOpaque() const { return m_Opaque; }
    // Whether every texel of every level of the last upload has one colour, and which; a picture of
    // it needs no sampling.
    bool GetOneColor(ColorRGBA32& color) const
    {
        color = m_Color;
        return m_OneColor;
    }
    // Whether every texel of columns x0..x1 - 1 and rows y0..y1 - 1 (from the bottom) of the last
    // upload's first level has alpha 0; known for textures of up to kClearMapTexels texels with an
    // alpha channel, false for others.
    bool IsClearIn(int x0, int y0, int x1, int y1) const;
    // The largest rectangle of texels of one colour of an opaque texture's first level (columns
    // box[0]..box[2] - 1, rows box[1]..box[3] - 1 from the bottom), when it holds at least
    // kPlainBoxSmallest texels; known for opaque textures of up to 2^18 texels.
    bool GetPlainBox(int box[4], ColorRGBA32& color) const
    {
        memcpy(box, m_PlainBox, sizeof(m_PlainBox));
        color = m_PlainColor;
        return m_HasPlainBox;
    }
    enum { kPlainBoxSmallest = 4096 };
    enum { kClearMapTexels = 4096 };
    void SetIsReadable(bool readable) { m_IsReadable = readable; }
    bool IsUploaded() const { return m_TextureUploaded; }
    bool HasUnscaledTexture() const { return m_UnscaledTextureUploaded; }
    TextureID GetUnscaledTextureIDField() const { return m_UnscaledTexID; }
    bool IsPowerOfTwoSized() const { return m_IsPowerOfTwo; }
    // The data is dropped at a script's request and never reloaded.
    void SetIsUnreloadable(bool value) { m_IsUnreloadable = value; }

    // The loading thread's queued textures, uploaded on the main thread.
    static void IntegrateLoadedTextures();

    // Script pixel operations; each reader and writer first checks that image data is present.
    bool CheckReadable() const;
    // (1, 1, 1, 1) on any failure.
    ColorRGBAf GetPixel(int image, int x, int y) const;
    ColorRGBAf GetPixelBilinear(int image, float u, float v) const;
    void SetPixel(int image, int x, int y, const ColorRGBAf& color);
    bool GetPixels(int x, int y, int width, int height, int mip, ColorRGBAf* destination, int image = 0) const;
    bool SetPixels(int x, int y, int width, int height, const ColorRGBAf* colors, int colorCount, int mip, int image = 0);
    // The level's width x height colours; compressed levels decode (zeros where no decoder exists).
    bool GetPixels32(int mip, ColorRGBA32* destination) const;
    bool SetPixels32(int mip, const ColorRGBA32* colors, int colorCount);
    void Apply(bool updateMipmaps, bool makeNoLongerReadable);
    void RebuildMipMaps();
    // Copies a rectangle of the screen (or the active render texture) to (destX, destY).
    void ReadPixels(int image, int x, int y, int width, int height, int destX, int destY, bool flip, bool recalculateMipMaps);
    // Compresses nothing.
    void Compress(bool highQuality);
    bool HasDataLevel(int mip) const;
    // The level's width and height.
    int GetMipWidth(int mip) const;
    int GetMipHeight(int mip) const;

protected:
    void DeleteGfxTextures();
    void FreeImageData();
    // The device holds one texture of the image's own size: the padded copy goes.
    void DropUnscaledTexture();
    // After a read: the image data of a texture that will not be read back and holds one colour
    // shrinks to one texel, which is all its upload needs.
    void KeepOneTexelOfOneColor();
    // The mip count of an upload of the device size.
    int CountUploadMipmaps() const;

    uint8_t* m_ImageData;
    int m_Width;
    int m_Height;
    int m_TextureFormat;
    int m_CompleteImageSize;
    TextureID m_UnscaledTexID;
    int m_ImageCount;
    int m_TextureDimension;
    int m_GLWidth;
    int m_GLHeight;
    bool m_MipMap;
    bool m_IsPowerOfTwo;
    bool m_TextureUploaded;
    bool m_UnscaledTextureUploaded;
    // The device texture is one texel of the texture's one colour.
    bool m_DeviceHoldsOneTexel;
    // The image data read from a file is one texel standing for a whole image of its colour.
    bool m_ImageDataIsOneTexel;
    bool m_IsReadable;
    bool m_ReadAllowed;
    bool m_IsUnreloadable;
    bool m_Opaque;
    bool m_OneColor;
    ColorRGBA32 m_Color;
    bool m_HasPlainBox = false;
    int m_PlainBox[4] = { 0, 0, 0, 0 };
    ColorRGBA32 m_PlainColor;
    // Counts of texels with alpha above 0 below and left of each corner, (width + 1) x (height + 1).
    std::vector<uint16_t> m_ClearMap;

private:
    // Why the last read dropped the image data; reported once, by the checks after load or at Awake.
    std::string m_ImageDataRefusal;

    // Allocates the storage of a whole chain set; null on overflow.
    uint8_t* AllocateImageData(int format, int64_t totalSize);
    void UploadNonPowerOfTwo(bool recreate);
    uint32_t UploadFlags(bool recreate, bool exists) const;
};

int RegisterClass_Texture2D();

// What ReadPixels asks of the layers above: whether the player loop is outside its rendering
// part, and the window rectangle's origin. Null members answer false and (0, 0).
struct ReadPixelsHooks
{
    bool (*outsideDrawingFrame)();
    void (*getWindowOrigin)(float* x, float* y);
};
ReadPixelsHooks& GetReadPixelsHooks();
// Whether scripts may read the screen: true until a downloaded texture fails its cross-domain check.
bool IsScreenReadAllowed();
void SetScreenReadAllowed(bool allowed);

// A new texture made from code: registered, reset and awakened, without pixels.
Texture2D* CreateTexture2DObject();
