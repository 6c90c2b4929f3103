#pragma once

#include <stddef.h>
#include <string.h>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"

class RenderTexture;
struct LightmapData;
struct RenderSurfaceHandle;

// What the rendering bindings share besides the common binding rules.

// The shader property name ID of the string; -1 for null. Short ASCII names skip the runtime's
// UTF-8 conversion.
int ScriptingStringToPropertyID(MonoString* name);

// A managed VornaEngine.LightmapData holds the wrappers of the record's first two textures, in
// field order.
void LightmapDataToScripting(const LightmapData& record, MonoObject* target);
// The record's first two textures become the instance IDs of the fields resolved as Texture2D
// (0 when null or dead); the third is left as it is.
void LightmapDataFromScripting(MonoObject* source, LightmapData& record);

// The managed RenderBuffer: the render texture's wrapper (null for the screen) and the device
// surface; 16 bytes here.
struct ScriptingRenderBuffer
{
    MonoObject* renderTexture;
    void* bufferPtr;
};
// Stores the texture's wrapper with the collector's barrier, then the surface.
void WriteScriptingRenderBuffer(ScriptingRenderBuffer* buffer, RenderTexture* texture, const RenderSurfaceHandle& surface);
// The render texture of a buffer (null for the screen or a dead one) and its surface.
RenderTexture* ScriptingRenderBufferTexture(const ScriptingRenderBuffer& buffer);
RenderSurfaceHandle ScriptingRenderBufferSurface(const ScriptingRenderBuffer& buffer);

// The elements of a managed value-type array read by field name: the stride and each named
// field's offset come from the runtime, so the native side does not assume the managed layout.
class ScriptingRecordArray
{
public:
    // Invalid (logged) for a null array or an element class missing one of the fields.
    ScriptingRecordArray(MonoArray* array, const char* const* fieldNames, int fieldCount);
    bool IsValid() const { return m_Valid; }
    int GetLength() const { return m_Length; }
    template<class T>
    T Read(int element, int field) const
    {
        T value;
        memcpy(&value, FieldAddress(element, field), sizeof(T));
        return value;
    }
    // The reference a field holds; the caller resolves it before the next managed call.
    MonoObject* ReadObject(int element, int field) const { return Read<MonoObject*>(element, field); }
    // A managed bool is one byte.
    bool ReadBool(int element, int field) const { return Read<unsigned char>(element, field) != 0; }

private:
    const char* FieldAddress(int element, int field) const;

    MonoArray* m_Array;
    int m_Length;
    size_t m_Stride;
    std::vector<size_t> m_Offsets;
    bool m_Valid;
};
