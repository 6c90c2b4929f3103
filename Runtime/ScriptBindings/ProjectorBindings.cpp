/*
 * Gives scripts a projector's material; when the wrapper has no projector the getter returns null
 * and the setter does nothing.
 */
#include "Runtime/ExportGenerated/RenderingExtrasBindings.h"

#include "Runtime/Camera/Projector.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Shaders/Assets/Material.h"

namespace
{
Projector* ProjectorOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Projector>(self);
}
} // namespace

MonoObject* Projector_get_material(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    return projector != NULL ? ObjectToScriptingObject(projector->GetMaterial().Resolve()) : NULL;
}

void Projector_set_material(MonoObject* self, MonoObject* material)
{
    // The reference is built from the material wrapper's instance ID, so the material is not
    // resolved to an object here.
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetMaterial(PPtr<Vorna::Material>(GetScriptingWrapperInstanceID(material)));
}
