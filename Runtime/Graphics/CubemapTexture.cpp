/*
 * Adds the cube rules to Texture2D: six square power-of-two faces, held as images 0 to 5 of one
 * buffer and uploaded as one cube texture. Face writes go through the base class's pixel access,
 * and ApplyFaces then starts the update.
 */
#include "Runtime/Graphics/CubemapTexture.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Utilities/BitUtility.h"
#include "Runtime/Utilities/LogAssert.h"

Cubemap::Cubemap(MemLabelId label, ObjectCreationMode mode) : Texture2D(label, mode)
{
}

// The caller's image count is ignored and 6 is passed on. A refused size logs an error and returns
// before the base class is reached.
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
    {
        AssertString("GetGLWidth() != GetGLHeight() || m_ImageCount != 6");
        // Six faces of a shorter buffer would be read past its end.
        if (m_ImageCount != 6)
            return;
    }
    GetGfxDevice().UploadTextureCube(m_TexID, m_ImageData, m_CompleteImageSize, GetGLWidth(), m_TextureFormat, CountUploadMipmaps());
    // Set on each upload, so any other wrap mode chosen before is replaced.
    m_TextureSettings.m_WrapMode = kTexWrapClamp;
    ApplySettings();
    m_TextureUploaded = true;
}

int Cubemap::FaceLevelSize(int mip) const
{
    return GetMipWidth(mip);
}

bool Cubemap::GetFacePixels(int face, int mip, ColorRGBAf* destination) const
{
    const int size = FaceLevelSize(mip);
    return GetPixels(0, 0, size, size, mip, destination, face);
}

// The base class takes the face as its image index, after the mip; both are ints, so swapping them
// would compile unnoticed.
bool Cubemap::SetFacePixels(const ColorRGBAf* colors, int colorCount, int face, int mip)
{
    const int size = FaceLevelSize(mip);
    return SetPixels(0, 0, size, size, colors, colorCount, mip, face);
}

void Cubemap::ApplyFaces(bool updateMipmaps)
{
    if (updateMipmaps)
        UpdateImageDataWithMips();
    else
        UpdateImageData();
}

IMPLEMENT_CLASS(Cubemap)
