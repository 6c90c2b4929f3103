/*
 * Implements the script calls that read and set texture properties, create a Texture2D, and encode
 * or load images. Property calls pass a member function pointer to a small template that resolves
 * the wrapper and calls through it; a failed lookup leaves an exception pending and gives a zero
 * value. Creation builds and initialises the native texture before tying it to the managed object,
 * so a failure at any step can still destroy it. Pixel export goes through an additional check
 * that the texture is readable.
 */
#include "Runtime/ExportGenerated/TextureBindings.h"

#include <vector>

#include "Runtime/ExportGenerated/BindingUtility.h"
#include "Runtime/Graphics/ImageConversion.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Mono/MonoIncludes.h"

namespace
{
// Passed with the line number to the allocating operator new in Texture2D_Internal_Create; nothing
// here opens it as a path.
const char* const kTextureBindingsFile = "Runtime/ExportGenerated/iPhonePlayer-armv7/Graphics";

// Value is deduced from the getter, so the wrapper functions below need no explicit type; the
// getter must be const and take no arguments.
template<class Value>
Value TextureValue(MonoObject* self, Value (Texture::*get)() const)
{
    Texture* texture = ScriptingWrapperToObjectOrRaise<Texture>(self);
    return texture != NULL ? (texture->*get)() : Value();
}

// Value is deduced from both the setter and the argument, and the two must agree exactly: an int
// setter given a float does not compile.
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
    // A missing object and an unreadable texture both end in null, but only the second raises from
    // here, since the lookup has raised already in the first case.
    if (!texture->IsReadable())
    {
        RaiseVornaException("Texture '%s' is not readable, the texture memory can not be accessed from scripts. You can make the texture readable in the Texture Import Settings.",
                            texture->GetName());
        return NULL;
    }
    return texture;
}
} // namespace

int Texture_GetNativeTextureID(MonoObject* self)
{
    Texture* texture = ScriptingWrapperToObjectOrRaise<Texture>(self);
    // The shared template is not used because the ID is a struct whose m_ID must be taken out and
    // cast; 0 is returned when there is no texture.
    return texture != NULL ? (int)texture->GetTextureID().m_ID : 0;
}

void Texture_Internal_GetTexelSize(MonoObject* self, Vector2f* texelSize)
{
    // On a failed lookup texelSize is not written, so the caller's value stays as it was.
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
// The anisotropic filtering mode and the master texture limit are static on Texture: they belong
// to no single texture, so there is no self to resolve and no lookup that could raise.
int Texture_get_anisotropicFiltering() { return Texture::GetAnisotropicFilteringMode(); }
void Texture_set_anisotropicFiltering(int mode) { Texture::SetAnisotropicFilteringMode(mode); }
int Texture_get_masterTextureLimit() { return Texture::GetMasterTextureLimit(); }
void Texture_set_masterTextureLimit(int limit) { Texture::SetMasterTextureLimit(limit, true); }

// Builds the native half of a managed Texture2D that already exists. The order is allocate,
// register an instance ID, reset, initialise, attach, awake; every early return after the
// allocation first destroys the texture, so none is left registered without a wrapper.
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
    // The mipmap argument becomes a flag: true passes kMipMapFlag, false passes 0.
    if (!texture->InitTexture(width, height, format, ScriptingBoolToBool(mipmap) ? Texture2D::kMipMapFlag : 0, 1))
    {
        DestroySingleObject(texture);
        RaiseVornaException("Failed to create texture because of invalid parameters.");
        return;
    }
    // The flag is inverted: linear = true stores 0, and linear = false stores 1.
    texture->SetStoredColorSpace(ScriptingBoolToBool(linear) ? 0 : 1);
    // Attaching counts as successful only if it gives back the same managed object; with any other
    // result the texture has no owner here and is destroyed.
    if (AttachScriptingWrapper(self, texture) != self)
    {
        DestroySingleObject(texture);
        return;
    }
    // Comes last, so the texture is awakened only once it is initialised and attached.
    texture->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

int Texture2D_get_format(MonoObject* self)
{
    Texture2D* texture = ScriptingWrapperToObjectOrRaise<Texture2D>(self);
    return texture != NULL ? texture->GetTextureFormat() : 0;
}

int Texture2D_get_mipmapCount(MonoObject* self)
{
    Texture2D* texture = ScriptingWrapperToObjectOrRaise<Texture2D>(self);
    return texture != NULL ? texture->CountDataMipmaps() : 0;
}

// Null has two meanings: an exception is pending if the texture was missing or unreadable, but a
// failed encode returns null without raising anything here.
MonoArray* Texture2D_EncodeToPNG(MonoObject* self)
{
    Texture2D* texture = ReadableTexture2DOrRaise(self);
    if (texture == NULL)
        return NULL;
    std::vector<uint8_t> png;
    if (!EncodeTextureToPNG(*texture, png))
        return NULL;
    // The bytes go into a managed array, as the local vector is gone once the function returns.
    return CreateScriptingValueArray(png.data(), png.size(), mono_get_byte_class());
}

MonoBoolean Texture2D_LoadImage(MonoObject* self, MonoArray* data)
{
    Texture2D* texture = ScriptingWrapperToObjectOrRaise<Texture2D>(self);
    if (texture == NULL)
        return 0;
    const int format = texture->GetTextureFormat();
    // The choice follows the format the texture has before the load: a texture of format 12 passes
    // compress as true, one of format 5 passes false.
    const bool compress = format == 10 || format == 11 || format == 12;
    const int length = GetScriptingArrayLength(data);
    // The array start is taken only when there are elements, so an empty array reaches the loader
    // as a null pointer with length 0.
    const uint8_t* bytes = length > 0 ? GetScriptingArrayStart<uint8_t>(data) : NULL;
    return BoolToScriptingBool(LoadImageIntoTexture(*texture, bytes, (size_t)length, compress, false));
}
