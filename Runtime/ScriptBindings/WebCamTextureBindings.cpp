#include "Runtime/ExportGenerated/WebCamTextureBindings.h"

#include <string>
#include <vector>

#include "PlatformDependent/iPhonePlayer/WebCamTexture/WebCamTexture.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const char* const kWebCamTextureBindingsFile = "Runtime/ExportGenerated/iPhonePlayer-armv7/Graphics";

WebCamTexture* WebCamTextureOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<WebCamTexture>(self);
}

MonoClass* WebCamPixelClass(int which)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(which) : NULL;
}
} // namespace

void WebCamTexture_Internal_CreateWebCamTexture(MonoObject* self, MonoString* device, int requestedWidth, int requestedHeight,
                                                int requestedFPS)
{
    WebCamTexture* texture = CreateObjectForWrapper<WebCamTexture>(self, kWebCamTextureBindingsFile, __LINE__);
    if (texture == NULL)
        return;
    texture->SetRequestedWidth(requestedWidth);
    texture->SetRequestedHeight(requestedHeight);
    texture->SetRequestedFPS((float)requestedFPS);
    texture->SetDevice(ScriptingStringToStdString(device));
}

MonoString* WebCamTexture_get_deviceName(MonoObject* self)
{
    WebCamTexture* texture = WebCamTextureOrRaise(self);
    return texture != NULL ? ScriptingStringFromStdString(texture->GetDeviceName()) : NULL;
}

void WebCamTexture_set_deviceName(MonoObject* self, MonoString* name)
{
    if (WebCamTexture* texture = WebCamTextureOrRaise(self))
        texture->SetDevice(ScriptingStringToStdString(name));
}

void WebCamTexture_GetPixel(MonoObject* self, int x, int y, ColorRGBAf* result)
{
    WebCamTexture* texture = WebCamTextureOrRaise(self);
    *result = texture != NULL ? texture->GetPixel(x, y) : ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
}

MonoArray* WebCamTexture_GetPixels(MonoObject* self, int x, int y, int blockWidth, int blockHeight)
{
    const int count = (int)((unsigned)blockWidth * (unsigned)blockHeight);
    if (blockWidth != 0 && count / blockWidth != blockHeight)
        return NULL;
    MonoArray* colors = NewScriptingArray(WebCamPixelClass(CommonScriptingClasses::kColor), count < 0 ? 0 : (size_t)count);
    WebCamTexture* texture = WebCamTextureOrRaise(self);
    if (texture == NULL || colors == NULL)
        return colors;
    // The reader refuses negative sides before it writes anything.
    texture->GetPixels(x, y, blockWidth, blockHeight, GetScriptingArrayStart<ColorRGBAf>(colors));
    return colors;
}

MonoArray* WebCamTexture_GetPixels32(MonoObject* self, MonoArray* colors)
{
    WebCamTexture* texture = WebCamTextureOrRaise(self);
    if (texture == NULL)
        return NULL;
    const int width = texture->GetDataWidth();
    const int height = texture->GetDataHeight();
    const long long expected = (long long)width * height;
    if (colors != NULL && GetScriptingArrayLength(colors) != expected)
    {
        LogStringMode("Input color array length needs to match width * height, but " + std::to_string(GetScriptingArrayLength(colors)) +
                          " != " + std::to_string(width) + " * " + std::to_string(height), kError, texture->GetInstanceID());
        return NULL;
    }
    if (colors == NULL)
    {
        colors = NewScriptingArray(WebCamPixelClass(CommonScriptingClasses::kColor32), expected > 0 ? (size_t)expected : 0);
        if (colors == NULL)
            return NULL;
    }
    ColorRGBA32* elements = GetScriptingArrayStart<ColorRGBA32>(colors);
    if (elements != NULL)
        texture->GetPixels32(4, elements, (int64_t)GetScriptingArrayLength(colors) * 4);
    return colors;
}

MonoArray* WebCamTexture_get_devices()
{
    const std::vector<WebCamDevice> devices = GetWebCamDevices();
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* klass = manager != NULL ? manager->GetEngineClass("WebCamDevice") : NULL;
    if (klass == NULL)
        return NULL;
    MonoClassField* nameField = mono_class_get_field_from_name(klass, "m_Name");
    MonoClassField* flagsField = mono_class_get_field_from_name(klass, "m_Flags");
    MonoArray* array = mono_array_new(mono_domain_get(), klass, devices.size());
    if (array == NULL || nameField == NULL || flagsField == NULL)
        return array;
    // Field offsets of a value type count the object header its boxed form has.
    const int nameOffset = (int)mono_field_get_offset(nameField) - (int)sizeof(MonoObject);
    const int flagsOffset = (int)mono_field_get_offset(flagsField) - (int)sizeof(MonoObject);
    const int elementSize = mono_array_element_size(mono_object_get_class((MonoObject*)array));
    for (size_t i = 0; i < devices.size(); ++i)
    {
        char* element = mono_array_addr_with_size(array, elementSize, i);
        mono_gc_wbarrier_generic_store(element + nameOffset, (MonoObject*)ScriptingStringFromStdString(devices[i].name));
        *reinterpret_cast<int*>(element + flagsOffset) = devices[i].flags;
    }
    return array;
}
