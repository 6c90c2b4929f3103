#include "Runtime/Graphics/CubemapTexture.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Utilities/BitUtility.h"
#include "Runtime/Utilities/LogAssert.h"

Cubemap::Cubemap(MemLabelId label, ObjectCreationMode mode) : Texture2D(label, mode)
{
}

bool Cubemap::InitTexture(int width, int height, int format, int flags, int)
{
    if (!IsPowerOfTwo((uint32_t)width) || !IsPowerOfTwo((uint32_t)height))
    {
        LogMessageString("Texture has non-power of two size", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    if (width != height)
    {
        LogMessageString("Cubemap faces must be square", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    return Texture2D::InitTexture(width, width, format, flags, 6);
}

void Cubemap::UploadTexture(bool)
{
    if (!gGraphicsCaps.hasCubeMaps)
        return;
    if (GetGLWidth() != GetGLHeight() || m_ImageCount != 6)
        AssertString("GetGLWidth() != GetGLHeight() || m_ImageCount != 6");
    GetGfxDevice().UploadTextureCube(m_TexID, m_ImageData, m_CompleteImageSize, GetGLWidth(), m_TextureFormat, CountUploadMipmaps());
    m_TextureSettings.m_WrapMode = kTexWrapClamp;
    ApplySettings();
    m_TextureUploaded = true;
}

IMPLEMENT_CLASS(Cubemap)
