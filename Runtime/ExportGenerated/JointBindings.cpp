/*
 * Exposes the properties of the physics joints to managed code. Each entry point resolves the
 * managed wrapper to its native joint and calls one getter or setter, mostly through small
 * templates that take the member function as a template argument. Scalars are passed by value and
 * structs are copied through pointers; when no joint can be resolved, scalar getters return zero
 * or false, struct getters leave the output alone and setters do nothing. The hinge motor is
 * copied field by field, because the place and width of its free-spin field are looked up in the
 * managed class at run time. ConfigurableJoint keeps motions, limits and drives in numbered slots,
 * and the slot numbers fixed in its one-line functions decide which property is reached.
 */
#include "Runtime/ExportGenerated/JointBindings.h"

#include <cstring>

#include "Runtime/Dynamics/CharacterJoint.h"
#include "Runtime/Dynamics/ConfigurableJoint.h"
#include "Runtime/Dynamics/HingeJoint.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SpringJoint.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace JointBindingsDetail
{
// Reads a property whose getter returns by value. The getter is a template argument, so its
// signature must match Value exactly, and a wrong pairing fails to compile. Without a joint the
// result is Value(), which is 0 for numbers and false for bool.
template<class T, class Value, Value (T::*Get)() const>
Value JointValue(MonoObject* self)
{
    T* joint = ScriptingWrapperToObjectOrRaise<T>(self);
    return joint != NULL ? (joint->*Get)() : Value();
}

// Counterpart of JointValue for setters that take their argument by value. Without a joint the
// value is dropped once the wrapper lookup has raised.
template<class T, class Value, void (T::*Set)(Value)>
void SetJointValue(MonoObject* self, Value value)
{
    if (T* joint = ScriptingWrapperToObjectOrRaise<T>(self))
        (joint->*Set)(value);
}

// For getters that return a reference to a struct inside the joint. The struct is copied out at
// once, so managed code never holds a pointer into the joint. Without a joint, *value keeps what
// the caller had in it.
template<class T, class Value, const Value& (T::*Get)() const>
void CopyOut(MonoObject* self, Value* value)
{
    if (T* joint = ScriptingWrapperToObjectOrRaise<T>(self))
        *value = (joint->*Get)();
}

// For setters that take a struct by const reference. The pointer is followed after the joint has
// been found, so it must point to a complete struct for the duration of the call.
template<class T, class Value, void (T::*Set)(const Value&)>
void CopyIn(MonoObject* self, const Value* value)
{
    if (T* joint = ScriptingWrapperToObjectOrRaise<T>(self))
        (joint->*Set)(*value);
}

// Where the managed JointMotor keeps freeSpin, and how wide the field is.
struct FreeSpinField
{
    // Bytes from the start of the motor struct, without an object header; -1 when the field was
    // not found.
    int offset;
    // Width in bytes, and 0 when the field was not found. Reading and writing switch on this
    // width, so an offset of -1 is never used to reach memory.
    int size;
};

// Looks the field up by name in the image that holds the Component class, as JointMotor is
// expected in the same assembly. A null at any step is carried on to the single check below, which
// then returns the "not found" values.
FreeSpinField FindFreeSpinField()
{
    FreeSpinField found = { -1, 0 };
    MonoClass* component = GetCommonClass(CommonScriptingClasses::kComponent);
    MonoClass* klass = component != NULL ? mono_class_from_name(mono_class_get_image(component), "VornaEngine", "JointMotor") : NULL;
    MonoClassField* field = klass != NULL ? mono_class_get_field_from_name(klass, "m_FreeSpin") : NULL;
    if (field == NULL)
        return found;
    // mono_type_size needs somewhere to store the alignment; the value is not used afterwards.
    int alignment = 0;
    found.size = mono_type_size(mono_field_get_type(field), &alignment);
    // Mono counts field offsets from the object header even for a struct, but the motor pointer
    // passed to the bindings points at the bare struct. With a 16-byte header, a reported offset
    // of 24 becomes 8, right after the two floats.
    found.offset = (int)mono_field_get_offset(field) - (int)sizeof(MonoObject);
    return found;
}

// The lookup runs on the first call and its result is kept for the life of the process. A failed
// lookup is kept too, so the managed engine classes must be loaded before a motor is first read or
// written.
const FreeSpinField& FreeSpin()
{
    static FreeSpinField field = FindFreeSpinField();
    return field;
}

// Widens the managed field to 32 bits whatever its width. memcpy reads it without requiring
// alignment or a matching type at that address. The signed types extend the sign: a one-byte field
// holding 0xFF reads as -1, and one holding 1 reads as 1.
SInt32 ReadFreeSpin(const char* motor)
{
    const FreeSpinField& field = FreeSpin();
    switch (field.size)
    {
    case 1: { SInt8 v; std::memcpy(&v, motor + field.offset, 1); return v; }
    case 2: { SInt16 v; std::memcpy(&v, motor + field.offset, 2); return v; }
    case 4: { SInt32 v; std::memcpy(&v, motor + field.offset, 4); return v; }
    // Covers a field that was not found, with size 0, as well as widths other than 1, 2 and 4.
    default: return 0;
    }
}

// Mirror of ReadFreeSpin. It writes exactly as many bytes as the managed field has, since a wider
// write would run past the field into its neighbour or past the end of the struct. The value has
// to fit that width: 1 survives in all three.
void WriteFreeSpin(char* motor, SInt32 value)
{
    const FreeSpinField& field = FreeSpin();
    switch (field.size)
    {
    case 1: { SInt8 v = (SInt8)value; std::memcpy(motor + field.offset, &v, 1); break; }
    case 2: { SInt16 v = (SInt16)value; std::memcpy(motor + field.offset, &v, 2); break; }
    case 4: std::memcpy(motor + field.offset, &value, 4); break;
    // With no known field nothing is written, and the caller's bytes there stay as they were.
    default: break;
    }
}
} // namespace JointBindingsDetail

