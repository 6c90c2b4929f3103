/*
 * Translates between managed objects and the engine's rendering records: shader property names,
 * lightmap entries, render buffers and arrays of value-type records. Lightmap fields are found by
 * their position in the managed class, record fields by name. The lightmap getter and setter run
 * the two element converters over a whole array, and both converters share one field lookup so
 * that they agree on which texture is which. A record array resolves its offsets once in the
 * constructor; later reads are plain address arithmetic.
 */
#include "Runtime/ScriptBindings/GraphicsBindingUtility.h"

#include <vector>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ExportGenerated/QualityScreenBindings.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const int kPropertyNameFastPathLength = 256;

// The outputs are set only when this returns true. The order of declaration in the managed class
// decides the pairing: the first field goes with m_Lightmap, the second with m_IndirectLightmap.
bool LightmapTextureFields(MonoObject* managed, MonoClassField*& first, MonoClassField*& second)
{
    std::vector<MonoClassField*> fields = GetFirstInstanceFields(mono_object_get_class(managed), 2);
    if (fields.size() < 2)
        return false;
    first = fields[0];
    second = fields[1];
    return true;
}

SInt32 Texture2DInstanceIDOfField(MonoObject* managed, MonoClassField* field)
{
    MonoObject* wrapper = NULL;
    mono_field_get_value(managed, field, &wrapper);
    Texture2D* texture = ScriptingWrapperToObject<Texture2D>(wrapper);
    return texture != NULL ? texture->GetInstanceID() : 0;
}
} // namespace

int ScriptingStringToPropertyID(MonoString* name)
{
    if (name == NULL)
        return -1;
    FastPropertyName property;
    const int length = mono_string_length(name);
    const mono_unichar2* units = mono_string_chars(name);
    // The strict comparison leaves room for the terminator: 255 characters fill indices 0 to 254
    // and the zero goes to 255, while 256 characters take the other path. A unit below 128 equals
    // its single UTF-8 byte, so the cast below loses nothing.
    bool ascii = length < kPropertyNameFastPathLength;
    for (int i = 0; ascii && i < length; i++)
        ascii = units[i] < 128;
    if (ascii)
    {
        char buffer[kPropertyNameFastPathLength];
        for (int i = 0; i < length; i++)
            buffer[i] = (char)units[i];
        buffer[length] = '\0';
        property.Init(buffer);
    }
    else
    {
        char* text = mono_string_to_utf8(name);
        property.Init(text != NULL ? text : "");
        // The runtime allocated this text, so it goes back through mono_free.
        mono_free(text);
    }
    return property.index;
}

void LightmapDataToScripting(const LightmapData& record, MonoObject* target)
{
    MonoClassField* first;
    MonoClassField* second;
    if (target == NULL || !LightmapTextureFields(target, first, second))
        return;
    // For a reference field the runtime takes the object pointer itself as the value, not the
    // address of a variable.
    mono_field_set_value(target, first, ObjectToScriptingObject(record.m_Lightmap.Resolve()));
    mono_field_set_value(target, second, ObjectToScriptingObject(record.m_IndirectLightmap.Resolve()));
}

void LightmapDataFromScripting(MonoObject* source, LightmapData& record)
{
    MonoClassField* first;
    MonoClassField* second;
    if (source == NULL || !LightmapTextureFields(source, first, second))
        return;
    record.m_Lightmap.SetInstanceID(Texture2DInstanceIDOfField(source, first));
    record.m_IndirectLightmap.SetInstanceID(Texture2DInstanceIDOfField(source, second));
}

MonoArray* LightmapSettings_get_lightmaps()
{
    MonoClass* klass = GetMonoManager().GetEngineClass("LightmapData", false);
    LightmapSettings* settings = GetLightmapSettingsPtr();
    // An empty array needs its element class too, so a missing class gives null while missing
    // settings give an array of length 0.
    if (klass == NULL)
        return NULL;
    if (settings == NULL)
        return NewScriptingArray(klass, 0);
    const std::vector<LightmapData>& lightmaps = settings->GetLightmaps();
    return CreateScriptingArrayWithConverter<LightmapData>(lightmaps.data(), lightmaps.size(), klass, LightmapDataToScripting);
}

void LightmapSettings_set_lightmaps(MonoArray* value)
{
    std::vector<LightmapData> lightmaps;
    // Conversion fills a local vector first, so a failed one leaves the current lightmaps as they
    // were.
    if (!ScriptingArrayToVectorWithConverter<LightmapData>(value, lightmaps, LightmapDataFromScripting))
        return;
    if (LightmapSettings* settings = GetLightmapSettingsPtr())
        settings->SetLightmaps(lightmaps);
}

// Two 8-byte pointers make 16; with 4-byte pointers the size would be 8 and the build would stop
// here.
static_assert(sizeof(ScriptingRenderBuffer) == 16, "the managed RenderBuffer is a reference and a pointer");

void WriteScriptingRenderBuffer(ScriptingRenderBuffer* buffer, RenderTexture* texture, const RenderSurfaceHandle& surface)
{
    // A plain assignment would not tell a generational collector about the new reference. The
    // surface below is a native pointer and needs no barrier.
    mono_gc_wbarrier_generic_store(&buffer->renderTexture, ObjectToScriptingObject(texture));
    buffer->bufferPtr = surface.object;
}

RenderTexture* ScriptingRenderBufferTexture(const ScriptingRenderBuffer& buffer)
{
    return ScriptingWrapperToObject<RenderTexture>(buffer.renderTexture);
}

RenderSurfaceHandle ScriptingRenderBufferSurface(const ScriptingRenderBuffer& buffer)
{
    return RenderSurfaceHandle(static_cast<RenderSurfaceBase*>(buffer.bufferPtr));
}

// m_Valid turns true as the last step and m_Length stays 0 until just before it, so a loop over
// the length of an invalid array does nothing.
ScriptingRecordArray::ScriptingRecordArray(MonoArray* array, const char* const* fieldNames, int fieldCount)
    : m_Array(array), m_Length(0), m_Stride(0), m_Valid(false)
{
    if (array == NULL)
        return;
    MonoClass* arrayClass = mono_object_get_class(reinterpret_cast<MonoObject*>(array));
    MonoClass* elementClass = mono_class_get_element_class(arrayClass);
    if (elementClass == NULL || !mono_class_is_valuetype(elementClass))
        return;
    for (int i = 0; i < fieldCount; ++i)
    {
        MonoClassField* field = mono_class_get_field_from_name(elementClass, fieldNames[i]);
        if (field == NULL)
        {
            ErrorString(std::string("Record type layout check: ") + mono_class_get_name(elementClass) + " has no field " + fieldNames[i]);
            return;
        }
        // The runtime counts the offset from the start of a boxed object, but array elements have
        // no object header. With a 16-byte header, a field reported at 20 lies at 4 in the
        // element.
        m_Offsets.push_back(size_t(mono_field_get_offset(field)) - sizeof(MonoObject));
    }
    m_Stride = size_t(mono_array_element_size(arrayClass));
    m_Length = int(mono_array_length(array));
    m_Valid = true;
}

// The field argument is the position in the constructor's fieldNames. With a stride of 24 and an
// offset of 4, element 2 is read 52 bytes into the data. Neither index is checked, so callers stay
// below GetLength() and the field count.
const char* ScriptingRecordArray::FieldAddress(int element, int field) const
{
    return mono_array_addr_with_size(m_Array, int(m_Stride), uintptr_t(element)) + m_Offsets[size_t(field)];
}
