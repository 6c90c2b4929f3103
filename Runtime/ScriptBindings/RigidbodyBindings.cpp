/*
 * Connects script calls on rigid bodies and constant forces to their native components. Each call
 * first resolves the managed wrapper to a native pointer; if that fails an exception has been
 * raised, and the function falls through to a default result or does nothing. Templates taking
 * member pointers hold this pattern for plain getters and setters. Sweeps also normalize their
 * direction first and convert native hits into managed ones at the end.
 */
#include "Runtime/ExportGenerated/RigidbodyBindings.h"

#include <cmath>
#include <vector>

#include "Runtime/Dynamics/ConstantForce.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ScriptBindings/RaycastHitConversion.h"

namespace RigidbodyBindingsDetail
{
Rigidbody* BodyOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Rigidbody>(self);
}

// The getter is a template argument, so one body serves every const accessor without parameters. A
// failed lookup yields Value(), which is false for bool; script code sees the exception instead of
// that result.
template<class Value, Value (Rigidbody::*Get)() const>
Value BodyValue(MonoObject* self)
{
    Rigidbody* body = BodyOrRaise(self);
    return body != NULL ? (body->*Get)() : Value();
}

// On a failed lookup the output is left as the caller passed it, since the exception is already
// raised.
template<Vector3f ConstantForce::*Field>
void GetForceField(MonoObject* self, Vector3f* value)
{
    if (ConstantForce* force = ScriptingWrapperToObjectOrRaise<ConstantForce>(self))
        *value = force->*Field;
}

template<Vector3f ConstantForce::*Field>
void SetForceField(MonoObject* self, const Vector3f* value)
{
    if (ConstantForce* force = ScriptingWrapperToObjectOrRaise<ConstantForce>(self))
        force->*Field = *value;
}

// Near-zero and non-finite directions sweep nothing.
bool SweepDirection(const Vector3f& direction, Vector3f& unit)
{
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z))
        return false;
    // Scales to unit length, so that the sweep distance alone sets the reach: (3, 0, 4) has length
    // 5 and becomes (0.6, 0, 0.8).
    const float length = Magnitude(direction);
    // The negated comparison also rejects a NaN length, which "length <= 1e-5f" would let through.
    if (!(length > 1e-5f))
        return false;
    unit = direction / length;
    return true;
}
} // namespace RigidbodyBindingsDetail

using namespace RigidbodyBindingsDetail;

void Rigidbody_INTERNAL_CALL_AddForceAtPosition(MonoObject* self, const Vector3f* force, const Vector3f* position, int mode)
{
    if (Rigidbody* body = BodyOrRaise(self))
        body->AddForceAtPosition(*force, *position, mode);
}

void Rigidbody_INTERNAL_CALL_AddExplosionForce(MonoObject* self, float explosionForce, const Vector3f* explosionPosition, float explosionRadius,
                                               float upwardsModifier, int mode)
{
    if (Rigidbody* body = BodyOrRaise(self))
        body->AddExplosionForce(explosionForce, *explosionPosition, explosionRadius, upwardsModifier, mode);
}

void Rigidbody_INTERNAL_CALL_ClosestPointOnBounds(MonoObject* self, const Vector3f* position, Vector3f* result)
{
    Rigidbody* body = BodyOrRaise(self);
    // The native call demands a place for the squared distance; the script call has no use for it,
    // so it is dropped.
    float squaredDistance = 0.0f;
    *result = body != NULL ? body->ClosestPointOnBounds(*position, squaredDistance) : Vector3f();
}

void Rigidbody_INTERNAL_CALL_GetPointVelocity(MonoObject* self, const Vector3f* worldPoint, Vector3f* result)
{
    Rigidbody* body = BodyOrRaise(self);
    *result = body != NULL ? body->GetPointVelocity(*worldPoint) : Vector3f();
}

void Rigidbody_INTERNAL_CALL_GetRelativePointVelocity(MonoObject* self, const Vector3f* relativePoint, Vector3f* result)
{
    Rigidbody* body = BodyOrRaise(self);
    *result = body != NULL ? body->GetRelativePointVelocity(*relativePoint) : Vector3f();
}

MonoBoolean Rigidbody_INTERNAL_CALL_IsSleeping(MonoObject* self) { return BoolToScriptingBool(BodyValue<bool, &Rigidbody::IsSleeping>(self)); }

MonoBoolean Rigidbody_INTERNAL_CALL_SweepTest(MonoObject* self, const Vector3f* direction, void* hitInfo, float distance)
{
    // Cleared before the first early return, so a false result cannot leave a collider from an
    // earlier sweep in the caller's struct.
    ClearScriptingRaycastHitCollider(hitInfo);
    Vector3f unit;
    if (!SweepDirection(*direction, unit))
        return 0;
    Rigidbody* body = BodyOrRaise(self);
    if (body == NULL)
        return 0;
    RaycastHit hit = {};
    if (!body->SweepTest(unit, distance, hit))
        return 0;
    RaycastHitToScripting(hit, hitInfo);
    return 1;
}

// An unusable direction gives an empty array, while null comes back here only when the body lookup
// failed. The direction is tested first, so a zero direction gives the empty array without looking
// at the body.
MonoArray* Rigidbody_INTERNAL_CALL_SweepTestAll(MonoObject* self, const Vector3f* direction, float distance)
{
    Vector3f unit;
    if (!SweepDirection(*direction, unit))
        return RaycastHitsToScriptArray(NULL, 0);
    Rigidbody* body = BodyOrRaise(self);
    if (body == NULL)
        return NULL;
    const std::vector<RaycastHit>& hits = body->SweepTestAll(unit, distance);
    // data() of an empty vector has no specified value, so NULL is passed in its place.
    return RaycastHitsToScriptArray(hits.empty() ? NULL : hits.data(), hits.size());
}

// Each getter and setter pair below must name the same member. The setters store straight into the
// component and call nothing afterwards.
void ConstantForce_INTERNAL_get_force(MonoObject* self, Vector3f* value) { GetForceField<&ConstantForce::m_Force>(self, value); }
void ConstantForce_INTERNAL_set_force(MonoObject* self, const Vector3f* value) { SetForceField<&ConstantForce::m_Force>(self, value); }
void ConstantForce_INTERNAL_get_relativeForce(MonoObject* self, Vector3f* value) { GetForceField<&ConstantForce::m_RelativeForce>(self, value); }
void ConstantForce_INTERNAL_set_relativeForce(MonoObject* self, const Vector3f* value) { SetForceField<&ConstantForce::m_RelativeForce>(self, value); }
void ConstantForce_INTERNAL_get_torque(MonoObject* self, Vector3f* value) { GetForceField<&ConstantForce::m_Torque>(self, value); }
void ConstantForce_INTERNAL_set_torque(MonoObject* self, const Vector3f* value) { SetForceField<&ConstantForce::m_Torque>(self, value); }
void ConstantForce_INTERNAL_get_relativeTorque(MonoObject* self, Vector3f* value) { GetForceField<&ConstantForce::m_RelativeTorque>(self, value); }
void ConstantForce_INTERNAL_set_relativeTorque(MonoObject* self, const Vector3f* value) { SetForceField<&ConstantForce::m_RelativeTorque>(self, value); }
