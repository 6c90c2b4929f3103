/*
 * Lets scripts read and change whether an occlusion portal is open; without a native portal behind
 * the wrapper, the getter returns 0 and the setter does nothing.
 */
#include "Runtime/ExportGenerated/RenderingExtrasBindings.h"

#include "Runtime/Camera/OcclusionArea.h"
#include "Runtime/Camera/OcclusionPortal.h"
#include "Runtime/Export/BindingUtility.h"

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
