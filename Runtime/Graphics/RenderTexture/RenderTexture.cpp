#include "Runtime/Graphics/RenderTexture/RenderTexture.h"

#include <limits.h>

#include <algorithm>

#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/Utilities/BitUtility.h"
#include "Runtime/Utilities/LogAssert.h"

bool RenderTexture::s_Enabled = true;

namespace
{
enum
{
    kColorSurfaceCube = 1,
    kColorSurfaceMipMaps = 2,
    kColorSurfaceSRGB = 4,
    kDepthSurfaceShadowMap = 8,
};

List<ListNode<RenderTexture>>& LiveRenderTextures()
{
    static List<ListNode<RenderTexture>> s_List;
    return s_List;
}

bool IsPowerOfTwoSize(int width, int height)
{
    return width > 0 && height > 0 && IsPowerOfTwo((uint32_t)width) && IsPowerOfTwo((uint32_t)height);
}

bool HasNPOTRenderTextures()
{
    return gGraphicsCaps.npotLevel > 0;
}

bool SupportsRenderFormat(int format)
{
    return format >= 0 && format < kRTFormatCount && gGraphicsCaps.supportsRenderTextureFormat[format];
}

int DepthBytes(int depthFormat)
{
    return depthFormat == kDepthFormat16 ? 2 : depthFormat == kDepthFormat24 ? 4 : 0;
}

void LogTextureError(const char* message, const RenderTexture* texture)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kError, texture->GetInstanceID());
}

bool ActiveSize(int& outWidth, int& outHeight)
{
    RenderTexture* active = RenderTexture::GetActive();
    if (active == NULL)
        return false;
    outWidth = active->GetWidth();
    outHeight = active->GetHeight();
    return true;
}

void GrabInto(RenderTexture* texture, int x, int y, int width, int height)
{
    if (texture != NULL)
        texture->GrabPixels(x, y, width, height);
}

void TexelSign(RenderTexture* texture, bool positive)
{
    if (texture != NULL)
        texture->SetTexelSizeYSign(positive);
}

void FilterMode(RenderTexture* texture, int mode)
{
    if (texture != NULL)
        texture->SetFilterMode(mode);
}

TexEnv* GlobalProperty(RenderTexture* texture, int propertyName)
{
    return RenderTexture::SetGlobalShaderProperty(propertyName, texture);
}
} // namespace

int GetRenderTextureFormatBytes(int format)
{
    static const int kBytes[kRTFormatCount] = { 4, 4, 8, 4, 2, 2, 2, 4, 4, 8, 8 };
    return format >= 0 && format < kRTFormatCount ? kBytes[format] : 4;
}

bool IsDepthRenderTextureFormat(int format)
{
    return format == kRTFormatDepth || format == kRTFormatShadowMap;
}

bool IsSampledDepthRenderTextureFormat(int format)
{
    if (format == kRTFormatDepth)
        return gGraphicsCaps.hasNativeDepthTexture && SupportsRenderFormat(format);
    if (format == kRTFormatShadowMap)
        return gGraphicsCaps.hasNativeDepthTexture2 && SupportsRenderFormat(format);
    return false;
}

RenderTexture::RenderTexture(MemLabelId label, ObjectCreationMode mode)
    : Texture(label, mode),
      m_Width(256),
      m_Height(256),
      m_ColorFormat(kRTFormatARGB32),
      m_DepthFormat(kDepthFormat24),
      m_IsCubemap(false),
      m_MipMap(false),
      m_SRGB(false),
      m_DepthTexID(GetGfxDevice().CreateTextureID()),
      m_ListNode(this),
      m_CountedMemory(0),
      m_DepthReadable(false),
      m_DiscardOnReuse(false)
{
    m_TextureSettings.m_WrapMode = kTexWrapClamp;
}

RenderTexture::~RenderTexture()
{
    Release();
    m_ListNode.remove_from_list();
    GetGfxDevice().FreeTextureID(m_DepthTexID);
}

