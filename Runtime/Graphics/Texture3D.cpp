/*
 * Stores a volume as a Texture2D with one image per depth slice, so depth and image count are the
 * same number. InitTexture refuses sizes that are not powers of two, and UploadTexture sends all
 * slices to the device in one call.
 */
#include "Runtime/Graphics/Texture3D.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Utilities/BitUtility.h"
#include "Runtime/Utilities/LogAssert.h"

Texture3D::Texture3D(MemLabelId label, ObjectCreationMode mode) : Texture2D(label, mode)
{
}

bool Texture3D::InitTexture(int width, int height, int format, int flags, int depth)
{
    if (!IsPowerOfTwo((uint32_t)width) || !IsPowerOfTwo((uint32_t)height) || !IsPowerOfTwo((uint32_t)depth))
    {
        LogMessageString("Texture has non-power of two size", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    return Texture2D::InitTexture(width, height, format, flags, depth);
}

void Texture3D::UploadTexture(bool recreate)
{
    // Depth counts towards the chain length, because a volume's levels shrink in all three
    // directions.
    const int mipCount = m_MipMap ? CalculateMipMapCount(GetGLWidth(), GetGLHeight(), m_ImageCount) : 1;
    GetGfxDevice().UploadTexture3D(m_TexID, m_ImageData, m_CompleteImageSize, GetGLWidth(), GetGLHeight(), m_ImageCount, m_TextureFormat,
                                   mipCount, recreate ? 1u : 0u);
    ApplySettings();
    m_TextureUploaded = true;
}

IMPLEMENT_CLASS(Texture3D)
