/*
 * Implements script calls on textures and cubemaps by resolving the managed wrapper to its engine
 * object and forwarding to it. A failed lookup leaves a script exception pending, and the call
 * returns a neutral value or does nothing. Pixel access on a Texture2D mostly passes a further
 * check that the texture is readable, while the cubemap calls go without it. Creation builds the
 * native object first and binds it to the waiting wrapper afterwards, destroying it if a step
 * fails. Pixel blocks cross over as managed arrays that are allocated or measured here.
 */
#include "Runtime/ExportGenerated/TextureBindings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Geometry/TextureAtlas/TextureAtlas.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const char* const kTextureBindingsFile = "Runtime/ExportGenerated/iPhonePlayer-armv7/Graphics";

// Calls a getter through a member pointer, so one helper serves many properties. Value is deduced
// from the getter, and a missing texture yields Value(), which is 0 for the int and float
// properties below.
template<class Value>
Value TextureValue(MonoObject* self, Value (Texture::*get)() const)
{
    Texture* texture = ScriptingWrapperToObjectOrRaise<Texture>(self);
    return texture != NULL ? (texture->*get)() : Value();
}

// Value is deduced from both the setter and the argument, so the two types must agree exactly; an
// int passed to a setter taking float does not compile.
template<class Value>
void SetTextureValue(MonoObject* self, void (Texture::*set)(Value), Value value)
{
    if (Texture* texture = ScriptingWrapperToObjectOrRaise<Texture>(self))
        (texture->*set)(value);
}

// The texture when scripts may touch its pixels; else null with an exception pending.
Texture2D* ReadableTexture2DOrRaise(MonoObject* self)
{
    Texture2D* texture = ScriptingWrapperToObjectOrRaise<Texture2D>(self);
    if (texture == NULL)
        return NULL;
    if (!texture->IsReadable())
    {
        RaiseVornaException("Texture '%s' is not readable, the texture memory can not be accessed from scripts. You can make the texture readable in the Texture Import Settings.",
                            texture->GetName());
        return NULL;
    }
    return texture;
}

MonoClass* TexturePixelClass(int which)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(which) : NULL;
}

// A level's side: at least 1, and 1 for a level no shift can reach.
int TextureLevelSide(int side, int mipLevel)
{
    // A side of 256 gives 32 at level 3, while 256 >> 9 is 0 and is raised to 1. The bounds on
    // mipLevel are needed because shifting a 32-bit int by a negative count, or by 32 or more, is
    // undefined.
    return mipLevel >= 0 && mipLevel < 31 ? std::max(1, side >> mipLevel) : 1;
}

// A new zero-filled Color array of width x height; null when the count overflows 32 bits.
MonoArray* NewColorBlock(int blockWidth, int blockHeight)
{
    // The product is formed in unsigned arithmetic, where wrapping is defined, and dividing back
    // exposes a wrap: 65536 x 65536 becomes 0, and 0 / 65536 is not 65536, so null is returned. A
    // zero width skips the test to avoid dividing by zero and gives an empty array.
    const int count = (int)((unsigned)blockWidth * (unsigned)blockHeight);
    if (blockWidth != 0 && count / blockWidth != blockHeight)
        return NULL;
    // A negative count that passes the test above, such as -1 x 5 = -5, gives an empty array
    // instead of a huge size_t.
    return NewScriptingArray(TexturePixelClass(CommonScriptingClasses::kColor), count < 0 ? 0 : (size_t)count);
}

Cubemap* CubemapOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Cubemap>(self);
}

// The block operations do not check the image index themselves.
bool IsCubemapFace(const Cubemap& cubemap, const char* operation, int face)
{
    if (face >= 0 && face < 6)
        return true;
    // A bad face is logged against the cubemap, not raised, so the script carries on; callers must
    // act on the false result.
    LogMessageString(std::string(operation) + " called on an undefined face " + std::to_string(face) + " (valid values are 0 - 5)", 0, __FILE__,
                     __LINE__, kError, cubemap.GetInstanceID());
    return false;
}
} // namespace

int Texture_GetNativeTextureID(MonoObject* self)
{
    Texture* texture = ScriptingWrapperToObjectOrRaise<Texture>(self);
    return texture != NULL ? (int)texture->GetTextureID().m_ID : 0;
}

// Leaves texelSize untouched when the texture is missing, unlike the single-pixel getters, which
// write white.
void Texture_Internal_GetTexelSize(MonoObject* self, Vector2f* texelSize)
{
    if (Texture* texture = ScriptingWrapperToObjectOrRaise<Texture>(self))
        *texelSize = Vector2f(texture->GetTexelSizeX(), texture->GetTexelSizeY());
}

