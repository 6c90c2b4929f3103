#pragma once

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Graphics/TextureSettings.h"
#include "Runtime/Shaders/ShaderTexture.h"

class ImageRef;

enum AnisotropicFiltering
{
    kAnisotropicDisable = 0,
    kAnisotropicEnable = 1,
    kAnisotropicForceEnable = 2,
};

// Base of every texture kind: the device texture ID, sampling settings, texel size, UV scale and
// the material slots bound to it; also the process-wide anisotropy mode and master texture limit.
class Texture : public NamedObject, public ShaderTexture
{
    REGISTER_DERIVED_ABSTRACT_CLASS(Texture, NamedObject)

public:
    Texture(MemLabelId label, ObjectCreationMode mode);
    ~Texture() override;

    void Reset() override;
    void CheckConsistency() override;
    bool IsGarbageCollectionLeaf() const override { return true; }

    // In the order of the class's own virtual operations.
    int GetDimension() const override = 0;
    virtual bool ExtractImage(ImageRef* image, int imageIndex = 0) const = 0;
    virtual TextureID GetUnscaledTextureID() const { return m_TexID; }
    virtual int GetDataWidth() const = 0;
    virtual int GetDataHeight() const = 0;
    int GetGLWidth() const override { return GetDataWidth(); }
    int GetGLHeight() const override { return GetDataHeight(); }
    virtual bool HasMipMap() const = 0;
    virtual void ApplySettings();
    virtual void ReloadToGfxDevice() = 0;

    TextureID GetTextureID() const override { return m_TexID; }
    float GetUVScaleX() const override { return m_UVScaleX; }
    float GetUVScaleY() const override { return m_UVScaleY; }
    float GetMipBias() const override { return m_TextureSettings.m_MipBias; }
    float GetTexelSizeX() const override { return m_TexelSizeX; }
    float GetTexelSizeY() const override { return m_TexelSizeY; }

    // Each stores the value and reapplies the settings only when it changed.
    void SetFilterMode(int mode);
    void SetAnisoLevel(int level);
    void SetMipMapBias(float bias);
    void SetWrapMode(int mode);
    int GetFilterMode() const { return m_TextureSettings.m_FilterMode; }
    int GetAnisoLevel() const { return m_TextureSettings.m_Aniso; }
    int GetWrapMode() const { return m_TextureSettings.m_WrapMode; }
    GLTextureSettings& GetSettings() { return m_TextureSettings; }
    const GLTextureSettings& GetSettings() const { return m_TextureSettings; }

    void SetStoredColorSpace(int space);
    void SetStoredColorSpaceNoApply(int space) { m_ColorSpace = space; }
    int GetStoredColorSpace() const { return m_ColorSpace; }
    int GetLightmapFormat() const { return m_LightmapFormat; }
    void SetTexelSize(float x, float y) { m_TexelSizeX = x; m_TexelSizeY = y; }
    // The vertical texel size made positive or negative; GL-style devices keep rows as drawn, so
    // there it stays as it is.
    void SetTexelSizeYSign(bool positive);
    // Tells every bound material slot.
    void SetUVScale(float x, float y);

    static void SetAnisotropicFilteringMode(int mode);
    static int GetAnisotropicFilteringMode();
    static void SetMasterTextureLimit(int limit, bool reload = true);
    static int GetMasterTextureLimit();
    // Every live texture re-uploads itself (after device loss).
    static void ReloadAll();

    // Installs the default-texture look-up of the shader system and the device's texture reload.
    static void InitializeClass();
    static void CleanupClass() {}

protected:
    // The Texture body of ApplySettings for one device texture.
    void ApplySettingsToTexture(TextureID texture);

    GLTextureSettings m_TextureSettings;
    TextureID m_TexID;
    int m_LightmapFormat;
    int m_ColorSpace;
    float m_UVScaleX, m_UVScaleY;
    float m_TexelSizeX, m_TexelSizeY;
};

int RegisterClass_Texture();
