/*
 * Exposes rigid bodies and constant forces to managed code as plain functions. A call goes from
 * the managed wrapper through a lookup that may raise, and then to a Rigidbody method or a
 * ConstantForce field. Small templates hold the lookup and the null handling, so most bindings are
 * one line naming the member to use. Calls with other argument shapes, such as explosions and
 * point queries, repeat the pattern by hand. The sweep calls also normalise the direction first
 * and convert the native hits to the managed form afterwards.
 */
#include "Runtime/ExportGenerated/RigidbodyBindings.h"

#include <cmath>
#include <vector>

#include "Runtime/Dynamics/ConstantForce.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/ExportGenerated/PhysicsQueryBindings.h"

namespace RigidbodyBindingsDetail
{
// The one place where a body wrapper is resolved. Callers still test the result for NULL, so a
// lookup that finds no body ends in a default result or no action, not in a NULL dereference.
Rigidbody* BodyOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Rigidbody>(self);
}

// The getter is a template argument, not a runtime parameter, so every binding gets its own
// instantiation with the method fixed at compile time. It must be a const method that returns
// exactly Value.
template<class Value, Value (Rigidbody::*Get)() const>
Value BodyValue(MonoObject* self)
{
    Rigidbody* body = BodyOrRaise(self);
    // Value() is zero-initialised for the types used here, so without a body a float or int reads
    // as 0 and a bool as false.
    return body != NULL ? (body->*Get)() : Value();
}

// Takes setters whose parameter is passed by value, meaning float, int and bool. Setters that take
// a const reference do not match this pointer type and go through SetBodyVector.
template<class Value, void (Rigidbody::*Set)(Value)>
void SetBodyValue(MonoObject* self, Value value)
{
    if (Rigidbody* body = BodyOrRaise(self))
        (body->*Set)(value);
}

// The result goes out through a pointer because the managed side supplies the storage. Without a
// body nothing is written, so the caller's struct keeps its earlier contents; this differs from
// BodyValue, which returns a zero.
template<class Value, Value (Rigidbody::*Get)() const>
void GetBodyVector(MonoObject* self, Value* value)
{
    if (Rigidbody* body = BodyOrRaise(self))
        *value = (body->*Get)();
}

// Serves both Vector3f and Quaternionf, since only the const reference parameter matters. The
// pointer is dereferenced only once a body has been found.
template<class Value, void (Rigidbody::*Set)(const Value&)>
void SetBodyVector(MonoObject* self, const Value* value)
{
    if (Rigidbody* body = BodyOrRaise(self))
        (body->*Set)(*value);
}

// Covers the four force and torque calls that share one shape: a vector plus a mode. The mode is
// handed on as the plain int the script sent, with no range check at this level.
template<void (Rigidbody::*Apply)(const Vector3f&, int)>
void ApplyToBody(MonoObject* self, const Vector3f* vector, int mode)
{
    if (Rigidbody* body = BodyOrRaise(self))
        (body->*Apply)(*vector, mode);
}

// Takes a pointer to a data member, so one template reads all four ConstantForce vectors. As with
// GetBodyVector, the output stays untouched when the lookup yields no object.
template<Vector3f ConstantForce::*Field>
void GetForceField(MonoObject* self, Vector3f* value)
{
    if (ConstantForce* force = ScriptingWrapperToObjectOrRaise<ConstantForce>(self))
        *value = force->*Field;
}

// Assigns the field directly and runs no setter method, so storing the vector is the only effect
// of these calls.
template<Vector3f ConstantForce::*Field>
void SetForceField(MonoObject* self, const Vector3f* value)
{
    if (ConstantForce* force = ScriptingWrapperToObjectOrRaise<ConstantForce>(self))
        force->*Field = *value;
}

// Near-zero and non-finite directions sweep nothing.
bool SweepDirection(const Vector3f& direction, Vector3f& unit)
{
    // Infinity has to be caught here: its length would pass the minimum test below, and infinity
    // divided by infinity would put NaN into the direction.
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z))
        return false;
    const float length = Magnitude(direction);
    // Written as a negated comparison so that a NaN length is rejected too. The limit also keeps
    // the division away from zero: a direction of (0, 0, 0.000001) is refused.
    if (!(length > 1e-5f))
        return false;
    // The output is set only on success, so callers must not use it after a false return. For
    // example, (0, 3, 4) has length 5 and gives (0, 0.6, 0.8).
    unit = direction / length;
    return true;
}
} // namespace RigidbodyBindingsDetail

