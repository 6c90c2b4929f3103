#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Utilities/LinkedList.h"

class TexEnv;

// A texture the device renders into: a colour and a depth surface made on the device on demand,
// optionally a cube map, mip-mapped or holding sRGB data.
class RenderTexture : public Texture
{
    REGISTER_DERIVED_CLASS(RenderTexture, Texture)
    DECLARE_OBJECT_SERIALIZE(RenderTexture)

public:
    // Bits of SetActive's flags.
    enum { kFlagDontSetViewport = 1 };

    RenderTexture(MemLabelId label, ObjectCreationMode mode);
    ~RenderTexture() override;

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    // Clamped to the int range; GetRenderTextureMemorySize is the exact count.
    int GetRuntimeMemorySize() const override;
    int64_t GetRenderTextureMemorySize() const;

    int GetDimension() const override { return m_IsCubemap ? kTexDimCUBE : kTexDim2D; }
    bool ExtractImage(ImageRef*, int = 0) const override { return false; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool HasMipMap() const override { return m_MipMap; }
    void ApplySettings() override;
    // Surfaces are made again when the texture is next made active.
    void ReloadToGfxDevice() override {}

    // The device renders into textures and scripts have not turned render textures off.
    static bool IsEnabled();
    // Turning them off makes the screen the target and releases every render texture.
    static void SetEnabled(bool enabled);

    bool Create();
    void Release();
    // The screen as target, then every live render texture drops its surfaces.
    static void ReleaseAll();
    bool IsCreated() const { return m_ColorHandle.IsValid() || m_DepthHandle.IsValid(); }

    // Null, or a texture whose surfaces cannot be made, selects the screen.
    static bool SetActive(RenderTexture* texture, int mipLevelOrFace = 0, uint32_t flags = 0);
    // False when the same surfaces were already bound (viewport and projection left alone).
    static bool SetActiveBuffers(int count, RenderSurfaceHandle* colorHandles, RenderSurfaceHandle depthHandle,
                                 RenderTexture* texture, int width, int height, int mipLevelOrFace, uint32_t flags);
    static RenderTexture* GetActive();

    // Each refuses with a logged error once the surfaces exist.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetColorFormat(int format);
    void SetDepthFormat(int depthFormat);
    void SetSRGBReadWrite(bool sRGB);
    void SetMipMap(bool mipMap);
    void SetCubemap(bool cubemap);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetColorFormat() const { return m_ColorFormat; }
    int GetDepthFormat() const { return m_DepthFormat; }
    bool GetSRGBReadWrite() const { return m_SRGB; }
    bool IsCubemap() const { return m_IsCubemap; }
    bool IsDepthReadable() const { return m_DepthReadable; }
    bool GetDiscardOnReuse() const { return m_DiscardOnReuse; }
    void SetDiscardOnReuse(bool discard) { m_DiscardOnReuse = discard; }
    TextureID GetDepthTextureID() const { return m_DepthTexID; }
    RenderSurfaceHandle& GetColorSurfaceHandle() { return m_ColorHandle; }
    RenderSurfaceHandle& GetDepthSurfaceHandle() { return m_DepthHandle; }

    // Copies a region of the current target into the colour surface.
    void GrabPixels(int x, int y, int width, int height);
    void DiscardContents();
    void UpdateTexelSize();

    // sRGB writes on in linear colour space for the screen or an sRGB render texture.
    static void SetSRGBWriteForTarget(const RenderTexture* texture);
    // The texture under that global shader texture property, its environment's matrix reset.
    static TexEnv* SetGlobalShaderProperty(int propertyName, RenderTexture* texture);
    // The number of live render textures.
    static size_t GetLiveCount();

    // The factory, the device's render-texture release and the shaders' render-texture hooks.
    static void InitializeClass();
    static void CleanupClass() {}

private:
    bool RefuseWhenCreated(const char* message);
    void DestroySurfaces();
    void JoinGlobalList();

    int m_Width;
    int m_Height;
    int m_ColorFormat;
    int m_DepthFormat;
    bool m_IsCubemap;
    bool m_MipMap;
    bool m_SRGB;
    TextureID m_DepthTexID;
    RenderSurfaceHandle m_ColorHandle;
    RenderSurfaceHandle m_DepthHandle;
    ListNode<RenderTexture> m_ListNode;
    // What Create added to the device's total, taken off again by the same amount.
    int64_t m_CountedMemory;
    bool m_DepthReadable;
    bool m_DiscardOnReuse;

    static bool s_Enabled;
};

// Bytes per pixel of a render-texture format as memory statistics count them.
int GetRenderTextureFormatBytes(int format);
// Formats 1 and 3.
bool IsDepthRenderTextureFormat(int format);
// A depth format the device can sample as a texture.
bool IsSampledDepthRenderTextureFormat(int format);

int RegisterClass_RenderTexture();
