#include "Runtime/ExportGenerated/RenderingExtrasBindings.h"

#include "Runtime/Camera/OcclusionArea.h"
#include "Runtime/Camera/OcclusionPortal.h"
#include "Runtime/Export/BindingUtility.h"

void OcclusionArea_INTERNAL_get_center(MonoObject* self, Vector3f* value)
{
    if (OcclusionArea* area = ScriptingWrapperToObjectOrRaise<OcclusionArea>(self))
        *value = area->GetCenter();
}

void OcclusionArea_INTERNAL_set_center(MonoObject* self, const Vector3f* value)
{
    if (OcclusionArea* area = ScriptingWrapperToObjectOrRaise<OcclusionArea>(self))
        area->SetCenter(*value);
}

void OcclusionArea_INTERNAL_get_size(MonoObject* self, Vector3f* value)
{
    if (OcclusionArea* area = ScriptingWrapperToObjectOrRaise<OcclusionArea>(self))
        *value = area->GetSize();
}

void OcclusionArea_INTERNAL_set_size(MonoObject* self, const Vector3f* value)
{
    if (OcclusionArea* area = ScriptingWrapperToObjectOrRaise<OcclusionArea>(self))
        area->SetSize(*value);
}

MonoBoolean OcclusionPortal_get_open(MonoObject* self)
{
    OcclusionPortal* portal = ScriptingWrapperToObjectOrRaise<OcclusionPortal>(self);
    return portal != NULL && portal->GetOpen() ? 1 : 0;
}

void OcclusionPortal_set_open(MonoObject* self, MonoBoolean value)
{
    if (OcclusionPortal* portal = ScriptingWrapperToObjectOrRaise<OcclusionPortal>(self))
        portal->SetOpen(value != 0);
}