using namespace RigidbodyBindingsDetail;

// The scalar accessors from here on only choose a method. Any limit on a value, such as a negative
// mass, is left to the Rigidbody setter. The template arguments are spelled out because the method
// cannot be deduced from the call.
float Rigidbody_get_mass(MonoObject* self) { return BodyValue<float, &Rigidbody::GetMass>(self); }
void Rigidbody_set_mass(MonoObject* self, float value) { SetBodyValue<float, &Rigidbody::SetMass>(self, value); }
float Rigidbody_get_drag(MonoObject* self) { return BodyValue<float, &Rigidbody::GetDrag>(self); }
void Rigidbody_set_drag(MonoObject* self, float value) { SetBodyValue<float, &Rigidbody::SetDrag>(self, value); }
float Rigidbody_get_angularDrag(MonoObject* self) { return BodyValue<float, &Rigidbody::GetAngularDrag>(self); }
void Rigidbody_set_angularDrag(MonoObject* self, float value) { SetBodyValue<float, &Rigidbody::SetAngularDrag>(self, value); }
void Rigidbody_INTERNAL_get_velocity(MonoObject* self, Vector3f* value) { GetBodyVector<Vector3f, &Rigidbody::GetVelocity>(self, value); }
void Rigidbody_INTERNAL_set_velocity(MonoObject* self, const Vector3f* value) { SetBodyVector<Vector3f, &Rigidbody::SetVelocity>(self, value); }
void Rigidbody_INTERNAL_get_angularVelocity(MonoObject* self, Vector3f* value) { GetBodyVector<Vector3f, &Rigidbody::GetAngularVelocity>(self, value); }
void Rigidbody_INTERNAL_set_angularVelocity(MonoObject* self, const Vector3f* value) { SetBodyVector<Vector3f, &Rigidbody::SetAngularVelocity>(self, value); }
// Boolean properties are converted at this boundary in both directions, so Rigidbody works with
// C++ bool and MonoBoolean stays in the signatures. A missing body gives false, which becomes the
// managed false.
MonoBoolean Rigidbody_get_useGravity(MonoObject* self) { return BoolToScriptingBool(BodyValue<bool, &Rigidbody::GetUseGravity>(self)); }
void Rigidbody_set_useGravity(MonoObject* self, MonoBoolean value) { SetBodyValue<bool, &Rigidbody::SetUseGravity>(self, ScriptingBoolToBool(value)); }
MonoBoolean Rigidbody_get_isKinematic(MonoObject* self) { return BoolToScriptingBool(BodyValue<bool, &Rigidbody::GetIsKinematic>(self)); }
void Rigidbody_set_isKinematic(MonoObject* self, MonoBoolean value) { SetBodyValue<bool, &Rigidbody::SetIsKinematic>(self, ScriptingBoolToBool(value)); }
MonoBoolean Rigidbody_get_freezeRotation(MonoObject* self) { return BoolToScriptingBool(BodyValue<bool, &Rigidbody::GetFreezeRotation>(self)); }
void Rigidbody_set_freezeRotation(MonoObject* self, MonoBoolean value) { SetBodyValue<bool, &Rigidbody::SetFreezeRotation>(self, ScriptingBoolToBool(value)); }
// Constraints, collision detection mode and interpolation cross as plain ints. Their numeric
// values are therefore shared with the managed side and cannot be renumbered on one side alone.
int Rigidbody_get_constraints(MonoObject* self) { return BodyValue<int, &Rigidbody::GetConstraints>(self); }
void Rigidbody_set_constraints(MonoObject* self, int value) { SetBodyValue<int, &Rigidbody::SetConstraints>(self, value); }
int Rigidbody_get_collisionDetectionMode(MonoObject* self) { return BodyValue<int, &Rigidbody::GetCollisionDetectionMode>(self); }
void Rigidbody_set_collisionDetectionMode(MonoObject* self, int value) { SetBodyValue<int, &Rigidbody::SetCollisionDetectionMode>(self, value); }
int Rigidbody_get_interpolation(MonoObject* self) { return BodyValue<int, &Rigidbody::GetInterpolation>(self); }
void Rigidbody_set_interpolation(MonoObject* self, int value) { SetBodyValue<int, &Rigidbody::SetInterpolation>(self, value); }
MonoBoolean Rigidbody_get_detectCollisions(MonoObject* self) { return BoolToScriptingBool(BodyValue<bool, &Rigidbody::GetDetectCollisions>(self)); }
void Rigidbody_set_detectCollisions(MonoObject* self, MonoBoolean value) { SetBodyValue<bool, &Rigidbody::SetDetectCollisions>(self, ScriptingBoolToBool(value)); }
MonoBoolean Rigidbody_get_useConeFriction(MonoObject* self) { return BoolToScriptingBool(BodyValue<bool, &Rigidbody::GetUseConeFriction>(self)); }
void Rigidbody_set_useConeFriction(MonoObject* self, MonoBoolean value) { SetBodyValue<bool, &Rigidbody::SetUseConeFriction>(self, ScriptingBoolToBool(value)); }
void Rigidbody_INTERNAL_get_centerOfMass(MonoObject* self, Vector3f* value) { GetBodyVector<Vector3f, &Rigidbody::GetCenterOfMass>(self, value); }
void Rigidbody_INTERNAL_set_centerOfMass(MonoObject* self, const Vector3f* value) { SetBodyVector<Vector3f, &Rigidbody::SetCenterOfMass>(self, value); }
void Rigidbody_INTERNAL_get_inertiaTensor(MonoObject* self, Vector3f* value) { GetBodyVector<Vector3f, &Rigidbody::GetInertiaTensor>(self, value); }
void Rigidbody_INTERNAL_set_inertiaTensor(MonoObject* self, const Vector3f* value) { SetBodyVector<Vector3f, &Rigidbody::SetInertiaTensor>(self, value); }
// The rotation of the inertia tensor uses the vector templates with Quaternionf as Value, so the
// layout of four floats is also shared with the managed struct.
void Rigidbody_INTERNAL_get_inertiaTensorRotation(MonoObject* self, Quaternionf* value) { GetBodyVector<Quaternionf, &Rigidbody::GetInertiaTensorRotation>(self, value); }
void Rigidbody_INTERNAL_set_inertiaTensorRotation(MonoObject* self, const Quaternionf* value) { SetBodyVector<Quaternionf, &Rigidbody::SetInertiaTensorRotation>(self, value); }
void Rigidbody_INTERNAL_get_position(MonoObject* self, Vector3f* value) { GetBodyVector<Vector3f, &Rigidbody::GetPosition>(self, value); }
void Rigidbody_INTERNAL_set_position(MonoObject* self, const Vector3f* value) { SetBodyVector<Vector3f, &Rigidbody::SetPosition>(self, value); }
void Rigidbody_INTERNAL_get_rotation(MonoObject* self, Quaternionf* value) { GetBodyVector<Quaternionf, &Rigidbody::GetRotation>(self, value); }
void Rigidbody_INTERNAL_set_rotation(MonoObject* self, const Quaternionf* value) { SetBodyVector<Quaternionf, &Rigidbody::SetRotation>(self, value); }
float Rigidbody_get_maxAngularVelocity(MonoObject* self) { return BodyValue<float, &Rigidbody::GetMaxAngularVelocity>(self); }
void Rigidbody_set_maxAngularVelocity(MonoObject* self, float value) { SetBodyValue<float, &Rigidbody::SetMaxAngularVelocity>(self, value); }
float Rigidbody_get_sleepVelocity(MonoObject* self) { return BodyValue<float, &Rigidbody::GetSleepVelocity>(self); }
void Rigidbody_set_sleepVelocity(MonoObject* self, float value) { SetBodyValue<float, &Rigidbody::SetSleepVelocity>(self, value); }
float Rigidbody_get_sleepAngularVelocity(MonoObject* self) { return BodyValue<float, &Rigidbody::GetSleepAngularVelocity>(self); }
void Rigidbody_set_sleepAngularVelocity(MonoObject* self, float value) { SetBodyValue<float, &Rigidbody::SetSleepAngularVelocity>(self, value); }
int Rigidbody_get_solverIterationCount(MonoObject* self) { return BodyValue<int, &Rigidbody::GetSolverIterationCount>(self); }
void Rigidbody_set_solverIterationCount(MonoObject* self, int value) { SetBodyValue<int, &Rigidbody::SetSolverIterationCount>(self, value); }
// Read only: the world centre of mass has a getter here and no matching setter, while centerOfMass
// above has both.
void Rigidbody_INTERNAL_get_worldCenterOfMass(MonoObject* self, Vector3f* value) { GetBodyVector<Vector3f, &Rigidbody::GetWorldCenterOfMass>(self, value); }
// The four calls differ only in the method given to ApplyToBody. A new one fits here only if its
// method takes a const Vector3f reference followed by an int.
void Rigidbody_INTERNAL_CALL_AddForce(MonoObject* self, const Vector3f* force, int mode) { ApplyToBody<&Rigidbody::AddForce>(self, force, mode); }
void Rigidbody_INTERNAL_CALL_AddRelativeForce(MonoObject* self, const Vector3f* force, int mode) { ApplyToBody<&Rigidbody::AddRelativeForce>(self, force, mode); }
void Rigidbody_INTERNAL_CALL_AddTorque(MonoObject* self, const Vector3f* torque, int mode) { ApplyToBody<&Rigidbody::AddTorque>(self, torque, mode); }
void Rigidbody_INTERNAL_CALL_AddRelativeTorque(MonoObject* self, const Vector3f* torque, int mode) { ApplyToBody<&Rigidbody::AddRelativeTorque>(self, torque, mode); }

