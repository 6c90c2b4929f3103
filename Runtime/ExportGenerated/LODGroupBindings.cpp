#include "Runtime/ExportGenerated/HandheldGizmosLODBindings.h"

#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Export/BindingUtility.h"

void LODGroup_INTERNAL_get_localReferencePoint(MonoObject* self, Vector3f* value)
{
    if (LODGroup* group = ScriptingWrapperToObjectOrRaise<LODGroup>(self))
        *value = group->GetLocalReferencePoint();
}

void LODGroup_INTERNAL_set_localReferencePoint(MonoObject* self, const Vector3f* value)
{
    if (LODGroup* group = ScriptingWrapperToObjectOrRaise<LODGroup>(self))
        group->SetLocalReferencePoint(*value);
}

float LODGroup_get_size(MonoObject* self)
{
    LODGroup* group = ScriptingWrapperToObjectOrRaise<LODGroup>(self);
    return group != NULL ? group->GetSize() : 0.0f;
}

void LODGroup_set_size(MonoObject* self, float value)
{
    if (LODGroup* group = ScriptingWrapperToObjectOrRaise<LODGroup>(self))
        group->SetSize(value);
}

int LODGroup_get_lodCount(MonoObject* self)
{
    LODGroup* group = ScriptingWrapperToObjectOrRaise<LODGroup>(self);
    return group != NULL ? group->GetLODCount() : 0;
}
