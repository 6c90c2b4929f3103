/*
 * Backs the script RenderTexture with its native object: creation, temporary textures, the active
 * target and the instance properties. Property calls resolve the wrapper through a raising lookup
 * and give a default value or do nothing when it fails, while the buffer calls use a quiet lookup
 * and write an empty record. Scripts state depth in bits and the native texture holds a format
 * number, so depth is converted in both directions here.
 */
#include "Runtime/ExportGenerated/RenderTextureBindings.h"

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/GraphicsBindingUtility.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Mono/MonoIncludes.h"

namespace
{
const char* const kRenderTextureBindingsFile = "Runtime/ExportGenerated/iPhonePlayer-armv7/Graphics";

RenderTexture* RenderTextureOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<RenderTexture>(self);
}

// Depth bits to the depth format: none, 16 or 24 bits.
int DepthFormatFromBits(int bits)
{
    if (bits <= 0)
        return 0;
    // Any positive count up to 16 gives format 1 and anything above gives 2, so 24 and 32 end up
    // the same. RenderTexture_get_depth uses these numbers as table indices.
    return bits <= 16 ? 1 : 2;
}

bool HasAtMostOneBit(int value)
{
    // Subtracting 1 and masking clears the lowest set bit: 256 & 255 is 0, but 320 & 319 leaves
    // 256. Zero passes as well.
    return (value & (value - 1)) == 0;
}

// The getter is a template argument, so callers must spell out both the value type and the method.
template<class Value, Value (RenderTexture::*Get)() const>
Value RenderTextureValue(MonoObject* self)
{
    RenderTexture* texture = RenderTextureOrRaise(self);
    return texture != NULL ? (texture->*Get)() : Value();
}

template<class Value, void (RenderTexture::*Set)(Value)>
void SetRenderTextureValue(MonoObject* self, Value value)
{
    if (RenderTexture* texture = RenderTextureOrRaise(self))
        (texture->*Set)(value);
}

void WriteRenderTextureBuffer(MonoObject* self, ScriptingRenderBuffer* buffer, bool color)
{
    RenderTexture* texture = ScriptingWrapperToObject<RenderTexture>(self);
    if (texture == NULL)
    {
        WriteScriptingRenderBuffer(buffer, NULL, RenderSurfaceHandle());
        return;
    }
    // The texture is created on demand, before its handles are read, so a script can ask for
    // buffers of a texture it has not used yet.
    if (!texture->IsCreated())
        texture->Create();
    WriteScriptingRenderBuffer(buffer, texture, color ? texture->GetColorSurfaceHandle() : texture->GetDepthSurfaceHandle());
}
} // namespace

MonoBoolean RenderTexture_get_enabled() { return BoolToScriptingBool(RenderTexture::IsEnabled()); }
void RenderTexture_set_enabled(MonoBoolean enabled) { RenderTexture::SetEnabled(ScriptingBoolToBool(enabled)); }

void RenderTexture_set_active(MonoObject* texture)
{
    RenderTexture* target = ScriptingWrapperToObject<RenderTexture>(texture);
    RenderTexture::SetActive(target, -1, 0);
    // The sRGB write state follows the new target; Graphics_Internal_SetRT makes no such call.
    RenderTexture::SetSRGBWriteForTarget(target);
}

MonoObject* RenderTexture_GetTemporary(int width, int height, int depthBits, int format, int readWrite)
{
    RenderTexture* texture = GetRenderBufferManager().GetTempBuffer(width, height, DepthFormatFromBits(depthBits), format, false, true, readWrite);
    return ObjectToScriptingObject(texture);
}

void RenderTexture_ReleaseTemporary(MonoObject* texture)
{
    GetRenderBufferManager().ReleaseTempBuffer(ScriptingWrapperToObject<RenderTexture>(texture));
}

void RenderTexture_Internal_CreateRenderTexture(MonoObject* self)
{
    // Checked before the allocation, so there is nothing to release on this path.
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    RenderTexture* texture = new (kMemBaseObject, kRenderTextureBindingsFile, __LINE__) RenderTexture(kMemBaseObject, CreateAndRegister);
    Object::AllocateNewInstanceID(texture);
    texture->Reset();
    // Any result other than self means the wrapper was not tied to this texture. The new texture
    // is then destroyed, as nothing else would own it, and it is never awakened.
    if (AttachScriptingWrapper(self, texture) != self)
    {
        DestroySingleObject(texture);
        return;
    }
    texture->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

int RenderTexture_get_depth(MonoObject* self)
{
    static const int kDepthBits[] = { 0, 16, 24 };
    const int format = RenderTextureValue<int, &RenderTexture::GetDepthFormat>(self);
    // A depth set as 32 reads back as 24, since both map to format 2. A format outside the table
    // reads as 0.
    return format >= 0 && format < 3 ? kDepthBits[format] : 0;
}

void RenderTexture_set_depth(MonoObject* self, int bits)
{
    SetRenderTextureValue<int, &RenderTexture::SetDepthFormat>(self, DepthFormatFromBits(bits));
}

MonoBoolean RenderTexture_get_isPowerOfTwo(MonoObject* self)
{
    RenderTexture* texture = RenderTextureOrRaise(self);
    return texture != NULL ? BoolToScriptingBool(HasAtMostOneBit(texture->GetWidth()) && HasAtMostOneBit(texture->GetHeight())) : 0;
}

void RenderTexture_set_isPowerOfTwo(MonoObject* self, MonoBoolean)
{
    // The assigned value is ignored; the lookup remains so that a bad wrapper still raises.
    RenderTextureOrRaise(self);
}

void RenderTexture_GetColorBuffer(MonoObject* self, ScriptingRenderBuffer* buffer) { WriteRenderTextureBuffer(self, buffer, true); }
void RenderTexture_GetDepthBuffer(MonoObject* self, ScriptingRenderBuffer* buffer) { WriteRenderTextureBuffer(self, buffer, false); }

void RenderTexture_Internal_GetTexelOffset(MonoObject* self, Vector2f* offset)
{
    // The device is asked first, so where no half texel offset is used the result is zero and the
    // wrapper is not looked at.
    if (!GetGfxDevice().UsesHalfTexelOffset())
    {
        *offset = Vector2f(0.0f, 0.0f);
        return;
    }
    // Half a texel per axis: a texel size of 1/256 gives 1/512. If the lookup raises, the offset
    // is left as it was.
    if (RenderTexture* texture = RenderTextureOrRaise(self))
        *offset = Vector2f(texture->GetTexelSizeX() * 0.5f, texture->GetTexelSizeY() * 0.5f);
}

void RenderTexture_SetGlobalShaderProperty(MonoObject* self, MonoString* name)
{
    RenderTexture* texture = RenderTextureOrRaise(self);
    if (texture == NULL)
        return;
    // A null name names no property.
    const int propertyID = ScriptingStringToPropertyID(name);
    if (propertyID != -1)
        RenderTexture::SetGlobalShaderProperty(propertyID, texture);
}
