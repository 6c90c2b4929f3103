/*
 * Declares the functions that managed line and trail renderers call on their native counterparts.
 * The managed object comes first in each call, numbers pass by value, and colours and positions
 * pass as const pointers that are only read.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Both structs appear only behind pointers, so including this header does not pull in the math
// headers.
struct ColorRGBAf;
struct Vector3f;

// Native side of the internal calls of VornaEngine.LineRenderer and VornaEngine.TrailRenderer.

void LineRenderer_INTERNAL_CALL_SetWidth(MonoObject* self, float start, float end);
void LineRenderer_INTERNAL_CALL_SetColors(MonoObject* self, const ColorRGBAf* start, const ColorRGBAf* end);
void LineRenderer_INTERNAL_CALL_SetVertexCount(MonoObject* self, int count);
void LineRenderer_INTERNAL_CALL_SetPosition(MonoObject* self, int index, const Vector3f* position);
MonoBoolean LineRenderer_get_useWorldSpace(MonoObject* self);
void LineRenderer_set_useWorldSpace(MonoObject* self, MonoBoolean value);

float TrailRenderer_get_time(MonoObject* self);
void TrailRenderer_set_time(MonoObject* self, float value);
float TrailRenderer_get_startWidth(MonoObject* self);
void TrailRenderer_set_startWidth(MonoObject* self, float value);
float TrailRenderer_get_endWidth(MonoObject* self);
void TrailRenderer_set_endWidth(MonoObject* self, float value);
MonoBoolean TrailRenderer_get_autodestruct(MonoObject* self);
void TrailRenderer_set_autodestruct(MonoObject* self, MonoBoolean value);