void Rigidbody_INTERNAL_CALL_AddForceAtPosition(MonoObject* self, const Vector3f* force, const Vector3f* position, int mode)
{
    // Written out by hand because the method takes two vectors, which ApplyToBody cannot express.
    // Both pointers are read only after the body is found.
    if (Rigidbody* body = BodyOrRaise(self))
        body->AddForceAtPosition(*force, *position, mode);
}

void Rigidbody_INTERNAL_CALL_AddExplosionForce(MonoObject* self, float explosionForce, const Vector3f* explosionPosition, float explosionRadius,
                                               float upwardsModifier, int mode)
{
    // Only the position arrives by pointer, since the other arguments are scalars. They are passed
    // on unchanged, so a zero or negative radius is for the Rigidbody method to deal with.
    if (Rigidbody* body = BodyOrRaise(self))
        body->AddExplosionForce(explosionForce, *explosionPosition, explosionRadius, upwardsModifier, mode);
}

Vector3f Rigidbody_INTERNAL_CALL_ClosestPointOnBounds(MonoObject* self, const Vector3f* position)
{
    Rigidbody* body = BodyOrRaise(self);
    // ClosestPointOnBounds needs somewhere to put a squared distance. The managed call returns
    // just the point, so this value is dropped.
    float squaredDistance = 0.0f;
    return body != NULL ? body->ClosestPointOnBounds(*position, squaredDistance) : Vector3f();
}