void RenderTexture::Reset()
{
    Super::Reset();
    m_Width = 256;
    m_Height = 256;
    m_ColorFormat = kRTFormatARGB32;
    m_DepthFormat = kDepthFormat24;
    m_IsCubemap = false;
    m_MipMap = false;
    m_SRGB = false;
}

template<class TransferFunction>
void RenderTexture::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Width, "m_Width");
    transfer.Transfer(m_Height, "m_Height");
    transfer.Transfer(m_DepthFormat, "m_DepthFormat");
    transfer.Transfer(m_ColorFormat, "m_ColorFormat");
    transfer.Transfer(m_IsCubemap, "m_IsCubemap");
    transfer.Transfer(m_MipMap, "m_MipMap");
    transfer.Transfer(m_SRGB, "m_SRGB");
    transfer.Align();
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");
}

void RenderTexture::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    m_Width = std::max(m_Width, 1);
    m_Height = std::max(m_Height, 1);
    if (IsDepthRenderTextureFormat(m_ColorFormat))
        m_MipMap = false;
    if (m_IsCubemap)
        m_Height = m_Width;
    if (!IsPowerOfTwoSize(m_Width, m_Height) || IsDepthRenderTextureFormat(m_ColorFormat))
        m_TextureSettings.m_WrapMode = kTexWrapClamp;
    JoinGlobalList();
    UpdateTexelSize();
}

void RenderTexture::JoinGlobalList()
{
    if (!m_ListNode.is_attached())
        LiveRenderTextures().push_back(m_ListNode);
}

size_t RenderTexture::GetLiveCount()
{
    return LiveRenderTextures().size();
}

int64_t RenderTexture::GetRenderTextureMemorySize() const
{
    const int64_t pixels = (int64_t)m_Width * m_Height;
    int64_t color = IsSampledDepthRenderTextureFormat(m_ColorFormat) ? 0 : GetRenderTextureFormatBytes(m_ColorFormat) * pixels;
    if (m_IsCubemap)
        color *= 6;
    if (m_MipMap && gGraphicsCaps.hasMipmappedRenderTextures)
        color += color / 3;
    return color + pixels * DepthBytes(m_DepthFormat) + 136;
}

int RenderTexture::GetRuntimeMemorySize() const
{
    return (int)std::min<int64_t>(GetRenderTextureMemorySize(), INT_MAX);
}

void RenderTexture::ApplySettings()
{
    if (IsDepthRenderTextureFormat(m_ColorFormat) || m_DepthReadable)
        m_TextureSettings.m_Aniso = 0;
    ApplySettingsToTexture(m_TexID);
    if (m_DepthReadable)
        ApplySettingsToTexture(m_DepthTexID);
    NotifyMipBiasChanged(m_TextureSettings.m_MipBias);
}

void RenderTexture::UpdateTexelSize()
{
    SetUVScale(1.0f, 1.0f);
    if (m_Width != 0 && m_Height != 0)
        SetTexelSize(1.0f / m_Width, 1.0f / m_Height);
}

bool RenderTexture::IsEnabled()
{
    return gGraphicsCaps.hasRenderToTexture && s_Enabled;
}

void RenderTexture::SetEnabled(bool enabled)
{
    if (!enabled)
    {
        SetActive(NULL);
        ReleaseAll();
    }
    s_Enabled = enabled;
}

void RenderTexture::DestroySurfaces()
{
    GfxDevice& device = GetGfxDevice();
    device.AddRenderTextureMemory(-m_CountedMemory);
    m_CountedMemory = 0;
    device.DestroyRenderSurface(m_ColorHandle);
    device.DestroyRenderSurface(m_DepthHandle);
    m_ColorHandle.Reset();
    m_DepthHandle.Reset();
    m_DepthReadable = false;
}

