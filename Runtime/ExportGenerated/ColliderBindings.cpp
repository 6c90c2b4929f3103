/*
 * Connects the managed collider classes, physics materials and wheel contact records to their
 * native objects. Property calls resolve the wrapper and run one native accessor through a shared
 * template; without a native object, a read gives a default or leaves the output alone, and a
 * write does nothing. Raycasts and wheel contacts fill a managed record that the caller passes in.
 * For wheel contacts the field offsets are asked from Mono and cached per managed class, and that
 * cache is the only state kept here.
 */
#include "Runtime/ExportGenerated/ColliderBindings.h"

#include <cstring>

#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CapsuleCollider.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/MeshCollider.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/RaycastCollider.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/Dynamics/WheelCollider.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ExportGenerated/PhysicsQueryBindings.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace ColliderBindingsDetail
{
// Works for any native type with a matching const accessor, which is why the physics material
// properties below use it as well as the colliders.
template<class T, class Value, Value (T::*Get)() const>
Value ColliderValue(MonoObject* self)
{
    T* object = ScriptingWrapperToObjectOrRaise<T>(self);
    // Value() gives 0, 0.0f or false, according to the property's type.
    return object != NULL ? (object->*Get)() : Value();
}

// The setter must take its argument by value. Structs go through SetVector or CopyColliderValueIn,
// whose setters take a const reference.
template<class T, class Value, void (T::*Set)(Value)>
void SetColliderValue(MonoObject* self, Value value)
{
    if (T* object = ScriptingWrapperToObjectOrRaise<T>(self))
        (object->*Set)(value);
}

// Without a native object the output vector is not touched, so the managed caller sees whatever it
// had put there.
template<class T, const Vector3f& (T::*Get)() const>
void GetVector(MonoObject* self, Vector3f* value)
{
    if (T* object = ScriptingWrapperToObjectOrRaise<T>(self))
        *value = (object->*Get)();
}

// The pointer is dereferenced once the object is found, so it must not be null.
template<class T, void (T::*Set)(const Vector3f&)>
void SetVector(MonoObject* self, const Vector3f* value)
{
    if (T* object = ScriptingWrapperToObjectOrRaise<T>(self))
        (object->*Set)(*value);
}

// Serves both the material and the sharedMaterial setter, so assigning through either stores the
// given object itself and makes no copy. A material argument without a native object still leads
// to SetMaterial, with null.
void SetMaterialOf(MonoObject* self, MonoObject* material)
{
    if (Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self))
        collider->SetMaterial(ScriptingWrapperToObject<PhysicMaterial>(material));
}
// The same pattern as GetVector with the struct type left open, used here for springs and friction
// curves. The assignment writes a whole native struct into the caller's memory, so the managed
// struct must have the same layout.
template<class T, class Value, const Value& (T::*Get)() const>
void CopyColliderValueOut(MonoObject* self, Value* value)
{
    if (T* object = ScriptingWrapperToObjectOrRaise<T>(self))
        *value = (object->*Get)();
}

// Replaces the whole struct, so a script that wants to change one field has to read the struct,
// edit it and write it back.
template<class T, class Value, void (T::*Set)(const Value&)>
void CopyColliderValueIn(MonoObject* self, const Value* value)
{
    if (T* object = ScriptingWrapperToObjectOrRaise<T>(self))
        (object->*Set)(*value);
}

// Offsets inside the unboxed managed WheelHit, taken from Mono.
struct WheelHitLayout
{
    // Doubles as the cache key: NULL never equals a loaded class, so the first successful lookup
    // fills the layout.
    MonoClass* klass = NULL;
    // Byte offsets from the start of the record; -1 marks a field that was not found.
    int point = -1, normal = -1, forwardDir = -1, sidewaysDir = -1, force = -1, forwardSlip = -1, sidewaysSlip = -1, collider = -1;
};

// Mono counts field offsets from the start of the boxed object, header included, while the record
// written here has no header. With a 16-byte header on a 64-bit platform, a first field reported
// at 16 becomes 0, and one that follows a 12-byte vector goes from 28 to 12.
int WheelHitFieldOffset(MonoClass* klass, const char* name)
{
    // The match is by name at run time, so renaming a field in the managed struct does not break
    // the build but makes this return -1.
    MonoClassField* field = mono_class_get_field_from_name(klass, name);
    return field != NULL ? (int)mono_field_get_offset(field) - (int)sizeof(MonoObject) : -1;
}