using namespace JointBindingsDetail;

MonoObject* Joint_get_connectedBody(MonoObject* self)
{
    Joint* joint = ScriptingWrapperToObjectOrRaise<Joint>(self);
    // The body needs converting to its managed wrapper, which is why this getter does not go
    // through JointValue.
    return joint != NULL ? ObjectToScriptingObject(joint->GetConnectedBody()) : NULL;
}

void Joint_set_connectedBody(MonoObject* self, MonoObject* body)
{
    if (Joint* joint = ScriptingWrapperToObjectOrRaise<Joint>(self))
        joint->SetConnectedBody(ScriptingWrapperToObject<Rigidbody>(body));
}

// These accessors resolve the wrapper as the base class Joint, so one set of functions serves the
// joint types derived from it.
void Joint_INTERNAL_get_axis(MonoObject* self, Vector3f* value) { CopyOut<Joint, Vector3f, &Joint::GetAxis>(self, value); }
void Joint_INTERNAL_set_axis(MonoObject* self, const Vector3f* value) { CopyIn<Joint, Vector3f, &Joint::SetAxis>(self, value); }
void Joint_INTERNAL_get_anchor(MonoObject* self, Vector3f* value) { CopyOut<Joint, Vector3f, &Joint::GetAnchor>(self, value); }
void Joint_INTERNAL_set_anchor(MonoObject* self, const Vector3f* value) { CopyIn<Joint, Vector3f, &Joint::SetAnchor>(self, value); }
float Joint_get_breakForce(MonoObject* self) { return JointValue<Joint, float, &Joint::GetBreakForce>(self); }
void Joint_set_breakForce(MonoObject* self, float value) { SetJointValue<Joint, float, &Joint::SetBreakForce>(self, value); }
float Joint_get_breakTorque(MonoObject* self) { return JointValue<Joint, float, &Joint::GetBreakTorque>(self); }
void Joint_set_breakTorque(MonoObject* self, float value) { SetJointValue<Joint, float, &Joint::SetBreakTorque>(self, value); }

