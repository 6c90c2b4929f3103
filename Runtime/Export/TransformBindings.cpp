#include "Runtime/Export/TransformBindings.h"

#include <string>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Graphics/Transform.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

namespace
{
const float kLookAtEpsilon = 0.00001f;

Transform* TransformOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Transform>(self);
}
} // namespace

void Transform_CUSTOM_INTERNAL_get_position(MonoObject* self, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetPosition();
}

void Transform_CUSTOM_INTERNAL_set_position(MonoObject* self, const Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->SetPosition(*value);
}

void Transform_CUSTOM_INTERNAL_get_localPosition(MonoObject* self, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetLocalPosition();
}

void Transform_CUSTOM_INTERNAL_set_localPosition(MonoObject* self, const Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->SetLocalPosition(*value);
}

void Transform_CUSTOM_INTERNAL_get_localEulerAngles(MonoObject* self, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetLocalEulerAngles();
}

void Transform_CUSTOM_INTERNAL_set_localEulerAngles(MonoObject* self, const Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->SetLocalEulerAngles(*value);
}

void Transform_CUSTOM_INTERNAL_get_rotation(MonoObject* self, Quaternionf* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetRotation();
}

void Transform_CUSTOM_INTERNAL_set_rotation(MonoObject* self, const Quaternionf* value)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->SetRotation(*value);
}

void Transform_CUSTOM_INTERNAL_get_localRotation(MonoObject* self, Quaternionf* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetLocalRotation();
}

void Transform_CUSTOM_INTERNAL_set_localRotation(MonoObject* self, const Quaternionf* value)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->SetLocalRotation(*value);
}

void Transform_CUSTOM_INTERNAL_get_localScale(MonoObject* self, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetLocalScale();
}

void Transform_CUSTOM_INTERNAL_set_localScale(MonoObject* self, const Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->SetLocalScale(*value);
}

MonoObject* Transform_Get_Custom_PropParent(MonoObject* self)
{
    Transform* transform = TransformOrRaise(self);
    return transform != nullptr ? ObjectToScriptingObject(transform->GetParent()) : nullptr;
}

void Transform_Set_Custom_PropParent(MonoObject* self, MonoObject* value)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->SetParent(ScriptingWrapperToObject<Transform>(value), Transform::kWorldPositionStays);
}

void Transform_CUSTOM_INTERNAL_get_worldToLocalMatrix(MonoObject* self, Matrix4x4f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetWorldToLocalMatrix();
}

void Transform_CUSTOM_INTERNAL_get_localToWorldMatrix(MonoObject* self, Matrix4x4f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetLocalToWorldMatrix();
}

void Transform_CUSTOM_INTERNAL_CALL_LookAt(MonoObject* self, const Vector3f* worldPosition, const Vector3f* worldUp)
{
    Transform* transform = TransformOrRaise(self);
    if (transform == nullptr)
        return;
    Vector3f forward = *worldPosition - transform->GetPosition();
    Quaternionf rotation = Quaternionf::identity();
    if (!LookRotation(forward, *worldUp, &rotation))
    {
        const float length = Magnitude(forward);
        if (length <= kLookAtEpsilon)
            return;
        rotation = FromToRotation(Vector3f(0.0f, 0.0f, 1.0f), forward / length);
    }
    transform->SetRotation(rotation);
}

void Transform_CUSTOM_INTERNAL_CALL_TransformDirection(MonoObject* self, const Vector3f* direction, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->TransformDirection(*direction);
}

void Transform_CUSTOM_INTERNAL_CALL_InverseTransformDirection(MonoObject* self, const Vector3f* direction, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->InverseTransformDirection(*direction);
}

void Transform_CUSTOM_INTERNAL_CALL_TransformPoint(MonoObject* self, const Vector3f* position, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->TransformPoint(*position);
}

void Transform_CUSTOM_INTERNAL_CALL_InverseTransformPoint(MonoObject* self, const Vector3f* position, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->InverseTransformPoint(*position);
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

void Transform_CUSTOM_INTERNAL_get_lossyScale(MonoObject* self, Vector3f* value)
{
    if (Transform* transform = TransformOrRaise(self))
        *value = transform->GetWorldScaleLossy();
}

MonoBoolean Transform_CUSTOM_IsChildOf(MonoObject* self, MonoObject* parent)
{
    Transform* transform = TransformOrRaise(self);
    if (transform == nullptr)
        return 0;
    Transform* ancestor = ScriptingWrapperToObjectOrRaise<Transform>(parent);
    return BoolToScriptingBool(ancestor != nullptr && transform->IsChildOf(*ancestor));
}

void Transform_CUSTOM_INTERNAL_CALL_RotateAround(MonoObject* self, const Vector3f* axis, float angle)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->RotateAround(*axis, angle);
}

void Transform_CUSTOM_INTERNAL_CALL_RotateAroundLocal(MonoObject* self, const Vector3f* axis, float angle)
{
    if (Transform* transform = TransformOrRaise(self))
        transform->RotateAroundLocal(*axis, angle);
}

MonoObject* Transform_CUSTOM_GetChild(MonoObject* self, int index)
{
    Transform* transform = TransformOrRaise(self);
    if (transform == nullptr)
        return nullptr;
    if (index < 0 || index >= transform->GetChildrenCount())
    {
        RaiseVornaException("Transform child out of bounds");
        return nullptr;
    }
    return ObjectToScriptingObject(transform->GetChild(index));
}

