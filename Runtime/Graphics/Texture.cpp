#include "Runtime/Graphics/Texture.h"

#include <vector>

#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"

namespace
{
int s_AnisotropicMode = kAnisotropicEnable;
int s_MasterTextureLimit = 0;

template<class Function>
void ForEachLiveTexture(Function function)
{
    std::vector<Object*> textures;
    Object::FindObjectsOfType(Texture::GetClassIDStatic(), &textures, false);
    for (Object* object : textures)
        function(*static_cast<Texture*>(object));
}
} // namespace

Texture::Texture(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode),
      m_TexID(GetGfxDevice().CreateTextureID()),
      m_LightmapFormat(0),
      m_ColorSpace(0),
      m_UVScaleX(1.0f),
      m_UVScaleY(1.0f),
      m_TexelSizeX(1.0f),
      m_TexelSizeY(1.0f)
{
}

Texture::~Texture()
{
    GetGfxDevice().FreeTextureID(m_TexID);
    GetTexEnvs().clear();
}

void Texture::Reset()
{
    Super::Reset();
    m_LightmapFormat = 0;
    m_ColorSpace = 0;
}

void Texture::CheckConsistency()
{
    Super::CheckConsistency();
    const int filterMode = m_TextureSettings.m_FilterMode, wrapMode = m_TextureSettings.m_WrapMode;
    m_TextureSettings.CheckConsistency();
    if (m_TextureSettings.m_FilterMode != filterMode)
        ReportOutOfRangeField(*this, "m_TextureSettings.m_FilterMode", filterMode, m_TextureSettings.m_FilterMode, __FILE__, __LINE__);
    if (m_TextureSettings.m_WrapMode != wrapMode)
        ReportOutOfRangeField(*this, "m_TextureSettings.m_WrapMode", wrapMode, m_TextureSettings.m_WrapMode, __FILE__, __LINE__);
}

void Texture::ApplySettingsToTexture(TextureID texture)
{
    m_TextureSettings.Apply(texture, GetDimension(), HasMipMap());
}

void Texture::ApplySettings()
{
    ApplySettingsToTexture(m_TexID);
    NotifyMipBiasChanged(m_TextureSettings.m_MipBias);
}

void Texture::SetFilterMode(int mode)
{
    if (m_TextureSettings.m_FilterMode == mode)
        return;
    m_TextureSettings.m_FilterMode = mode;
    ApplySettings();
}

void Texture::SetAnisoLevel(int level)
{
    if (m_TextureSettings.m_Aniso == level)
        return;
    m_TextureSettings.m_Aniso = level;
    ApplySettings();
}

void Texture::SetMipMapBias(float bias)
{
    if (m_TextureSettings.m_MipBias == bias)
        return;
    m_TextureSettings.m_MipBias = bias;
    ApplySettings();
}

void Texture::SetWrapMode(int mode)
{
    if (m_TextureSettings.m_WrapMode == mode)
        return;
    m_TextureSettings.m_WrapMode = mode;
    ApplySettings();
}

void Texture::SetStoredColorSpace(int space)
{
    m_ColorSpace = space;
    ApplySettings();
}

void Texture::SetTexelSizeYSign(bool positive)
{
    if (GetGfxDevice().UsesOpenGLTextureCoords())
        return;
    const float size = m_TexelSizeY < 0.0f ? -m_TexelSizeY : m_TexelSizeY;
    m_TexelSizeY = positive ? size : -size;
}

void Texture::SetUVScale(float x, float y)
{
    m_UVScaleX = x;
    m_UVScaleY = y;
    NotifyUVScaleChanged(x, y);
}

void Texture::SetAnisotropicFilteringMode(int mode)
{
    if (mode == s_AnisotropicMode)
        return;
    s_AnisotropicMode = mode;
    if (mode == kAnisotropicDisable)
        SetAnisoLimits(1, 1);
    else if (mode == kAnisotropicForceEnable)
        SetAnisoLimits(9, 16);
    else
        SetAnisoLimits(1, 16);
    ForEachLiveTexture([](Texture& texture) { texture.ApplySettings(); });
}

int Texture::GetAnisotropicFilteringMode()
{
    return s_AnisotropicMode;
}

void Texture::SetMasterTextureLimit(int limit, bool reload)
{
    if (limit == s_MasterTextureLimit)
        return;
    s_MasterTextureLimit = limit;
    if (reload)
        ReloadAll();
}

int Texture::GetMasterTextureLimit()
{
    return s_MasterTextureLimit;
}

void Texture::ReloadAll()
{
    ForEachLiveTexture([](Texture& texture) { texture.ReloadToGfxDevice(); });
}

void Texture::InitializeClass()
{
    SetDefaultTextureIDLookup(&GetBuiltinDefaultTextureID);
    GfxReloadHooks hooks = GetGfxReloadHooks();
    hooks.reloadTextures = &Texture::ReloadAll;
    SetGfxReloadHooks(hooks);
}

IMPLEMENT_CLASS_HAS_INIT(Texture)