// Returns the cached offsets, or NULL after logging an error. The pointer refers to one static
// object that is overwritten when the managed class changes, so callers should use it at once and
// not keep it.
const WheelHitLayout* GetWheelHitLayout()
{
    static WheelHitLayout s_WheelHitLayout;
    MonoManager* manager = GetMonoManagerPtr();
    // Looked up on every call, even with a filled cache, because the class pointer is what tells
    // whether the cached offsets still apply.
    MonoClass* klass = manager != NULL ? manager->GetEngineClass("WheelHit") : NULL;
    if (klass == NULL)
    {
        ErrorString("WheelHit: the engine API class VornaEngine.WheelHit is not loaded");
        return NULL;
    }
    // A different class pointer means that the managed type was loaded anew, and its offsets have
    // to be asked again.
    if (s_WheelHitLayout.klass != klass)
    {
        // Filled in a local copy first, so an incomplete layout never reaches the cache. After a
        // failure the next call tries again and logs again.
        WheelHitLayout layout;
        layout.klass = klass;
        layout.point = WheelHitFieldOffset(klass, "m_Point");
        layout.normal = WheelHitFieldOffset(klass, "m_Normal");
        layout.forwardDir = WheelHitFieldOffset(klass, "m_ForwardDir");
        layout.sidewaysDir = WheelHitFieldOffset(klass, "m_SidewaysDir");
        layout.force = WheelHitFieldOffset(klass, "m_Force");
        layout.forwardSlip = WheelHitFieldOffset(klass, "m_ForwardSlip");
        layout.sidewaysSlip = WheelHitFieldOffset(klass, "m_SidewaysSlip");
        layout.collider = WheelHitFieldOffset(klass, "m_Collider");
        // The test is for below zero, because 0 is a valid offset: that of the record's first
        // field.
        if (layout.point < 0 || layout.normal < 0 || layout.forwardDir < 0 || layout.sidewaysDir < 0 || layout.force < 0 || layout.forwardSlip < 0 ||
            layout.sidewaysSlip < 0 || layout.collider < 0)
        {
            ErrorString("WheelHit: the managed record lacks one of its fields");
            return NULL;
        }
        s_WheelHitLayout = layout;
    }
    return &s_WheelHitLayout;
}

// Writes the contact into the unboxed managed record at dest. The offsets must come from
// GetWheelHitLayout, which has ruled out -1; a negative one would write before the record.
void WriteWheelHit(const WheelHitLayout& layout, char* dest, const WheelGroundHit& hit)
{
    // The position of each field is known only at run time, so the values are copied as bytes to
    // the computed address and not through a native struct. The sizes come from the native types,
    // so the managed fields must be as wide.
    std::memcpy(dest + layout.point, &hit.point, sizeof(Vector3f));
    std::memcpy(dest + layout.normal, &hit.normal, sizeof(Vector3f));
    std::memcpy(dest + layout.forwardDir, &hit.forwardDir, sizeof(Vector3f));
    std::memcpy(dest + layout.sidewaysDir, &hit.sidewaysDir, sizeof(Vector3f));
    std::memcpy(dest + layout.force, &hit.force, sizeof(float));
    std::memcpy(dest + layout.forwardSlip, &hit.forwardSlip, sizeof(float));
    std::memcpy(dest + layout.sidewaysSlip, &hit.sidewaysSlip, sizeof(float));
    // The collider field is a managed reference, and the record may lie inside a heap object. The
    // store goes through the write barrier so that the garbage collector learns of it; a plain
    // byte copy would bypass that.
    mono_gc_wbarrier_generic_store(dest + layout.collider, ObjectToScriptingObject(hit.collider));
}
} // namespace ColliderBindingsDetail

using namespace ColliderBindingsDetail;

// The accessor is instantiated with native bool and converted outside the template, so a missing
// collider reads as false.
MonoBoolean Collider_get_enabled(MonoObject* self) { return BoolToScriptingBool(ColliderValue<Collider, bool, &Collider::GetEnabled>(self)); }
void Collider_set_enabled(MonoObject* self, MonoBoolean value) { SetColliderValue<Collider, bool, &Collider::SetEnabled>(self, ScriptingBoolToBool(value)); }
MonoBoolean Collider_get_isTrigger(MonoObject* self) { return BoolToScriptingBool(ColliderValue<Collider, bool, &Collider::GetIsTrigger>(self)); }
void Collider_set_isTrigger(MonoObject* self, MonoBoolean value) { SetColliderValue<Collider, bool, &Collider::SetIsTrigger>(self, ScriptingBoolToBool(value)); }