// The managed motor is targetVelocity and force as two floats, then freeSpin where Mono put it.
void HingeJoint_INTERNAL_get_motor(MonoObject* self, void* value)
{
    // CopyOut cannot be used for the motor, because the managed free-spin field may have another
    // width than the native one.
    HingeJoint* joint = ScriptingWrapperToObjectOrRaise<HingeJoint>(self);
    if (joint == NULL)
        return;
    const JointMotor& motor = joint->GetMotor();
    char* out = static_cast<char*>(value);
    // The two floats have fixed places in the managed struct, velocity at byte 0 and force at byte
    // 4. Moving either one there has to be matched here and in the setter; just the third field is
    // looked up.
    std::memcpy(out, &motor.targetVelocity, sizeof(float));
    std::memcpy(out + sizeof(float), &motor.force, sizeof(float));
    WriteFreeSpin(out, motor.freeSpin);
}

void HingeJoint_INTERNAL_set_motor(MonoObject* self, const void* value)
{
    HingeJoint* joint = ScriptingWrapperToObjectOrRaise<HingeJoint>(self);
    if (joint == NULL)
        return;
    const char* in = static_cast<const char*>(value);
    // The motor is assembled in a local and handed over whole, so the joint gets one SetMotor call
    // with velocity, force and free spin already in place.
    JointMotor motor;
    std::memcpy(&motor.targetVelocity, in, sizeof(float));
    std::memcpy(&motor.force, in + sizeof(float), sizeof(float));
    // Reads 0 when the managed field could not be found, so the motor still gets a defined value.
    motor.freeSpin = ReadFreeSpin(in);
    joint->SetMotor(motor);
}

// Unlike the motor, limits and springs are copied as whole native structs. The managed structs
// must therefore match JointLimits and JointSpring in field order, types and size.
void HingeJoint_INTERNAL_get_limits(MonoObject* self, JointLimits* value) { CopyOut<HingeJoint, JointLimits, &HingeJoint::GetLimits>(self, value); }
void HingeJoint_INTERNAL_set_limits(MonoObject* self, const JointLimits* value) { CopyIn<HingeJoint, JointLimits, &HingeJoint::SetLimits>(self, value); }
void HingeJoint_INTERNAL_get_spring(MonoObject* self, JointSpring* value) { CopyOut<HingeJoint, JointSpring, &HingeJoint::GetSpring>(self, value); }
void HingeJoint_INTERNAL_set_spring(MonoObject* self, const JointSpring* value) { CopyIn<HingeJoint, JointSpring, &HingeJoint::SetSpring>(self, value); }
// The native bool and the managed MonoBoolean are separate types, so flags are converted at this
// boundary in both directions. Without a joint the flag reads false.
MonoBoolean HingeJoint_get_useMotor(MonoObject* self) { return BoolToScriptingBool(JointValue<HingeJoint, bool, &HingeJoint::GetUseMotor>(self)); }
void HingeJoint_set_useMotor(MonoObject* self, MonoBoolean value) { SetJointValue<HingeJoint, bool, &HingeJoint::SetUseMotor>(self, ScriptingBoolToBool(value)); }
MonoBoolean HingeJoint_get_useLimits(MonoObject* self) { return BoolToScriptingBool(JointValue<HingeJoint, bool, &HingeJoint::GetUseLimits>(self)); }
void HingeJoint_set_useLimits(MonoObject* self, MonoBoolean value) { SetJointValue<HingeJoint, bool, &HingeJoint::SetUseLimits>(self, ScriptingBoolToBool(value)); }
MonoBoolean HingeJoint_get_useSpring(MonoObject* self) { return BoolToScriptingBool(JointValue<HingeJoint, bool, &HingeJoint::GetUseSpring>(self)); }
void HingeJoint_set_useSpring(MonoObject* self, MonoBoolean value) { SetJointValue<HingeJoint, bool, &HingeJoint::SetUseSpring>(self, ScriptingBoolToBool(value)); }
// Angle and velocity have getters but no setters here: scripts can read them but not assign them
// through these bindings.
float HingeJoint_get_angle(MonoObject* self) { return JointValue<HingeJoint, float, &HingeJoint::GetAngle>(self); }
float HingeJoint_get_velocity(MonoObject* self) { return JointValue<HingeJoint, float, &HingeJoint::GetVelocity>(self); }

