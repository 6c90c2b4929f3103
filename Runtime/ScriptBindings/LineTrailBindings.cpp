/*
 * Forwards width, color and position changes from managed scripts to the native LineRenderer
 * behind the wrapper. Each setter resolves the wrapper first and does nothing more when that
 * yields null, so the color and position pointers are read just for a live renderer.
 */
#include "Runtime/ExportGenerated/LineTrailBindings.h"

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Camera/Renderers/Misc/LineRenderer.h"
#include "Runtime/Camera/Renderers/Misc/TrailRenderer.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"

namespace
{
LineRenderer* LineOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<LineRenderer>(self);
}

} // namespace

void LineRenderer_INTERNAL_CALL_SetWidth(MonoObject* self, float start, float end)
{
    if (LineRenderer* line = LineOrRaise(self))
        line->SetWidth(start, end);
}

void LineRenderer_INTERNAL_CALL_SetColors(MonoObject* self, const ColorRGBAf* start, const ColorRGBAf* end)
{
    if (LineRenderer* line = LineOrRaise(self))
        line->SetColors(*start, *end);
}

void LineRenderer_INTERNAL_CALL_SetPosition(MonoObject* self, int index, const Vector3f* position)
{
    if (LineRenderer* line = LineOrRaise(self))
        line->SetPosition(index, *position);
}