MonoObject* Collider_get_attachedRigidbody(MonoObject* self)
{
    Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self);
    // The body is not checked here, so a collider without one passes null on to the conversion.
    return collider != NULL ? ObjectToScriptingObject(collider->GetRigidbody()) : NULL;
}

// The bounds are written only when a native collider exists; otherwise the caller's box stays as
// it was.
void Collider_INTERNAL_get_bounds(MonoObject* self, AABB* value)
{
    if (Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self))
        *value = collider->GetBounds();
}

// The vector is returned by value and not through an out pointer, so the managed declaration has
// to return the struct as well. A missing collider gives a default-constructed vector.
Vector3f Collider_INTERNAL_CALL_ClosestPointOnBounds(MonoObject* self, const Vector3f* position)
{
    Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self);
    return collider != NULL ? collider->ClosestPointOnBounds(*position) : Vector3f();
}

// The ray's direction is taken as given.
MonoBoolean Collider_INTERNAL_CALL_Internal_Raycast(MonoObject* self, const Ray* ray, void* hitInfo, float distance)
{
    // Comes before the lookup so that both early returns below leave the record without a collider
    // from an earlier query.
    ClearScriptingRaycastHitCollider(hitInfo);
    Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self);
    if (collider == NULL)
        return 0;
    // Zeroed so that fields the raycast does not set reach the script as zero and not as stack
    // contents.
    RaycastHit hit = {};
    if (!collider->Raycast(*ray, distance, hit))
        return 0;
    // The hit is tied to the collider that was asked, whether or not the raycast filled this
    // field, and it has to be set before the conversion reads it.
    hit.collider = collider;
    RaycastHitToScripting(hit, hitInfo);
    return 1;
}

// Hands out the assigned material itself, so a script that edits it edits the object that other
// colliders may share. Collider_get_material is the variant that can make an instance first.
MonoObject* Collider_get_sharedMaterial(MonoObject* self)
{
    Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self);
    return collider != NULL ? ObjectToScriptingObject(collider->GetMaterial()) : NULL;
}

void Collider_set_sharedMaterial(MonoObject* self, MonoObject* material) { SetMaterialOf(self, material); }
void Collider_set_material(MonoObject* self, MonoObject* material) { SetMaterialOf(self, material); }

// Reading this property can change the collider. If the collider holds A and the helper returns a
// different object B for this collider's ID, B is assigned to the collider and returned; if the
// helper returns A, nothing is assigned.
MonoObject* Collider_get_material(MonoObject* self)
{
    Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self);
    if (collider == NULL)
        return NULL;
    PhysicMaterial* shared = collider->GetMaterial();
    PhysicMaterial* instance = GetInstantiatedPhysicMaterial(shared, collider->GetInstanceID());
    // Skips a needless SetMaterial call when the collider already holds the object being returned.
    if (instance != shared)
        collider->SetMaterial(instance);
    return ObjectToScriptingObject(instance);
}

// The concrete type is named in each of these bindings, so a wrapper is resolved to a box, sphere
// or capsule and not merely to a collider.
void BoxCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value) { GetVector<BoxCollider, &BoxCollider::GetCenter>(self, value); }
void BoxCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value) { SetVector<BoxCollider, &BoxCollider::SetCenter>(self, value); }
void BoxCollider_INTERNAL_get_size(MonoObject* self, Vector3f* value) { GetVector<BoxCollider, &BoxCollider::GetSize>(self, value); }
void BoxCollider_INTERNAL_set_size(MonoObject* self, const Vector3f* value) { SetVector<BoxCollider, &BoxCollider::SetSize>(self, value); }
void SphereCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value) { GetVector<SphereCollider, &SphereCollider::GetCenter>(self, value); }
void SphereCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value) { SetVector<SphereCollider, &SphereCollider::SetCenter>(self, value); }
float SphereCollider_get_radius(MonoObject* self) { return ColliderValue<SphereCollider, float, &SphereCollider::GetRadius>(self); }
void SphereCollider_set_radius(MonoObject* self, float value) { SetColliderValue<SphereCollider, float, &SphereCollider::SetRadius>(self, value); }
void CapsuleCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value) { GetVector<CapsuleCollider, &CapsuleCollider::GetCenter>(self, value); }
void CapsuleCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value) { SetVector<CapsuleCollider, &CapsuleCollider::SetCenter>(self, value); }
float CapsuleCollider_get_radius(MonoObject* self) { return ColliderValue<CapsuleCollider, float, &CapsuleCollider::GetRadius>(self); }
void CapsuleCollider_set_radius(MonoObject* self, float value) { SetColliderValue<CapsuleCollider, float, &CapsuleCollider::SetRadius>(self, value); }
float CapsuleCollider_get_height(MonoObject* self) { return ColliderValue<CapsuleCollider, float, &CapsuleCollider::GetHeight>(self); }
void CapsuleCollider_set_height(MonoObject* self, float value) { SetColliderValue<CapsuleCollider, float, &CapsuleCollider::SetHeight>(self, value); }
// The axis crosses as a plain int in both directions, and its range is not tested here.
int CapsuleCollider_get_direction(MonoObject* self) { return ColliderValue<CapsuleCollider, int, &CapsuleCollider::GetDirection>(self); }
void CapsuleCollider_set_direction(MonoObject* self, int value) { SetColliderValue<CapsuleCollider, int, &CapsuleCollider::SetDirection>(self, value); }