// All four spring properties are plain floats, so they use the by-value templates and read 0
// without a joint.
float SpringJoint_get_spring(MonoObject* self) { return JointValue<SpringJoint, float, &SpringJoint::GetSpring>(self); }
void SpringJoint_set_spring(MonoObject* self, float value) { SetJointValue<SpringJoint, float, &SpringJoint::SetSpring>(self, value); }
float SpringJoint_get_damper(MonoObject* self) { return JointValue<SpringJoint, float, &SpringJoint::GetDamper>(self); }
void SpringJoint_set_damper(MonoObject* self, float value) { SetJointValue<SpringJoint, float, &SpringJoint::SetDamper>(self, value); }
float SpringJoint_get_minDistance(MonoObject* self) { return JointValue<SpringJoint, float, &SpringJoint::GetMinDistance>(self); }
void SpringJoint_set_minDistance(MonoObject* self, float value) { SetJointValue<SpringJoint, float, &SpringJoint::SetMinDistance>(self, value); }
float SpringJoint_get_maxDistance(MonoObject* self) { return JointValue<SpringJoint, float, &SpringJoint::GetMaxDistance>(self); }
void SpringJoint_set_maxDistance(MonoObject* self, float value) { SetJointValue<SpringJoint, float, &SpringJoint::SetMaxDistance>(self, value); }

// Everything specific to CharacterJoint is a struct and goes through CopyOut and CopyIn. To change
// one member, a script reads the struct, edits its copy and sets the whole struct again.
void CharacterJoint_INTERNAL_get_swingAxis(MonoObject* self, Vector3f* value) { CopyOut<CharacterJoint, Vector3f, &CharacterJoint::GetSwingAxis>(self, value); }
void CharacterJoint_INTERNAL_set_swingAxis(MonoObject* self, const Vector3f* value) { CopyIn<CharacterJoint, Vector3f, &CharacterJoint::SetSwingAxis>(self, value); }
// The four limits share the type SoftJointLimit, so the compiler cannot notice a getter paired
// with the wrong limit; the member function named in each line is what tells them apart. Here each
// limit has its own accessor, while ConfigurableJoint selects its limits by number.
void CharacterJoint_INTERNAL_get_lowTwistLimit(MonoObject* self, SoftJointLimit* value) { CopyOut<CharacterJoint, SoftJointLimit, &CharacterJoint::GetLowTwistLimit>(self, value); }
void CharacterJoint_INTERNAL_set_lowTwistLimit(MonoObject* self, const SoftJointLimit* value) { CopyIn<CharacterJoint, SoftJointLimit, &CharacterJoint::SetLowTwistLimit>(self, value); }
void CharacterJoint_INTERNAL_get_highTwistLimit(MonoObject* self, SoftJointLimit* value) { CopyOut<CharacterJoint, SoftJointLimit, &CharacterJoint::GetHighTwistLimit>(self, value); }
void CharacterJoint_INTERNAL_set_highTwistLimit(MonoObject* self, const SoftJointLimit* value) { CopyIn<CharacterJoint, SoftJointLimit, &CharacterJoint::SetHighTwistLimit>(self, value); }
void CharacterJoint_INTERNAL_get_swing1Limit(MonoObject* self, SoftJointLimit* value) { CopyOut<CharacterJoint, SoftJointLimit, &CharacterJoint::GetSwing1Limit>(self, value); }
void CharacterJoint_INTERNAL_set_swing1Limit(MonoObject* self, const SoftJointLimit* value) { CopyIn<CharacterJoint, SoftJointLimit, &CharacterJoint::SetSwing1Limit>(self, value); }
void CharacterJoint_INTERNAL_get_swing2Limit(MonoObject* self, SoftJointLimit* value) { CopyOut<CharacterJoint, SoftJointLimit, &CharacterJoint::GetSwing2Limit>(self, value); }
void CharacterJoint_INTERNAL_set_swing2Limit(MonoObject* self, const SoftJointLimit* value) { CopyIn<CharacterJoint, SoftJointLimit, &CharacterJoint::SetSwing2Limit>(self, value); }
// JointDrive is copied whole, so its managed layout must match as well. ConfigurableJoint uses the
// same struct for its six drives.
void CharacterJoint_INTERNAL_get_rotationDrive(MonoObject* self, JointDrive* value) { CopyOut<CharacterJoint, JointDrive, &CharacterJoint::GetRotationDrive>(self, value); }
void CharacterJoint_INTERNAL_set_rotationDrive(MonoObject* self, const JointDrive* value) { CopyIn<CharacterJoint, JointDrive, &CharacterJoint::SetRotationDrive>(self, value); }
void CharacterJoint_INTERNAL_get_targetRotation(MonoObject* self, Quaternionf* value) { CopyOut<CharacterJoint, Quaternionf, &CharacterJoint::GetTargetRotation>(self, value); }
void CharacterJoint_INTERNAL_set_targetRotation(MonoObject* self, const Quaternionf* value) { CopyIn<CharacterJoint, Quaternionf, &CharacterJoint::SetTargetRotation>(self, value); }
void CharacterJoint_INTERNAL_get_targetAngularVelocity(MonoObject* self, Vector3f* value) { CopyOut<CharacterJoint, Vector3f, &CharacterJoint::GetTargetAngularVelocity>(self, value); }
void CharacterJoint_INTERNAL_set_targetAngularVelocity(MonoObject* self, const Vector3f* value) { CopyIn<CharacterJoint, Vector3f, &CharacterJoint::SetTargetAngularVelocity>(self, value); }

