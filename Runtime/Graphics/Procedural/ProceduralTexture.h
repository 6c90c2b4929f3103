#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Serialize/SerializeTraits.h"

class ProceduralMaterial;

// Size, mip count and format of a procedural texture's pixels.
struct TextureParameters
{
    DECLARE_SERIALIZE_NO_PPTR(TextureParameters)
public:
    int width = 0;
    int height = 0;
    int mipLevels = 0;
    int textureFormat = 4;
};

// One output texture of a procedural material: it shows the pixels baked into it when the data
// was built, uploaded once on awake and read again from disk when the device needs them again.
class ProceduralTexture : public Texture
{
    REGISTER_DERIVED_CLASS(ProceduralTexture, Texture)
    DECLARE_OBJECT_SERIALIZE(ProceduralTexture)

public:
    // State flags: the baked pixels are on the device (bit value 2), and the bit set with it (8).
    enum
    {
        kFlagUploaded = 2,
        kFlagUploadedCompanion = 8,
    };

    ProceduralTexture(MemLabelId label, ObjectCreationMode mode);
    ~ProceduralTexture() override;

    void AwakeAfterLoad(int awakeMode) override;
    bool IsGarbageCollectionLeaf() const override { return false; }
    int GetDimension() const override;
    bool ExtractImage(ImageRef*, int) const override { return false; }
    int GetDataWidth() const override { return m_TextureParameters.width; }
    int GetDataHeight() const override { return m_TextureParameters.height; }
    bool HasMipMap() const override { return m_TextureParameters.mipLevels != 1; }
    void ReloadToGfxDevice() override;

    // Sends the baked pixels to the device texture and empties them; baked data shorter than its
    // parameters ask for is refused (logged) and nothing is uploaded.
    void UploadBakedTexture();

    int GetStateFlags() const { return m_StateFlags; }
    int GetFormat() const { return m_Format; }
    const TextureParameters& GetTextureParameters() const { return m_TextureParameters; }
    const TextureParameters& GetBakedParameters() const { return m_BakedParameters; }
    const dynamic_array<UInt8>& GetBakedData() const { return m_BakedData; }
    PPtr<ProceduralMaterial> GetSubstanceMaterial() const { return m_SubstanceMaterial; }
    UInt64 GetSubstanceTextureUID() const { return m_SubstanceTextureUID; }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    PPtr<ProceduralMaterial> m_SubstanceMaterial;
    UInt64 m_SubstanceTextureUID;
    SInt32 m_Type;
    SInt32 m_AlphaSource;
    SInt32 m_StateFlags;
    SInt32 m_Format;
    TextureParameters m_TextureParameters;
    dynamic_array<UInt8> m_BakedData;
    TextureParameters m_BakedParameters;
};

int RegisterClass_ProceduralTexture();