// Reset and awoken before the wrapper is attached, unlike other scripted constructors.
void PhysicMaterial_Internal_CreateDynamicsMaterial(MonoObject* self, MonoString* name)
{
    // There is no native object to look up yet, so the usual wrapper lookup cannot be used and
    // null needs its own check. It comes before the allocation, so a failed call creates no
    // material.
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    PhysicMaterial* material = new (kMemBaseObject, __FILE__, __LINE__) PhysicMaterial(kMemBaseObject, CreateAndRegister);
    // The ID is given before the reset and awake step, so the material already has its identity
    // when that code runs.
    Object::AllocateNewInstanceID(material);
    ResetAndAwake(*material);
    // Set after the reset, so that the reset cannot replace the name. The temporary string lives
    // until the end of this statement, which covers the pointer passed to SetName.
    material->SetName(ScriptingStringToStdString(name).c_str());
    AttachScriptingWrapper(self, material);
}

// Reuses the collider templates with PhysicMaterial as T; a material without a native object reads
// as 0.
float PhysicMaterial_get_dynamicFriction(MonoObject* self) { return ColliderValue<PhysicMaterial, float, &PhysicMaterial::GetDynamicFriction>(self); }
void PhysicMaterial_set_dynamicFriction(MonoObject* self, float value) { SetColliderValue<PhysicMaterial, float, &PhysicMaterial::SetDynamicFriction>(self, value); }
float PhysicMaterial_get_staticFriction(MonoObject* self) { return ColliderValue<PhysicMaterial, float, &PhysicMaterial::GetStaticFriction>(self); }
void PhysicMaterial_set_staticFriction(MonoObject* self, float value) { SetColliderValue<PhysicMaterial, float, &PhysicMaterial::SetStaticFriction>(self, value); }
float PhysicMaterial_get_bounciness(MonoObject* self) { return ColliderValue<PhysicMaterial, float, &PhysicMaterial::GetBounciness>(self); }
void PhysicMaterial_set_bounciness(MonoObject* self, float value) { SetColliderValue<PhysicMaterial, float, &PhysicMaterial::SetBounciness>(self, value); }
float PhysicMaterial_get_dynamicFriction2(MonoObject* self) { return ColliderValue<PhysicMaterial, float, &PhysicMaterial::GetDynamicFriction2>(self); }
void PhysicMaterial_set_dynamicFriction2(MonoObject* self, float value) { SetColliderValue<PhysicMaterial, float, &PhysicMaterial::SetDynamicFriction2>(self, value); }
float PhysicMaterial_get_staticFriction2(MonoObject* self) { return ColliderValue<PhysicMaterial, float, &PhysicMaterial::GetStaticFriction2>(self); }
void PhysicMaterial_set_staticFriction2(MonoObject* self, float value) { SetColliderValue<PhysicMaterial, float, &PhysicMaterial::SetStaticFriction2>(self, value); }
void PhysicMaterial_INTERNAL_get_frictionDirection2(MonoObject* self, Vector3f* value) { GetVector<PhysicMaterial, &PhysicMaterial::GetFrictionDirection2>(self, value); }
void PhysicMaterial_INTERNAL_set_frictionDirection2(MonoObject* self, const Vector3f* value) { SetVector<PhysicMaterial, &PhysicMaterial::SetFrictionDirection2>(self, value); }
// The combine modes are exchanged as plain integers, so a new mode needs matching numbers on the
// managed and native sides.
int PhysicMaterial_get_frictionCombine(MonoObject* self) { return ColliderValue<PhysicMaterial, int, &PhysicMaterial::GetFrictionCombine>(self); }
void PhysicMaterial_set_frictionCombine(MonoObject* self, int value) { SetColliderValue<PhysicMaterial, int, &PhysicMaterial::SetFrictionCombine>(self, value); }
int PhysicMaterial_get_bounceCombine(MonoObject* self) { return ColliderValue<PhysicMaterial, int, &PhysicMaterial::GetBounceCombine>(self); }
void PhysicMaterial_set_bounceCombine(MonoObject* self, int value) { SetColliderValue<PhysicMaterial, int, &PhysicMaterial::SetBounceCombine>(self, value); }

void RaycastCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value) { GetVector<RaycastCollider, &RaycastCollider::GetCenter>(self, value); }
void RaycastCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value) { SetVector<RaycastCollider, &RaycastCollider::SetCenter>(self, value); }
float RaycastCollider_get_length(MonoObject* self) { return ColliderValue<RaycastCollider, float, &RaycastCollider::GetLength>(self); }
void RaycastCollider_set_length(MonoObject* self, float value) { SetColliderValue<RaycastCollider, float, &RaycastCollider::SetLength>(self, value); }

// Returns the assigned mesh without making an instance, and a null mesh is passed on to the
// conversion.
MonoObject* MeshCollider_get_sharedMesh(MonoObject* self)
{
    MeshCollider* collider = ScriptingWrapperToObjectOrRaise<MeshCollider>(self);
    return collider != NULL ? ObjectToScriptingObject(collider->GetSharedMesh()) : NULL;
}

void MeshCollider_set_sharedMesh(MonoObject* self, MonoObject* mesh)
{
    // Only self goes through the raising lookup. A null mesh argument is accepted and ends in a
    // SetSharedMesh call with whatever the plain lookup gives.
    if (MeshCollider* collider = ScriptingWrapperToObjectOrRaise<MeshCollider>(self))
        collider->SetSharedMesh(ScriptingWrapperToObject<Mesh>(mesh));
}

MonoBoolean MeshCollider_get_convex(MonoObject* self) { return BoolToScriptingBool(ColliderValue<MeshCollider, bool, &MeshCollider::GetConvex>(self)); }
void MeshCollider_set_convex(MonoObject* self, MonoBoolean value) { SetColliderValue<MeshCollider, bool, &MeshCollider::SetConvex>(self, ScriptingBoolToBool(value)); }
MonoBoolean MeshCollider_get_smoothSphereCollisions(MonoObject* self)
{
    return BoolToScriptingBool(ColliderValue<MeshCollider, bool, &MeshCollider::GetSmoothSphereCollisions>(self));
}
void MeshCollider_set_smoothSphereCollisions(MonoObject* self, MonoBoolean value)
{
    SetColliderValue<MeshCollider, bool, &MeshCollider::SetSmoothSphereCollisions>(self, ScriptingBoolToBool(value));
}