Vector3f Rigidbody_INTERNAL_CALL_GetPointVelocity(MonoObject* self, const Vector3f* worldPoint)
{
    // The point query returns its vector by value, so it cannot use GetBodyVector, which writes
    // through a pointer. Without a body it returns a default-constructed Vector3f.
    Rigidbody* body = BodyOrRaise(self);
    return body != NULL ? body->GetPointVelocity(*worldPoint) : Vector3f();
}

Vector3f Rigidbody_INTERNAL_CALL_GetRelativePointVelocity(MonoObject* self, const Vector3f* relativePoint)
{
    Rigidbody* body = BodyOrRaise(self);
    return body != NULL ? body->GetRelativePointVelocity(*relativePoint) : Vector3f();
}

// The move calls take one const reference like the property setters, so they reuse SetBodyVector.
// They name MovePosition and MoveRotation, not SetPosition and SetRotation, and so remain separate
// operations from assigning the position and rotation properties.
void Rigidbody_INTERNAL_CALL_MovePosition(MonoObject* self, const Vector3f* position) { SetBodyVector<Vector3f, &Rigidbody::MovePosition>(self, position); }
void Rigidbody_INTERNAL_CALL_MoveRotation(MonoObject* self, const Quaternionf* rotation) { SetBodyVector<Quaternionf, &Rigidbody::MoveRotation>(self, rotation); }

void Rigidbody_INTERNAL_CALL_SetDensity(MonoObject* self, float density)
{
    if (Rigidbody* body = BodyOrRaise(self))
        body->SetDensity(density);
}

