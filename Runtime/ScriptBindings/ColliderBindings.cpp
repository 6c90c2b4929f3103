#include "Runtime/ExportGenerated/ColliderBindings.h"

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
#include "Runtime/ScriptBindings/RaycastHitConversion.h"
#include "Runtime/ScriptBindings/Private/ScriptingValueLayout.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace ColliderBindingsDetail
{
template<class T, class Value, Value (T::*Get)() const>
Value ColliderValue(MonoObject* self)
{
    T* object = ScriptingWrapperToObjectOrRaise<T>(self);
    return object != NULL ? (object->*Get)() : Value();
}

template<class T, const Vector3f& (T::*Get)() const>
void GetVector(MonoObject* self, Vector3f* value)
{
    if (T* object = ScriptingWrapperToObjectOrRaise<T>(self))
        *value = (object->*Get)();
}

template<class T, void (T::*Set)(const Vector3f&)>
void SetVector(MonoObject* self, const Vector3f* value)
{
    if (T* object = ScriptingWrapperToObjectOrRaise<T>(self))
        (object->*Set)(*value);
}

enum WheelHitField
{
    kWheelHitPoint,
    kWheelHitNormal,
    kWheelHitForwardDir,
    kWheelHitSidewaysDir,
    kWheelHitForce,
    kWheelHitForwardSlip,
    kWheelHitSidewaysSlip,
    kWheelHitCollider
};

const ScriptingValueLayout* GetWheelHitLayout()
{
    static ScriptingValueLayout s_Layout("WheelHit",
                                         { "m_Point", "m_Normal", "m_ForwardDir", "m_SidewaysDir", "m_Force", "m_ForwardSlip", "m_SidewaysSlip", "m_Collider" });
    MonoManager* manager = GetMonoManagerPtr();
    return s_Layout.Resolve(manager != NULL ? manager->GetEngineClass("WheelHit") : NULL) ? &s_Layout : NULL;
}

void WriteWheelHit(const ScriptingValueLayout& layout, char* dest, const WheelGroundHit& hit)
{
    layout.Write(dest, kWheelHitPoint, hit.point);
    layout.Write(dest, kWheelHitNormal, hit.normal);
    layout.Write(dest, kWheelHitForwardDir, hit.forwardDir);
    layout.Write(dest, kWheelHitSidewaysDir, hit.sidewaysDir);
    layout.Write(dest, kWheelHitForce, hit.force);
    layout.Write(dest, kWheelHitForwardSlip, hit.forwardSlip);
    layout.Write(dest, kWheelHitSidewaysSlip, hit.sidewaysSlip);
    layout.WriteObject(dest, kWheelHitCollider, ObjectToScriptingObject(hit.collider));
}
} // namespace ColliderBindingsDetail

using namespace ColliderBindingsDetail;

void Collider_INTERNAL_CALL_ClosestPointOnBounds(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self);
    *result = collider != NULL ? collider->ClosestPointOnBounds(*position) : Vector3f();
}

// The ray's direction is taken as given.
MonoBoolean Collider_INTERNAL_CALL_Internal_Raycast(MonoObject* self, const Ray* ray, void* hitInfo, float distance)
{
    ClearScriptingRaycastHitCollider(hitInfo);
    Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self);
    if (collider == NULL)
        return 0;
    RaycastHit hit = {};
    if (!collider->Raycast(*ray, distance, hit))
        return 0;
    hit.collider = collider;
    RaycastHitToScripting(hit, hitInfo);
    return 1;
}

MonoObject* Collider_get_material(MonoObject* self)
{
    Collider* collider = ScriptingWrapperToObjectOrRaise<Collider>(self);
    if (collider == NULL)
        return NULL;
    PhysicMaterial* shared = collider->GetMaterial();
    PhysicMaterial* instance = GetInstantiatedPhysicMaterial(shared, collider->GetInstanceID());
    if (instance != shared)
        collider->SetMaterial(instance);
    return ObjectToScriptingObject(instance);
}

// Reset and awoken before the wrapper is attached, unlike other scripted constructors.
void PhysicMaterial_Internal_CreateDynamicsMaterial(MonoObject* self, MonoString* name)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    PhysicMaterial* material = new (kMemBaseObject, __FILE__, __LINE__) PhysicMaterial(kMemBaseObject, CreateAndRegister);
    Object::AllocateNewInstanceID(material);
    ResetAndAwake(*material);
    material->SetName(ScriptingStringToStdString(name).c_str());
    AttachScriptingWrapper(self, material);
}

// Without contact the record is left as the caller passed it.
MonoBoolean WheelCollider_GetGroundHit(MonoObject* self, void* hit)
{
    WheelCollider* wheel = ScriptingWrapperToObjectOrRaise<WheelCollider>(self);
    if (wheel == NULL)
        return 0;
    WheelGroundHit ground = {};
    if (!wheel->GetGroundHit(ground))
        return 0;
    const ScriptingValueLayout* layout = GetWheelHitLayout();
    if (layout == NULL)
        return 0;
    WriteWheelHit(*layout, static_cast<char*>(hit), ground);
    return 1;
}