void WheelCollider_INTERNAL_get_center(MonoObject* self, Vector3f* value) { GetVector<WheelCollider, &WheelCollider::GetCenter>(self, value); }
void WheelCollider_INTERNAL_set_center(MonoObject* self, const Vector3f* value) { SetVector<WheelCollider, &WheelCollider::SetCenter>(self, value); }
float WheelCollider_get_radius(MonoObject* self) { return ColliderValue<WheelCollider, float, &WheelCollider::GetRadius>(self); }
void WheelCollider_set_radius(MonoObject* self, float value) { SetColliderValue<WheelCollider, float, &WheelCollider::SetRadius>(self, value); }
float WheelCollider_get_suspensionDistance(MonoObject* self) { return ColliderValue<WheelCollider, float, &WheelCollider::GetSuspensionDistance>(self); }
void WheelCollider_set_suspensionDistance(MonoObject* self, float value) { SetColliderValue<WheelCollider, float, &WheelCollider::SetSuspensionDistance>(self, value); }
// The spring is copied out as one struct; without a native wheel the caller's struct is not
// written.
void WheelCollider_INTERNAL_get_suspensionSpring(MonoObject* self, JointSpring* value)
{
    CopyColliderValueOut<WheelCollider, JointSpring, &WheelCollider::GetSuspensionSpring>(self, value);
}
void WheelCollider_INTERNAL_set_suspensionSpring(MonoObject* self, const JointSpring* value)
{
    CopyColliderValueIn<WheelCollider, JointSpring, &WheelCollider::SetSuspensionSpring>(self, value);
}
float WheelCollider_get_mass(MonoObject* self) { return ColliderValue<WheelCollider, float, &WheelCollider::GetMass>(self); }
void WheelCollider_set_mass(MonoObject* self, float value) { SetColliderValue<WheelCollider, float, &WheelCollider::SetMass>(self, value); }
// Both friction curves use the same struct type and differ only in the accessor, so a mix-up of
// forward and sideways would still compile.
void WheelCollider_INTERNAL_get_forwardFriction(MonoObject* self, WheelFrictionCurve* value)
{
    CopyColliderValueOut<WheelCollider, WheelFrictionCurve, &WheelCollider::GetForwardFriction>(self, value);
}
void WheelCollider_INTERNAL_set_forwardFriction(MonoObject* self, const WheelFrictionCurve* value)
{
    CopyColliderValueIn<WheelCollider, WheelFrictionCurve, &WheelCollider::SetForwardFriction>(self, value);
}
void WheelCollider_INTERNAL_get_sidewaysFriction(MonoObject* self, WheelFrictionCurve* value)
{
    CopyColliderValueOut<WheelCollider, WheelFrictionCurve, &WheelCollider::GetSidewaysFriction>(self, value);
}
void WheelCollider_INTERNAL_set_sidewaysFriction(MonoObject* self, const WheelFrictionCurve* value)
{
    CopyColliderValueIn<WheelCollider, WheelFrictionCurve, &WheelCollider::SetSidewaysFriction>(self, value);
}
float WheelCollider_get_motorTorque(MonoObject* self) { return ColliderValue<WheelCollider, float, &WheelCollider::GetMotorTorque>(self); }
void WheelCollider_set_motorTorque(MonoObject* self, float value) { SetColliderValue<WheelCollider, float, &WheelCollider::SetMotorTorque>(self, value); }
float WheelCollider_get_brakeTorque(MonoObject* self) { return ColliderValue<WheelCollider, float, &WheelCollider::GetBrakeTorque>(self); }
void WheelCollider_set_brakeTorque(MonoObject* self, float value) { SetColliderValue<WheelCollider, float, &WheelCollider::SetBrakeTorque>(self, value); }
float WheelCollider_get_steerAngle(MonoObject* self) { return ColliderValue<WheelCollider, float, &WheelCollider::GetSteerAngle>(self); }
void WheelCollider_set_steerAngle(MonoObject* self, float value) { SetColliderValue<WheelCollider, float, &WheelCollider::SetSteerAngle>(self, value); }
// Any const member without parameters can serve as the accessor, so IsGrounded fits even though it
// is not named like a getter. This state and the rpm below have no setters.
MonoBoolean WheelCollider_get_isGrounded(MonoObject* self) { return BoolToScriptingBool(ColliderValue<WheelCollider, bool, &WheelCollider::IsGrounded>(self)); }
float WheelCollider_get_rpm(MonoObject* self) { return ColliderValue<WheelCollider, float, &WheelCollider::GetRpm>(self); }

// Without contact the record is left as the caller passed it.
MonoBoolean WheelCollider_GetGroundHit(MonoObject* self, void* hit)
{
    WheelCollider* wheel = ScriptingWrapperToObjectOrRaise<WheelCollider>(self);
    if (wheel == NULL)
        return 0;
    // Zeroed first, so that a field the wheel does not fill is copied out as zero.
    WheelGroundHit ground = {};
    if (!wheel->GetGroundHit(ground))
        return 0;
    // Resolved only after a contact is found, so a wheel in the air neither looks up the managed
    // class nor logs an error about it.
    const WheelHitLayout* layout = GetWheelHitLayout();
    // Gives 0 although the wheel touches the ground, because the contact cannot be written without
    // the offsets. The error is already logged.
    if (layout == NULL)
        return 0;
    // The cast to char* makes the offsets count in bytes. The pointer must refer to the first
    // field of the unboxed record, as the offsets leave out the object header.
    WriteWheelHit(*layout, static_cast<char*>(hit), ground);
    return 1;
}