namespace JointBindingsDetail
{
// Reads one of the joint's motion settings by slot. The slot is a template argument, so each
// property gets a function with its number fixed at compile time. Without a joint the result is 0,
// which a script cannot tell from a motion whose value is 0.
template<int Index>
int ConfigurableMotion(MonoObject* self)
{
    ConfigurableJoint* joint = ScriptingWrapperToObjectOrRaise<ConfigurableJoint>(self);
    return joint != NULL ? joint->GetMotion(Index) : 0;
}

// The value is passed to SetMotion as a plain integer; no enum is interpreted at this level.
template<int Index>
void SetConfigurableMotion(MonoObject* self, int value)
{
    if (ConfigurableJoint* joint = ScriptingWrapperToObjectOrRaise<ConfigurableJoint>(self))
        joint->SetMotion(Index, value);
}

// CopyOut for getters that also take a slot number. As there, the output is left untouched when
// the joint cannot be resolved.
template<class Value, const Value& (ConfigurableJoint::*Get)(int) const, int Index>
void ConfigurableOut(MonoObject* self, Value* value)
{
    if (ConfigurableJoint* joint = ScriptingWrapperToObjectOrRaise<ConfigurableJoint>(self))
        *value = (joint->*Get)(Index);
}

// CopyIn for setters that take a slot number ahead of the struct. Getter and setter of one
// property must use the same Index, or a value that was set would be read back from another slot.
template<class Value, void (ConfigurableJoint::*Set)(int, const Value&), int Index>
void ConfigurableIn(MonoObject* self, const Value* value)
{
    if (ConfigurableJoint* joint = ScriptingWrapperToObjectOrRaise<ConfigurableJoint>(self))
        (joint->*Set)(Index, *value);
}
} // namespace JointBindingsDetail