void Rigidbody_INTERNAL_CALL_Sleep(MonoObject* self)
{
    if (Rigidbody* body = BodyOrRaise(self))
        body->Sleep();
}

void Rigidbody_INTERNAL_CALL_WakeUp(MonoObject* self)
{
    if (Rigidbody* body = BodyOrRaise(self))
        body->WakeUp();
}

// IsSleeping is a const method returning bool, so it fits the getter template; a missing body
// reports false, that is, not sleeping.
MonoBoolean Rigidbody_INTERNAL_CALL_IsSleeping(MonoObject* self) { return BoolToScriptingBool(BodyValue<bool, &Rigidbody::IsSleeping>(self)); }

MonoBoolean Rigidbody_INTERNAL_CALL_SweepTest(MonoObject* self, const Vector3f* direction, void* hitInfo, float distance)
{
    // Must come first: each early return below then leaves the managed hit with its collider
    // cleared, so a script that reuses a hit struct does not see the collider of an earlier sweep.
    ClearScriptingRaycastHitCollider(hitInfo);
    Vector3f unit;
    // The direction is checked before the body is looked up, so an unusable direction returns
    // false without raising, even if self has no native body.
    if (!SweepDirection(*direction, unit))
        return 0;
    Rigidbody* body = BodyOrRaise(self);
    if (body == NULL)
        return 0;
    // Starts zeroed, so a member SweepTest leaves alone does not carry stack garbage into the
    // managed struct.
    RaycastHit hit = {};
    if (!body->SweepTest(unit, distance, hit))
        return 0;
    // Runs only after a hit, so on a miss the other members of the managed struct are not filled
    // in from the native record.
    RaycastHitToScripting(hit, hitInfo);
    return 1;
}

MonoArray* Rigidbody_INTERNAL_CALL_SweepTestAll(MonoObject* self, const Vector3f* direction, float distance)
{
    Vector3f unit;
    // An unusable direction counts as a sweep without hits: the array helper is still called, with
    // a count of 0. This differs from the missing body below, which returns NULL.
    if (!SweepDirection(*direction, unit))
        return RaycastHitsToScriptArray(NULL, 0);
    Rigidbody* body = BodyOrRaise(self);
    if (body == NULL)
        return NULL;
    // A const reference avoids naming a copy: it refers to existing storage if the method returns
    // a reference, and extends the temporary's life if it returns by value. Either way the hits
    // must remain valid until the conversion on the next line is done.
    const std::vector<RaycastHit>& hits = body->SweepTestAll(unit, distance);
    // data() on an empty vector may or may not be null, so the empty case is turned into NULL
    // explicitly and reaches the helper in the same form as the early return above.
    return RaycastHitsToScriptArray(hits.empty() ? NULL : hits.data(), hits.size());
}

// These accessors name public members of ConstantForce, so renaming or hiding one of those fields
// breaks the build here. Every pair must name the same member in its getter and setter, because
// all four have the same type and a mix-up would compile.
void ConstantForce_INTERNAL_get_force(MonoObject* self, Vector3f* value) { GetForceField<&ConstantForce::m_Force>(self, value); }
void ConstantForce_INTERNAL_set_force(MonoObject* self, const Vector3f* value) { SetForceField<&ConstantForce::m_Force>(self, value); }
void ConstantForce_INTERNAL_get_relativeForce(MonoObject* self, Vector3f* value) { GetForceField<&ConstantForce::m_RelativeForce>(self, value); }
void ConstantForce_INTERNAL_set_relativeForce(MonoObject* self, const Vector3f* value) { SetForceField<&ConstantForce::m_RelativeForce>(self, value); }
void ConstantForce_INTERNAL_get_torque(MonoObject* self, Vector3f* value) { GetForceField<&ConstantForce::m_Torque>(self, value); }
void ConstantForce_INTERNAL_set_torque(MonoObject* self, const Vector3f* value) { SetForceField<&ConstantForce::m_Torque>(self, value); }
void ConstantForce_INTERNAL_get_relativeTorque(MonoObject* self, Vector3f* value) { GetForceField<&ConstantForce::m_RelativeTorque>(self, value); }
void ConstantForce_INTERNAL_set_relativeTorque(MonoObject* self, const Vector3f* value) { SetForceField<&ConstantForce::m_RelativeTorque>(self, value); }
