/*
 * Gives scripts the hierarchy, look-at and child lookup calls of a transform. A native first
 * resolves the script wrapper through TransformOrRaise; a null result means the exception is
 * already pending, so it returns null or 0, or simply leaves, without touching anything.
 * Transforms go back to scripts as wrappers through ObjectToScriptingObject.
 */
#include "Runtime/Export/TransformBindings.h"

#include <string>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

namespace
{
// A target no farther away than this, in world units, counts as having no direction.
const float kLookAtEpsilon = 0.00001f;

Transform* TransformOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Transform>(self);
}
} // namespace

MonoObject* Transform_Get_Custom_PropParent(MonoObject* self)
{
    Transform* transform = TransformOrRaise(self);
    return transform != nullptr ? ObjectToScriptingObject(transform->GetParent()) : nullptr;
}

void Transform_Set_Custom_PropParent(MonoObject* self, MonoObject* value)
{
    // The parent is converted without raising because null is a valid value here; a missing self
    // is what raises.
    if (Transform* transform = TransformOrRaise(self))
        transform->SetParent(ScriptingWrapperToObject<Transform>(value), Transform::kWorldPositionStays);
}

void Transform_CUSTOM_INTERNAL_CALL_LookAt(MonoObject* self, const Vector3f* worldPosition, const Vector3f* worldUp)
{
    Transform* transform = TransformOrRaise(self);
    if (transform == nullptr)
        return;
    Vector3f forward = *worldPosition - transform->GetPosition();
    Quaternionf rotation = Quaternionf::identity();
    // A failed LookRotation leaves two cases: a target at the own position, which changes nothing,
    // and a usable direction that worldUp cannot complete.
    if (!LookRotation(forward, *worldUp, &rotation))
    {
        const float length = Magnitude(forward);
        if (length <= kLookAtEpsilon)
            return;
        // Turns +Z onto the direction and ignores worldUp. The length is above the epsilon, so the
        // division is defined: forward (0, 5, 0) has length 5 and becomes (0, 1, 0).
        rotation = FromToRotation(Vector3f(0.0f, 0.0f, 1.0f), forward / length);
    }
    transform->SetRotation(rotation);
}

MonoObject* Transform_Get_Custom_PropRoot(MonoObject* self)
{
    Transform* transform = TransformOrRaise(self);
    return transform != nullptr ? ObjectToScriptingObject(&transform->GetRoot()) : nullptr;
}

MonoObject* Transform_CUSTOM_Find(MonoObject* self, MonoString* name)
{
    Transform* transform = TransformOrRaise(self);
    if (transform == nullptr)
        return nullptr;
    std::string path = ScriptingStringToStdString(name);
    return ObjectToScriptingObject(transform->FindByPath(path.c_str()));
}

MonoBoolean Transform_CUSTOM_IsChildOf(MonoObject* self, MonoObject* parent)
{
    Transform* transform = TransformOrRaise(self);
    if (transform == nullptr)
        return 0;
    // Unlike the parent setter, a null argument raises here, and the answer is then false.
    Transform* ancestor = ScriptingWrapperToObjectOrRaise<Transform>(parent);
    return BoolToScriptingBool(ancestor != nullptr && transform->IsChildOf(*ancestor));
}

MonoObject* Transform_CUSTOM_GetChild(MonoObject* self, int index)
{
    Transform* transform = TransformOrRaise(self);
    if (transform == nullptr)
        return nullptr;
    // With three children the valid indices are 0 to 2; 3 and -1 both raise.
    if (index < 0 || index >= transform->GetChildrenCount())
    {
        RaiseVornaException("Transform child out of bounds");
        return nullptr;
    }
    return ObjectToScriptingObject(transform->GetChild(index));
}