bool RenderTexture::Create()
{
    if (!IsEnabled())
        return false;
    if (IsCreated())
        DestroySurfaces();

    if (m_Width < 1 || m_Height < 1)
    {
        LogTextureError("RenderTexture.Create failed: width & height must be larger than 0", this);
        return false;
    }
    const bool powerOfTwo = IsPowerOfTwoSize(m_Width, m_Height);
    if (m_IsCubemap && (!powerOfTwo || m_Width != m_Height))
    {
        LogTextureError("RenderTexture.Create failed: cube maps must be power of two and width must match height", this);
        return false;
    }
    GfxDevice& device = GetGfxDevice();
    if (!device.IsRenderTextureSizeSupported(m_Width, m_Height))
    {
        if (!powerOfTwo)
        {
            LogTextureError("RenderTexture.Create failed: requested size is too large.", this);
            return false;
        }
        if (gGraphicsCaps.maxRenderTextureSize <= 3)
        {
            LogTextureError("RenderTexture.Create failed: maxRenderTextureSize is too small", this);
            return false;
        }
        // Halving stops at 4: a device refusing even that fails instead of looping.
        int width = m_Width, height = m_Height;
        while (!device.IsRenderTextureSizeSupported(width, height))
        {
            if (width <= 4 && height <= 4)
            {
                LogTextureError("RenderTexture.Create failed: requested size is too large.", this);
                return false;
            }
            width = std::max(width / 2, 4);
            height = std::max(height / 2, 4);
        }
        m_Width = width;
        m_Height = height;
    }
    if (!SupportsRenderFormat(m_ColorFormat))
    {
        LogTextureError("RenderTexture.Create failed: format unsupported.", this);
        return false;
    }
    if (!powerOfTwo && !HasNPOTRenderTextures())
    {
        LogTextureError("RenderTexture.Create failed: non-power-of-two sizes not supported.", this);
        return false;
    }
    if (m_IsCubemap && (!gGraphicsCaps.hasRenderToCubemap || !gGraphicsCaps.hasCubeMaps || IsDepthRenderTextureFormat(m_ColorFormat)))
    {
        LogTextureError("RenderTexture.Create failed: cubemap not supported.", this);
        return false;
    }

    TextureID colorID, depthID;
    m_DepthReadable = false;
    if (IsSampledDepthRenderTextureFormat(m_ColorFormat))
        depthID = m_TexID;
    else
    {
        colorID = m_TexID;
        if (!m_IsCubemap && m_DepthFormat != kDepthFormatNone && gGraphicsCaps.hasNativeDepthTexture)
        {
            depthID = m_DepthTexID;
            m_DepthReadable = true;
        }
    }
    uint32_t colorFlags = 0;
    if (m_IsCubemap)
        colorFlags |= kColorSurfaceCube;
    if (m_MipMap && powerOfTwo && gGraphicsCaps.hasMipmappedRenderTextures)
        colorFlags |= kColorSurfaceMipMaps;
    if (m_SRGB)
        colorFlags |= kColorSurfaceSRGB;
    m_ColorHandle = device.CreateRenderColorSurface(colorID, m_Width, m_Height, m_ColorFormat, colorFlags);
    m_DepthHandle = device.CreateRenderDepthSurface(depthID, m_Width, m_Height, m_DepthFormat,
                                                    m_ColorFormat == kRTFormatShadowMap ? kDepthSurfaceShadowMap : 0);
    if (!IsCreated())
    {
        m_DepthReadable = false;
        LogTextureError("RenderTexture.Create failed", this);
        return false;
    }
    m_CountedMemory = GetRenderTextureMemorySize();
    device.AddRenderTextureMemory(m_CountedMemory);
    JoinGlobalList();
    SetStoredColorSpaceNoApply(m_SRGB ? 1 : 0);
    ApplySettings();
    UpdateTexelSize();
    return true;
}