float Texture_get_mipMapBias(MonoObject* self) { return TextureValue(self, &Texture::GetMipBias); }
void Texture_set_mipMapBias(MonoObject* self, float bias) { SetTextureValue(self, &Texture::SetMipMapBias, bias); }
int Texture_get_wrapMode(MonoObject* self) { return TextureValue(self, &Texture::GetWrapMode); }
void Texture_set_wrapMode(MonoObject* self, int mode) { SetTextureValue(self, &Texture::SetWrapMode, mode); }
int Texture_get_anisoLevel(MonoObject* self) { return TextureValue(self, &Texture::GetAnisoLevel); }
void Texture_set_anisoLevel(MonoObject* self, int level) { SetTextureValue(self, &Texture::SetAnisoLevel, level); }
int Texture_get_filterMode(MonoObject* self) { return TextureValue(self, &Texture::GetFilterMode); }
void Texture_set_filterMode(MonoObject* self, int mode) { SetTextureValue(self, &Texture::SetFilterMode, mode); }
int Texture_Internal_GetWidth(MonoObject* self) { return TextureValue(self, &Texture::GetDataWidth); }
int Texture_Internal_GetHeight(MonoObject* self) { return TextureValue(self, &Texture::GetDataHeight); }
void Texture_set_masterTextureLimit(int limit) { Texture::SetMasterTextureLimit(limit, true); }

// Builds the native texture behind a wrapper the script has already allocated. The order matters:
// the object gets its instance ID and is reset, then gets its storage, then its wrapper, and
// AwakeAfterLoad runs last on a complete object.
void Texture2D_Internal_Create(MonoObject* self, int width, int height, int format, MonoBoolean mipmap, MonoBoolean linear)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    Texture2D* texture = new (kMemBaseObject, kTextureBindingsFile, __LINE__) Texture2D(kMemBaseObject, CreateAndRegister);
    Object::AllocateNewInstanceID(texture);
    texture->Reset();
    // The final 1 asks for a single image; Cubemap_Internal_Create passes 6, one per face.
    if (!texture->InitTexture(width, height, format, ScriptingBoolToBool(mipmap) ? Texture2D::kMipMapFlag : 0, 1))
    {
        DestroySingleObject(texture);
        RaiseVornaException("Failed to create texture because of invalid parameters.");
        return;
    }
    // The stored value is the reverse of the flag: linear gives 0, otherwise 1.
    texture->SetStoredColorSpace(ScriptingBoolToBool(linear) ? 0 : 1);
    // If self did not become the texture's wrapper, the script would have no hold on the texture,
    // so it is destroyed rather than left behind.
    if (AttachScriptingWrapper(self, texture) != self)
    {
        DestroySingleObject(texture);
        return;
    }
    texture->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

MonoArray* Texture2D_EncodeToPNG(MonoObject* self)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    if (texture == NULL)
        return NULL;
    std::vector<uint8_t> png;
    // A failed encode returns null without raising here, whereas an unreadable texture returns
    // null with an exception pending.
    if (!EncodeTextureToPNG(*texture, png))
        return NULL;
    return CreateScriptingValueArray(png.data(), png.size(), mono_get_byte_class());
}

MonoBoolean Texture2D_LoadImage(MonoObject* self, MonoArray* data)
{
    Texture2D* texture = ScriptingWrapperToObjectOrRaise<Texture2D>(self);
    if (texture == NULL)
        return 0;
    // The compress choice rests on the format the texture has before the load, so it is read ahead
    // of LoadImageIntoTexture.
    const int format = texture->GetTextureFormat();
    const bool compress = format == 10 || format == 11 || format == 12;
    const int length = GetScriptingArrayLength(data);
    // An empty array has no first element to point at, so it is passed as null with length 0, and
    // LoadImageIntoTexture decides the result.
    const uint8_t* bytes = length > 0 ? GetScriptingArrayStart<uint8_t>(data) : NULL;
    return BoolToScriptingBool(LoadImageIntoTexture(*texture, bytes, (size_t)length, compress, false));
}

// result is written on both paths: white stands in when the texture is missing or unreadable, so
// the script's colour is not left unset.
void Texture2D_GetPixel(MonoObject* self, int x, int y, ColorRGBAf* result)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    *result = texture != NULL ? texture->GetPixel(0, x, y) : ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
}

void Texture2D_GetPixelBilinear(MonoObject* self, float u, float v, ColorRGBAf* result)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    *result = texture != NULL ? texture->GetPixelBilinear(0, u, v) : ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
}

