#pragma once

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
