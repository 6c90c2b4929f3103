/*
 * Exposes a projector's clip planes, view shape, ignored layers and material to scripts. Each
 * function resolves the wrapper through ProjectorOrRaise and then makes one call on the native
 * object. If that gives NULL, setters do nothing and getters return zero or NULL.
 */
#include "Runtime/ExportGenerated/RenderingExtrasBindings.h"

#include "Runtime/Camera/Projector.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Shaders/Material.h"

namespace
{
// The result can be NULL, so each function below tests it before calling a member.
Projector* ProjectorOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Projector>(self);
}
} // namespace

float Projector_get_nearClipPlane(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    return projector != NULL ? projector->GetNearClipPlane() : 0.0f;
}

void Projector_set_nearClipPlane(MonoObject* self, float value)
{
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetNearClipPlane(value);
}

float Projector_get_farClipPlane(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    return projector != NULL ? projector->GetFarClipPlane() : 0.0f;
}

void Projector_set_farClipPlane(MonoObject* self, float value)
{
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetFarClipPlane(value);
}

float Projector_get_fieldOfView(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    return projector != NULL ? projector->GetFieldOfView() : 0.0f;
}

void Projector_set_fieldOfView(MonoObject* self, float value)
{
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetFieldOfView(value);
}

float Projector_get_aspectRatio(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    return projector != NULL ? projector->GetAspectRatio() : 0.0f;
}

void Projector_set_aspectRatio(MonoObject* self, float value)
{
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetAspectRatio(value);
}

MonoBoolean Projector_get_orthographic(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    // && binds tighter than ?:, so the NULL test guards the member call and a missing projector
    // gives 0.
    return projector != NULL && projector->GetOrthographic() ? 1 : 0;
}

void Projector_set_orthographic(MonoObject* self, MonoBoolean value)
{
    // Comparing with zero turns any nonzero byte into true.
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetOrthographic(value != 0);
}

float Projector_get_orthographicSize(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    return projector != NULL ? projector->GetOrthographicSize() : 0.0f;
}

void Projector_set_orthographicSize(MonoObject* self, float value)
{
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetOrthographicSize(value);
}

// The native mask is unsigned. The cast keeps its bits, so a mask with only the top bit set,
// 0x80000000, reads as -2147483648 in a script.
int Projector_get_ignoreLayers(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    return projector != NULL ? int(projector->GetIgnoreLayers()) : 0;
}

void Projector_set_ignoreLayers(MonoObject* self, int value)
{
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetIgnoreLayers(UInt32(value));
}

MonoObject* Projector_get_material(MonoObject* self)
{
    Projector* projector = ProjectorOrRaise(self);
    // The projector holds a reference to its material and not a direct pointer, so Resolve must
    // find the object before it can be wrapped for the script.
    return projector != NULL ? ObjectToScriptingObject(projector->GetMaterial().Resolve()) : NULL;
}

void Projector_set_material(MonoObject* self, MonoObject* material)
{
    // Only the instance ID of the material is taken from its wrapper and stored in a PPtr; the
    // material itself is not looked up here, and the getter resolves it later.
    if (Projector* projector = ProjectorOrRaise(self))
        projector->SetMaterial(PPtr<Vorna::Material>(GetScriptingWrapperInstanceID(material)));
}