void Texture2D_INTERNAL_CALL_SetPixel(MonoObject* self, int x, int y, const ColorRGBAf* color)
{
    if (Texture2D* texture = ReadableTexture2DOrRaise(self))
        texture->SetPixel(0, x, y, *color);
}

MonoArray* Texture2D_GetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight, int mipLevel)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    if (texture == NULL)
        return NULL;
    // A block size that overflows gives a null array, which is returned without raising here.
    // Otherwise the engine writes straight into the managed array.
    MonoArray* colors = NewColorBlock(blockWidth, blockHeight);
    if (colors != NULL)
        texture->GetPixels(x, y, blockWidth, blockHeight, mipLevel, GetScriptingArrayStart<ColorRGBAf>(colors), 0);
    return colors;
}

void Texture2D_SetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight, MonoArray* colors, int mipLevel)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    if (texture == NULL)
        return;
    const ColorRGBAf* elements = GetScriptingArrayStart<ColorRGBAf>(colors);
    // The element count goes along with the pointer so the engine can compare it with the block; a
    // null pointer is paired with 0.
    texture->SetPixels(x, y, blockWidth, blockHeight, elements, elements != NULL ? GetScriptingArrayLength(colors) : 0, mipLevel, 0);
}

MonoArray* Texture2D_GetPixels32(MonoObject* self, int mipLevel)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    if (texture == NULL)
        return NULL;
    // A 256 x 64 texture at level 7 gives 2 x 1, as 64 >> 7 is 0 and is raised to 1, so the array
    // holds 2 elements. The size must match the level, because GetPixels32 is given no length.
    const int width = TextureLevelSide(texture->GetDataWidth(), mipLevel);
    const int height = TextureLevelSide(texture->GetDataHeight(), mipLevel);
    MonoArray* colors = NewScriptingArray(TexturePixelClass(CommonScriptingClasses::kColor32), (size_t)width * (size_t)height);
    if (colors != NULL)
        texture->GetPixels32(mipLevel, GetScriptingArrayStart<ColorRGBA32>(colors));
    return colors;
}

void Texture2D_SetPixels32(MonoObject* self, MonoArray* colors, int mipLevel)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    if (texture == NULL)
        return;
    // The engine refuses an array shorter than the level, so nothing past its end is read.
    const ColorRGBA32* elements = GetScriptingArrayStart<ColorRGBA32>(colors);
    texture->SetPixels32(mipLevel, elements, elements != NULL ? GetScriptingArrayLength(colors) : 0);
}

void Texture2D_Apply(MonoObject* self, MonoBoolean updateMipmaps, MonoBoolean makeNoLongerReadable)
{
    if (Texture2D* texture = ReadableTexture2DOrRaise(self))
        texture->Apply(ScriptingBoolToBool(updateMipmaps), ScriptingBoolToBool(makeNoLongerReadable));
}

// Accepts an unreadable texture, whereas Texture2D_Internal_ResizeWH, which keeps the format,
// requires a readable one.
MonoBoolean Texture2D_INTERNAL_CALL_Resize(MonoObject* self, int width, int height, int format, MonoBoolean mipmap)
{
    Texture2D* texture = ScriptingWrapperToObjectOrRaise<Texture2D>(self);
    return texture != NULL ? BoolToScriptingBool(texture->Resize(width, height, format, ScriptingBoolToBool(mipmap))) : 0;
}

MonoBoolean Texture2D_Internal_ResizeWH(MonoObject* self, int width, int height)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    return texture != NULL ? BoolToScriptingBool(texture->ResizeKeepFormat(width, height)) : 0;
}

void Texture2D_INTERNAL_CALL_ReadPixels(MonoObject* self, const Rectf* source, int destX, int destY, MonoBoolean recalculateMipMaps)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    if (texture == NULL)
        return;
    if (!IsScreenReadAllowed())
    {
        RaiseSecurityException("Reading from the screen is not allowed when you have used a downloaded texture without proper crossdomain.xml authorization");
        return;
    }
    const bool flip = GetGfxDevice().GetInvertProjectionMatrix();
    // The casts drop fractions towards zero, so a source with x 10.7 and width 5.5 is read from 10
    // with width 5.
    texture->ReadPixels(0, (int)source->x, (int)source->y, (int)source->width, (int)source->height, destX, destY, flip,
                        ScriptingBoolToBool(recalculateMipMaps));
}

