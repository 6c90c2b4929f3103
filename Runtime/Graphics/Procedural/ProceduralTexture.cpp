/*
 * Loads a texture whose pixels were baked in advance and moves them to the graphics device. After
 * loading, awake uploads the baked bytes if the baked width is not 0, and a successful upload
 * empties the byte array. A later reload therefore uploads again from memory only while bytes are
 * still held, and otherwise goes back to disk. The uploaded state flag ties these steps together:
 * it decides whether a device texture must be deleted and whether reading resets the texture
 * parameters.
 */
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"

#include <string>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

template<class TransferFunction>
void TextureParameters::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(width, "width");
    transfer.Transfer(height, "height");
    transfer.Transfer(mipLevels, "mipLevels");
    transfer.Transfer(textureFormat, "textureFormat");
}

namespace
{
const uint32_t kCreateDeviceTexture = 1;

// The bytes the parameters' mip chain takes; -1 for sizes, formats or mip counts that cannot be.
int64_t BakedChainSize(const TextureParameters& p)
{
    // Sizes and format are checked first because the mip count and chain size below are computed
    // from them.
    if (p.width <= 0 || p.height <= 0 || !IsValidTextureFormat(p.textureFormat))
        return -1;
    // A chain cannot have more levels than it takes to halve down to one texel: 8 x 8 allows 4 (8,
    // 4, 2, 1).
    if (p.mipLevels < 1 || p.mipLevels > CalculateMipMapCount(p.width, p.height, 1))
        return -1;
    return ComputeMipChainSize(p.width, p.height, p.textureFormat, p.mipLevels);
}
} // namespace

ProceduralTexture::ProceduralTexture(MemLabelId label, ObjectCreationMode mode)
    : Texture(label, mode), m_SubstanceTextureUID(0), m_Type(0), m_AlphaSource(0), m_StateFlags(0), m_Format(0), m_BakedData(0, kMemTexture)
{
}

ProceduralTexture::~ProceduralTexture()
{
    // The device may already be gone at shutdown, and without an upload there is no texture to
    // delete.
    if ((m_StateFlags & kFlagUploaded) && IsGfxDevice())
        GetGfxDevice().DeleteTexture(m_TexID);
    m_BakedData.clear();
}

template<class TransferFunction>
void ProceduralTexture::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_SubstanceMaterial, "m_SubstanceMaterial");
    transfer.Transfer(m_SubstanceTextureUID, "m_SubstanceTextureUID");
    transfer.TransferWithTypeString(m_Type, "Type", "SInt32");
    transfer.TransferWithTypeString(m_AlphaSource, "AlphaSource", "SInt32");
    transfer.TransferWithTypeString(m_Format, "Format", "SInt32");
    transfer.Transfer(m_TextureParameters, "m_TextureParameters");
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");
    transfer.Transfer(m_BakedData, "m_BakedData");
    transfer.Transfer(m_BakedParameters, "m_BakedParameters");
    transfer.TransferWithTypeString(m_LightmapFormat, "m_LightmapFormat", "SInt32");
    // Any format other than 0 or 1 falls back to 0, on writing as well as on reading.
    if (m_Format != 0 && m_Format != 1)
        m_Format = 0;
    // Until an upload has happened, a read discards the stored width and format, so GetDataWidth
    // returns 0. The upload is unaffected, as it works from m_BakedParameters.
    if (transfer.IsReading() && (m_StateFlags & kFlagUploaded) == 0)
    {
        m_TextureParameters.width = 0;
        m_TextureParameters.textureFormat = 4;
    }
}

IMPLEMENT_CLASS(ProceduralTexture)
IMPLEMENT_OBJECT_SERIALIZE(ProceduralTexture)

int ProceduralTexture::GetDimension() const
{
    return kTexDim2D;
}

void ProceduralTexture::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    m_SubstanceMaterial.Resolve();
    // Width 0 marks a texture without baked pixels, which is not an error and logs nothing.
    if (m_BakedParameters.width != 0)
        UploadBakedTexture();
}

void ProceduralTexture::UploadBakedTexture()
{
    // The bytes stay in memory here, so ReloadToGfxDevice can still upload them once a device
    // exists.
    if (!IsGfxDevice())
        return;
    const int64_t required = BakedChainSize(m_BakedParameters);
    // Extra bytes are accepted, missing ones are not. At 4 bytes a texel, 8 x 8 with 4 levels
    // needs (64 + 16 + 4 + 1) * 4 = 340 bytes.
    if (required < 0 || int64_t(m_BakedData.size()) < required)
    {
        LogMessageString("Procedural texture \"" + std::string(GetName()) + "\" has " + std::to_string(m_BakedData.size()) +
                             " bytes of baked data where its size, format and mip levels need " +
                             (required < 0 ? std::string("a valid description") : std::to_string(required)) + "; nothing is uploaded",
                         0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    GfxDevice& device = GetGfxDevice();
    // An earlier upload under the same ID is removed before the new one takes its place.
    if (m_StateFlags & kFlagUploaded)
        device.DeleteTexture(m_TexID);
    device.UploadTexture2D(m_TexID, kTexDim2D, m_BakedData.data(), int(m_BakedData.size()), m_BakedParameters.width, m_BakedParameters.height,
                           m_BakedParameters.textureFormat, m_BakedParameters.mipLevels, kCreateDeviceTexture, GetMasterTextureLimit());
    m_StateFlags |= kFlagUploaded | kFlagUploadedCompanion;
    // The settings are applied to the device texture, so this has to follow the upload; the last
    // argument is true unless there is exactly one level.
    m_TextureSettings.Apply(m_TexID, kTexDim2D, m_BakedParameters.mipLevels != 1);
    // The size goes to 0; the storage stays allocated.
    m_BakedData.resize_uninitialized(0);
}

void ProceduralTexture::ReloadToGfxDevice()
{
    if (m_BakedParameters.width == 0)
        return;
    // Bytes are still held when an earlier upload was skipped or refused.
    if (!m_BakedData.empty())
    {
        UploadBakedTexture();
        return;
    }
    // The upload emptied the array, so the pixels have to be read again.
    GetPersistentManager().ReloadFromDisk(this);
}
