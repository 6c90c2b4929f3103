/*
 * Forwards the managed LineRenderer and TrailRenderer calls to the native renderers. Each function
 * resolves its wrapper through one of two helpers and goes on only if that yields an object;
 * otherwise a setter has no effect and a getter returns zero. No state is kept here, so stored
 * values and their checking belong to the renderers.
 */
#include "Runtime/ExportGenerated/LineTrailBindings.h"

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Filters/Misc/LineRenderer.h"
#include "Runtime/Filters/Misc/TrailRenderer.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"

namespace
{
// Can return null, so callers test the result before use.
LineRenderer* LineOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<LineRenderer>(self);
}

TrailRenderer* TrailOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<TrailRenderer>(self);
}
} // namespace

void LineRenderer_INTERNAL_CALL_SetWidth(MonoObject* self, float start, float end)
{
    if (LineRenderer* line = LineOrRaise(self))
        line->SetWidth(start, end);
}

void LineRenderer_INTERNAL_CALL_SetColors(MonoObject* self, const ColorRGBAf* start, const ColorRGBAf* end)
{
    // The colours are dereferenced only once the line is known to exist; both pointers then have
    // to be valid.
    if (LineRenderer* line = LineOrRaise(self))
        line->SetColors(*start, *end);
}

void LineRenderer_INTERNAL_CALL_SetVertexCount(MonoObject* self, int count)
{
    if (LineRenderer* line = LineOrRaise(self))
        line->SetVertexCount(count);
}

void LineRenderer_INTERNAL_CALL_SetPosition(MonoObject* self, int index, const Vector3f* position)
{
    // The index is forwarded as received, leaving range handling to LineRenderer::SetPosition.
    if (LineRenderer* line = LineOrRaise(self))
        line->SetPosition(index, *position);
}

MonoBoolean LineRenderer_get_useWorldSpace(MonoObject* self)
{
    LineRenderer* line = LineOrRaise(self);
    // Converts between C++ bool and the managed boolean explicitly; the fallback 0 reads as false.
    return line != NULL ? BoolToScriptingBool(line->GetUseWorldSpace()) : 0;
}

void LineRenderer_set_useWorldSpace(MonoObject* self, MonoBoolean value)
{
    if (LineRenderer* line = LineOrRaise(self))
        line->SetUseWorldSpace(ScriptingBoolToBool(value));
}

float TrailRenderer_get_time(MonoObject* self)
{
    TrailRenderer* trail = TrailOrRaise(self);
    // A result of 0 can therefore mean either a stored time of zero or no native trail.
    return trail != NULL ? trail->GetTime() : 0.0f;
}

void TrailRenderer_set_time(MonoObject* self, float value)
{
    if (TrailRenderer* trail = TrailOrRaise(self))
        trail->SetTime(value);
}

float TrailRenderer_get_startWidth(MonoObject* self)
{
    TrailRenderer* trail = TrailOrRaise(self);
    return trail != NULL ? trail->GetStartWidth() : 0.0f;
}

void TrailRenderer_set_startWidth(MonoObject* self, float value)
{
    if (TrailRenderer* trail = TrailOrRaise(self))
        trail->SetStartWidth(value);
}

float TrailRenderer_get_endWidth(MonoObject* self)
{
    TrailRenderer* trail = TrailOrRaise(self);
    return trail != NULL ? trail->GetEndWidth() : 0.0f;
}

void TrailRenderer_set_endWidth(MonoObject* self, float value)
{
    if (TrailRenderer* trail = TrailOrRaise(self))
        trail->SetEndWidth(value);
}

MonoBoolean TrailRenderer_get_autodestruct(MonoObject* self)
{
    TrailRenderer* trail = TrailOrRaise(self);
    return trail != NULL ? BoolToScriptingBool(trail->GetAutodestruct()) : 0;
}

void TrailRenderer_set_autodestruct(MonoObject* self, MonoBoolean value)
{
    if (TrailRenderer* trail = TrailOrRaise(self))
        trail->SetAutodestruct(ScriptingBoolToBool(value));
}