void RenderTexture::Release()
{
    GfxDevice& device = GetGfxDevice();
    if (device.GetActiveRenderTexture() == this)
    {
        LogTextureError("Releasing render texture that is set to be RenderTexture.active!", this);
        device.SetActiveRenderTexture(NULL);
    }
    if (IsCreated())
        DestroySurfaces();
}

void RenderTexture::ReleaseAll()
{
    SetActive(NULL);
    List<ListNode<RenderTexture>>& list = LiveRenderTextures();
    for (List<ListNode<RenderTexture>>::iterator it = list.begin(); it != list.end(); ++it)
        (*it)->Release();
}

RenderTexture* RenderTexture::GetActive()
{
    return GetGfxDevice().GetActiveRenderTexture();
}

bool RenderTexture::SetActive(RenderTexture* texture, int mipLevelOrFace, uint32_t flags)
{
    if (texture != NULL && IsEnabled())
    {
        if (!texture->IsCreated())
            texture->Create();
        if (texture->IsCreated())
            return SetActiveBuffers(1, &texture->m_ColorHandle, texture->m_DepthHandle, texture, texture->m_Width, texture->m_Height,
                                    mipLevelOrFace, flags);
    }
    RenderSurfaceHandle screen;
    return SetActiveBuffers(1, &screen, RenderSurfaceHandle(), NULL, 0, 0, mipLevelOrFace, flags);
}

bool RenderTexture::SetActiveBuffers(int count, RenderSurfaceHandle* colorHandles, RenderSurfaceHandle depthHandle,
                                     RenderTexture* texture, int width, int height, int mipLevelOrFace, uint32_t flags)
{
    FlushDeferredDraws();
    if (!IsEnabled())
    {
        for (int i = 0; i < count; ++i)
            colorHandles[i].Reset();
        depthHandle.Reset();
        texture = NULL;
    }
    GfxDevice& device = GetGfxDevice();
    const RenderSurfaceHandle previousColor = device.GetActiveRenderColorSurface(0);
    const RenderSurfaceHandle previousDepth = device.GetActiveRenderDepthSurface();
    device.SetRenderTargets(count, colorHandles, depthHandle, mipLevelOrFace);
    const RenderSurfaceHandle color = count > 0 ? colorHandles[0] : RenderSurfaceHandle();
    if (color == previousColor && depthHandle == previousDepth && color.IsValid())
        return false;

    device.SetActiveRenderTexture(texture);
    const bool renderTarget = color.IsValid() || depthHandle.IsValid();
    if (!(flags & kFlagDontSetViewport))
    {
        if (renderTarget)
            device.SetViewport(0, 0, width, height);
        else
        {
            const ShaderRuntimeHooks& hooks = GetShaderRuntimeHooks();
            Camera* camera = hooks.getCurrentCamera != NULL ? hooks.getCurrentCamera() : NULL;
            if (camera != NULL && hooks.getScreenViewportRect != NULL)
            {
                const RectInt rect = RoundRectToPixels(hooks.getScreenViewportRect(camera));
                device.SetViewport(rect.x, rect.y, rect.width, rect.height);
            }
        }
    }
    // GL-style devices sample render textures the way they were drawn: nothing is inverted.
    device.SetInvertProjectionMatrix(renderTarget && !device.UsesOpenGLTextureCoords());
    return true;
}

bool RenderTexture::RefuseWhenCreated(const char* message)
{
    if (!IsCreated())
        return false;
    LogTextureError(message, this);
    return true;
}

void RenderTexture::SetWidth(int width)
{
    if (RefuseWhenCreated("Resizing of render texture that is loaded not supported!"))
        return;
    m_Width = width;
    UpdateTexelSize();
}

void RenderTexture::SetHeight(int height)
{
    if (RefuseWhenCreated("Resizing of render texture that is loaded not supported!"))
        return;
    m_Height = height;
    UpdateTexelSize();
}