// Motion slots 0, 1 and 2 are the linear x, y and z axes.
int ConfigurableJoint_get_xMotion(MonoObject* self) { return ConfigurableMotion<0>(self); }
void ConfigurableJoint_set_xMotion(MonoObject* self, int value) { SetConfigurableMotion<0>(self, value); }
int ConfigurableJoint_get_yMotion(MonoObject* self) { return ConfigurableMotion<1>(self); }
void ConfigurableJoint_set_yMotion(MonoObject* self, int value) { SetConfigurableMotion<1>(self, value); }
int ConfigurableJoint_get_zMotion(MonoObject* self) { return ConfigurableMotion<2>(self); }
void ConfigurableJoint_set_zMotion(MonoObject* self, int value) { SetConfigurableMotion<2>(self, value); }
// The angular motions continue the same numbering with 3, 4 and 5 for X, Y and Z, so an angular
// slot is its linear counterpart plus 3.
int ConfigurableJoint_get_angularXMotion(MonoObject* self) { return ConfigurableMotion<3>(self); }
void ConfigurableJoint_set_angularXMotion(MonoObject* self, int value) { SetConfigurableMotion<3>(self, value); }
int ConfigurableJoint_get_angularYMotion(MonoObject* self) { return ConfigurableMotion<4>(self); }
void ConfigurableJoint_set_angularYMotion(MonoObject* self, int value) { SetConfigurableMotion<4>(self, value); }
int ConfigurableJoint_get_angularZMotion(MonoObject* self) { return ConfigurableMotion<5>(self); }
void ConfigurableJoint_set_angularZMotion(MonoObject* self, int value) { SetConfigurableMotion<5>(self, value); }
// Limits have a numbering of their own: 0 linear, 1 low angular X, 2 high angular X, 3 angular Y
// and 4 angular Z. The same number means different things in each group: 3 is the angular X
// motion, the angular Y limit and the angular X drive.
void ConfigurableJoint_INTERNAL_get_linearLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 0>(self, value); }
void ConfigurableJoint_INTERNAL_set_linearLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 0>(self, value); }
// Angular X takes two slots, for its low and high ends, while Y and Z have one each. That shifts Y
// to 3 and Z to 4.
void ConfigurableJoint_INTERNAL_get_lowAngularXLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 1>(self, value); }
void ConfigurableJoint_INTERNAL_set_lowAngularXLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 1>(self, value); }
void ConfigurableJoint_INTERNAL_get_highAngularXLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 2>(self, value); }
void ConfigurableJoint_INTERNAL_set_highAngularXLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 2>(self, value); }
void ConfigurableJoint_INTERNAL_get_angularYLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 3>(self, value); }
void ConfigurableJoint_INTERNAL_set_angularYLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 3>(self, value); }
void ConfigurableJoint_INTERNAL_get_angularZLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 4>(self, value); }
void ConfigurableJoint_INTERNAL_set_angularZLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 4>(self, value); }
// Drives are numbered separately again: 0 to 2 for x, y and z, 3 for angular X, 4 for angular Y
// and Z together, and 5 for slerp.
void ConfigurableJoint_INTERNAL_get_xDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 0>(self, value); }
void ConfigurableJoint_INTERNAL_set_xDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 0>(self, value); }
void ConfigurableJoint_INTERNAL_get_yDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 1>(self, value); }
void ConfigurableJoint_INTERNAL_set_yDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 1>(self, value); }
void ConfigurableJoint_INTERNAL_get_zDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 2>(self, value); }
void ConfigurableJoint_INTERNAL_set_zDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 2>(self, value); }
void ConfigurableJoint_INTERNAL_get_angularXDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 3>(self, value); }
void ConfigurableJoint_INTERNAL_set_angularXDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 3>(self, value); }
// One drive serves both angular Y and angular Z, so setting it affects the two axes together.
void ConfigurableJoint_INTERNAL_get_angularYZDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 4>(self, value); }
void ConfigurableJoint_INTERNAL_set_angularYZDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 4>(self, value); }
void ConfigurableJoint_INTERNAL_get_slerpDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 5>(self, value); }
void ConfigurableJoint_INTERNAL_set_slerpDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 5>(self, value); }
// The joint has one rotation drive mode and one projection mode, so these use the plain templates
// without a slot. Both cross as int and read 0 without a joint.
int ConfigurableJoint_get_rotationDriveMode(MonoObject* self) { return JointValue<ConfigurableJoint, int, &ConfigurableJoint::GetRotationDriveMode>(self); }
void ConfigurableJoint_set_rotationDriveMode(MonoObject* self, int value) { SetJointValue<ConfigurableJoint, int, &ConfigurableJoint::SetRotationDriveMode>(self, value); }
int ConfigurableJoint_get_projectionMode(MonoObject* self) { return JointValue<ConfigurableJoint, int, &ConfigurableJoint::GetProjectionMode>(self); }
void ConfigurableJoint_set_projectionMode(MonoObject* self, int value) { SetJointValue<ConfigurableJoint, int, &ConfigurableJoint::SetProjectionMode>(self, value); }
// Distance and angle are passed on in the units the joint uses; nothing is converted on the way.
float ConfigurableJoint_get_projectionDistance(MonoObject* self) { return JointValue<ConfigurableJoint, float, &ConfigurableJoint::GetProjectionDistance>(self); }
void ConfigurableJoint_set_projectionDistance(MonoObject* self, float value) { SetJointValue<ConfigurableJoint, float, &ConfigurableJoint::SetProjectionDistance>(self, value); }
float ConfigurableJoint_get_projectionAngle(MonoObject* self) { return JointValue<ConfigurableJoint, float, &ConfigurableJoint::GetProjectionAngle>(self); }
void ConfigurableJoint_set_projectionAngle(MonoObject* self, float value) { SetJointValue<ConfigurableJoint, float, &ConfigurableJoint::SetProjectionAngle>(self, value); }
// The two flags are converted between bool and MonoBoolean as the hinge flags are.
MonoBoolean ConfigurableJoint_get_configuredInWorldSpace(MonoObject* self) { return BoolToScriptingBool(JointValue<ConfigurableJoint, bool, &ConfigurableJoint::GetConfiguredInWorldSpace>(self)); }
void ConfigurableJoint_set_configuredInWorldSpace(MonoObject* self, MonoBoolean value) { SetJointValue<ConfigurableJoint, bool, &ConfigurableJoint::SetConfiguredInWorldSpace>(self, ScriptingBoolToBool(value)); }
MonoBoolean ConfigurableJoint_get_swapBodies(MonoObject* self) { return BoolToScriptingBool(JointValue<ConfigurableJoint, bool, &ConfigurableJoint::GetSwapBodies>(self)); }
void ConfigurableJoint_set_swapBodies(MonoObject* self, MonoBoolean value) { SetJointValue<ConfigurableJoint, bool, &ConfigurableJoint::SetSwapBodies>(self, ScriptingBoolToBool(value)); }
// The targets belong to the joint as a whole and have no slot, so they go through CopyOut and
// CopyIn with ConfigurableJoint's own accessors.
void ConfigurableJoint_INTERNAL_get_targetPosition(MonoObject* self, Vector3f* value) { CopyOut<ConfigurableJoint, Vector3f, &ConfigurableJoint::GetTargetPosition>(self, value); }
void ConfigurableJoint_INTERNAL_set_targetPosition(MonoObject* self, const Vector3f* value) { CopyIn<ConfigurableJoint, Vector3f, &ConfigurableJoint::SetTargetPosition>(self, value); }
void ConfigurableJoint_INTERNAL_get_targetVelocity(MonoObject* self, Vector3f* value) { CopyOut<ConfigurableJoint, Vector3f, &ConfigurableJoint::GetTargetVelocity>(self, value); }
void ConfigurableJoint_INTERNAL_set_targetVelocity(MonoObject* self, const Vector3f* value) { CopyIn<ConfigurableJoint, Vector3f, &ConfigurableJoint::SetTargetVelocity>(self, value); }
void ConfigurableJoint_INTERNAL_get_targetAngularVelocity(MonoObject* self, Vector3f* value) { CopyOut<ConfigurableJoint, Vector3f, &ConfigurableJoint::GetTargetAngularVelocity>(self, value); }
void ConfigurableJoint_INTERNAL_set_targetAngularVelocity(MonoObject* self, const Vector3f* value) { CopyIn<ConfigurableJoint, Vector3f, &ConfigurableJoint::SetTargetAngularVelocity>(self, value); }
// The rotation crosses as a complete Quaternionf and is not normalised at this level.
void ConfigurableJoint_INTERNAL_get_targetRotation(MonoObject* self, Quaternionf* value) { CopyOut<ConfigurableJoint, Quaternionf, &ConfigurableJoint::GetTargetRotation>(self, value); }
void ConfigurableJoint_INTERNAL_set_targetRotation(MonoObject* self, const Quaternionf* value) { CopyIn<ConfigurableJoint, Quaternionf, &ConfigurableJoint::SetTargetRotation>(self, value); }
// This is in addition to the axis of the base class, which scripts reach through the Joint
// functions above.
void ConfigurableJoint_INTERNAL_get_secondaryAxis(MonoObject* self, Vector3f* value) { CopyOut<ConfigurableJoint, Vector3f, &ConfigurableJoint::GetSecondaryAxis>(self, value); }
void ConfigurableJoint_INTERNAL_set_secondaryAxis(MonoObject* self, const Vector3f* value) { CopyIn<ConfigurableJoint, Vector3f, &ConfigurableJoint::SetSecondaryAxis>(self, value); }