// Packs the textures into self and returns one rect per input. self is resolved after the sources,
// so unreadable inputs are logged even if the atlas is missing.
MonoArray* Texture2D_PackTextures(MonoObject* self, MonoArray* textures, int padding, int maximumAtlasSize, MonoBoolean makeNoLongerReadable)
{
    const int count = GetScriptingArrayLength(textures);
    std::vector<Texture2D*> sources((size_t)count, NULL);
    for (int i = 0; i < count; i++)
    {
        Texture2D* texture = ScriptingWrapperToObject<Texture2D>(GetScriptingArrayElement(textures, (size_t)i));
        if (texture != NULL && !texture->IsReadable())
        {
            ErrorStringObject("Texture atlas needs textures to have Readable flag set!", texture);
            texture = NULL;
        }
        // A rejected texture keeps a null slot so that indices stay aligned: with the middle of
        // three unreadable, sources is {A, null, C} and C is still at index 2.
        sources[(size_t)i] = texture;
    }
    MonoArray* rects = NewScriptingArray(TexturePixelClass(CommonScriptingClasses::kRect), (size_t)count);
    Texture2D* atlas = ScriptingWrapperToObjectOrRaise<Texture2D>(self);
    if (atlas == NULL || rects == NULL)
        return NULL;
    Rectf* outRects = count > 0 ? GetScriptingArrayStart<Rectf>(rects) : NULL;
    if (!PackTextures(atlas, maximumAtlasSize, count, sources.data(), outRects, padding, true, ScriptingBoolToBool(makeNoLongerReadable)))
        return NULL;
    return rects;
}

// Same sequence as Texture2D_Internal_Create, without the colour space step. One size serves both
// sides, so the faces are square, which the block calls below rely on when they read just the
// width.
void Cubemap_Internal_Create(MonoObject* self, int size, int format, MonoBoolean mipmap)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    Cubemap* cubemap = new (kMemBaseObject, kTextureBindingsFile, __LINE__) Cubemap(kMemBaseObject, CreateAndRegister);
    Object::AllocateNewInstanceID(cubemap);
    cubemap->Reset();
    if (!cubemap->InitTexture(size, size, format, ScriptingBoolToBool(mipmap) ? Texture2D::kMipMapFlag : 0, 6))
    {
        DestroySingleObject(cubemap);
        RaiseVornaException("Failed to create texture because of invalid parameters.");
        return;
    }
    if (AttachScriptingWrapper(self, cubemap) != self)
    {
        DestroySingleObject(cubemap);
        return;
    }
    cubemap->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

void Cubemap_GetPixel(MonoObject* self, int face, int x, int y, ColorRGBAf* result)
{
    Cubemap* cubemap = CubemapOrRaise(self);
    *result = cubemap != NULL ? cubemap->GetPixel(face, x, y) : ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
}

void Cubemap_INTERNAL_CALL_SetPixel(MonoObject* self, int face, int x, int y, const ColorRGBAf* color)
{
    if (Cubemap* cubemap = CubemapOrRaise(self))
        cubemap->SetPixel(face, x, y, *color);
}

MonoArray* Cubemap_GetPixels(MonoObject* self, int face, int mipLevel)
{
    Cubemap* cubemap = CubemapOrRaise(self);
    if (cubemap == NULL)
        return NULL;
    const int side = TextureLevelSide(cubemap->GetDataWidth(), mipLevel);
    MonoArray* colors = NewColorBlock(side, side);
    // With an undefined face the zero-filled array is still returned, so the script gets the
    // expected length but no pixels.
    if (colors != NULL && IsCubemapFace(*cubemap, "GetPixels", face))
        cubemap->GetPixels(0, 0, side, side, mipLevel, GetScriptingArrayStart<ColorRGBAf>(colors), face);
    return colors;
}

void Cubemap_SetPixels(MonoObject* self, MonoArray* colors, int face, int mipLevel)
{
    Cubemap* cubemap = CubemapOrRaise(self);
    // The face is tested before colors is touched, so a bad face leaves the cubemap unchanged.
    if (cubemap == NULL || !IsCubemapFace(*cubemap, "SetPixels", face))
        return;
    const int side = TextureLevelSide(cubemap->GetDataWidth(), mipLevel);
    const ColorRGBAf* elements = GetScriptingArrayStart<ColorRGBAf>(colors);
    cubemap->SetPixels(0, 0, side, side, elements, elements != NULL ? GetScriptingArrayLength(colors) : 0, mipLevel, face);
}

// Unlike Texture2D_Apply, this has no readable check and no option to give up script access; the
// flag picks between two engine updates.
void Cubemap_Apply(MonoObject* self, MonoBoolean updateMipmaps)
{
    Cubemap* cubemap = CubemapOrRaise(self);
    if (cubemap == NULL)
        return;
    if (ScriptingBoolToBool(updateMipmaps))
        cubemap->UpdateImageDataWithMips();
    else
        cubemap->UpdateImageData();
}