void RenderTexture::SetColorFormat(int format)
{
    if (RefuseWhenCreated("Changing format of render texture that is loaded not supported!"))
        return;
    if (format == kRTFormatDefault)
        format = GetGfxDevice().GetDefaultRTFormat();
    m_ColorFormat = format;
    if (IsDepthRenderTextureFormat(format))
        m_TextureSettings.m_Aniso = 0;
}

void RenderTexture::SetDepthFormat(int depthFormat)
{
    if (RefuseWhenCreated("Setting depth of render texture that is loaded not supported!"))
        return;
    m_DepthFormat = depthFormat;
}

void RenderTexture::SetSRGBReadWrite(bool sRGB)
{
    if (RefuseWhenCreated("Changing srgb mode of render texture that is loaded not supported!"))
        return;
    m_SRGB = sRGB && GetActiveColorSpace() == kLinearColorSpace && m_ColorFormat != GetGfxDevice().GetDefaultHDRRTFormat();
}

void RenderTexture::SetMipMap(bool mipMap)
{
    if (!gGraphicsCaps.hasMipmappedRenderTextures)
        mipMap = false;
    if (mipMap == m_MipMap)
        return;
    if (RefuseWhenCreated("Setting mipmap mode of render texture that is loaded not supported!"))
        return;
    m_MipMap = mipMap;
}

void RenderTexture::SetCubemap(bool cubemap)
{
    if (RefuseWhenCreated("Setting cubemap mode of render texture that is loaded not supported!"))
        return;
    m_IsCubemap = cubemap;
}

void RenderTexture::GrabPixels(int x, int y, int width, int height)
{
    FlushDeferredDraws();
    if (!m_ColorHandle.IsValid())
    {
        if (m_DepthHandle.IsValid() || !Create() || !m_ColorHandle.IsValid())
            return;
    }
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
    width = std::min(width, m_Width);
    height = std::min(height, m_Height);
    GfxDevice& device = GetGfxDevice();
    device.GrabIntoRenderTexture(m_ColorHandle, m_DepthHandle, x, y, width, height);
    device.GetFrameStats().AddRenderTargetChange();
}

void RenderTexture::DiscardContents()
{
    if (!IsCreated())
        return;
    GfxDevice& device = GetGfxDevice();
    device.DiscardContents(m_ColorHandle);
    device.DiscardContents(m_DepthHandle);
}

void RenderTexture::SetSRGBWriteForTarget(const RenderTexture* texture)
{
    const bool linear = GetActiveColorSpace() == kLinearColorSpace;
    GetGfxDevice().SetSRGBWrite(linear && (texture == NULL || texture->GetSRGBReadWrite()));
}

TexEnv* RenderTexture::SetGlobalShaderProperty(int propertyName, RenderTexture* texture)
{
    Lumaform::PropertySheet* sheet = GetGlobalPropertySheet();
    if (sheet == NULL)
        return NULL;
    FastPropertyName name;
    name.index = propertyName;
    TexEnv* env = sheet->SetTexture(name, texture);
    if (env != NULL)
        env->ResetMatrix();
    return env;
}

void RenderTexture::InitializeClass()
{
    GfxReloadHooks reload = GetGfxReloadHooks();
    reload.releaseRenderTextures = &RenderTexture::ReleaseAll;
    SetGfxReloadHooks(reload);

    ShaderRuntimeHooks& shaders = GetShaderRuntimeHooks();
    shaders.areRenderTexturesEnabled = &RenderTexture::IsEnabled;
    shaders.getActiveRenderTextureSize = &ActiveSize;
    shaders.grabPixels = &GrabInto;
    shaders.setTexelSizeYSign = &TexelSign;
    shaders.setFilterMode = &FilterMode;
    shaders.setGlobalProperty = &GlobalProperty;
    InstallRenderBufferManagerHooks();
}

IMPLEMENT_CLASS_HAS_INIT(RenderTexture)
IMPLEMENT_OBJECT_SERIALIZE(RenderTexture)
