/*
 * Carries joint properties between managed wrappers and native joints. Each exported call first
 * turns the wrapper into its native joint, and when that gives NULL it writes nothing, or returns
 * 0 where it has a result. The hinge motor crosses field by field, because the place and width of
 * freeSpin are asked from Mono at run time. Limits and drives of the configurable joint cross as
 * whole structs, through small templates that take a slot number fixed at compile time.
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
#include "Runtime/Mono/ScriptingUtility.h"

namespace JointBindingsDetail
{
template<class T, class Value, Value (T::*Get)() const>
Value JointValue(MonoObject* self)
{
    T* joint = ScriptingWrapperToObjectOrRaise<T>(self);
    return joint != NULL ? (joint->*Get)() : Value();
}

// Where the managed JointMotor keeps freeSpin, and how wide the field is.
struct FreeSpinField
{
    // Bytes from the start of the unboxed struct; -1 while the field has not been found.
    int offset;
    // In bytes, 0 when not found. The switches in ReadFreeSpin and WriteFreeSpin act on 1, 2 and 4
    // alone, so an offset of -1 is never added to a pointer.
    int size;
};

// Goes from class to image to JointMotor to its field, and a NULL at any step carries through to
// the not-found result instead of reaching the next Mono call.
FreeSpinField FindFreeSpinField()
{
    FreeSpinField found = { -1, 0 };
    // Component serves only as a way to the engine image; JointMotor is looked up in the same
    // image, so no assembly has to be searched for by name.
    MonoClass* component = GetCommonClass(CommonScriptingClasses::kComponent);
    MonoClass* klass = component != NULL ? mono_class_from_name(mono_class_get_image(component), "VornaEngine", "JointMotor") : NULL;
    MonoClassField* field = klass != NULL ? mono_class_get_field_from_name(klass, "m_FreeSpin") : NULL;
    if (field == NULL)
        return found;
    // mono_type_size reports the alignment through this pointer; only the size it returns is kept.
    int alignment = 0;
    found.size = mono_type_size(mono_field_get_type(field), &alignment);
    // Mono counts field offsets from the start of a boxed object, header included, while the motor
    // pointers here address the bare struct. With a 16-byte header on a 64-bit build, a reported
    // offset of 24 becomes 8, right behind the two floats.
    found.offset = (int)mono_field_get_offset(field) - (int)sizeof(MonoObject);
    return found;
}

const FreeSpinField& FreeSpin()
{
    // The lookup runs on the first motor access and its result, found or not, stays for the life
    // of the process.
    static FreeSpinField field = FindFreeSpinField();
    return field;
}

// Copies into a signed variable as wide as the managed field and lets the return widen it, so a
// one-byte 1 gives 1 and a one-byte 0xFF gives -1. Reading four bytes regardless would pull in
// whatever follows a narrower field.
SInt32 ReadFreeSpin(const char* motor)
{
    const FreeSpinField& field = FreeSpin();
    switch (field.size)
    {
    case 1: { SInt8 v; std::memcpy(&v, motor + field.offset, 1); return v; }
    case 2: { SInt16 v; std::memcpy(&v, motor + field.offset, 2); return v; }
    case 4: { SInt32 v; std::memcpy(&v, motor + field.offset, 4); return v; }
    // Reached with size 0, when the field was not found: the motor then reads as not spinning
    // freely.
    default: return 0;
    }
}

// The counterpart of ReadFreeSpin. The value is narrowed before the copy, so exactly the field's
// own bytes are written: with size 1, a value of 1 stores the single byte 01 and the bytes after
// it keep their contents. Narrowing first also makes the result independent of byte order.
void WriteFreeSpin(char* motor, SInt32 value)
{
    const FreeSpinField& field = FreeSpin();
    switch (field.size)
    {
    case 1: { SInt8 v = (SInt8)value; std::memcpy(motor + field.offset, &v, 1); break; }
    case 2: { SInt16 v = (SInt16)value; std::memcpy(motor + field.offset, &v, 2); break; }
    case 4: std::memcpy(motor + field.offset, &value, 4); break;
    default: break;
    }
}
} // namespace JointBindingsDetail

using namespace JointBindingsDetail;

// The managed motor is targetVelocity and force as two floats, then freeSpin where Mono put it.
void HingeJoint_INTERNAL_get_motor(MonoObject* self, void* value)
{
    HingeJoint* joint = ScriptingWrapperToObjectOrRaise<HingeJoint>(self);
    if (joint == NULL)
        return;
    const JointMotor& motor = joint->GetMotor();
    char* out = static_cast<char*>(value);
    std::memcpy(out, &motor.targetVelocity, sizeof(float));
    std::memcpy(out + sizeof(float), &motor.force, sizeof(float));
    // Goes through the looked-up offset rather than a fixed 8, so the managed field may change its
    // width or place without a change here.
    WriteFreeSpin(out, motor.freeSpin);
}

// Builds a complete native motor and hands it over in one SetMotor call, so the joint is not given
// a half-updated one. The local starts without values of the old motor; a field added to
// JointMotor has to be filled here as well.
void HingeJoint_INTERNAL_set_motor(MonoObject* self, const void* value)
{
    HingeJoint* joint = ScriptingWrapperToObjectOrRaise<HingeJoint>(self);
    if (joint == NULL)
        return;
    const char* in = static_cast<const char*>(value);
    JointMotor motor;
    std::memcpy(&motor.targetVelocity, in, sizeof(float));
    std::memcpy(&motor.force, in + sizeof(float), sizeof(float));
    motor.freeSpin = ReadFreeSpin(in);
    joint->SetMotor(motor);
}

namespace JointBindingsDetail
{
// Index is a template argument, so each exported property gets its own instance with a fixed slot.
// The 0 for a missing joint accompanies the failed wrapper lookup and is not a motion read from a
// joint.
template<int Index>
int ConfigurableMotion(MonoObject* self)
{
    ConfigurableJoint* joint = ScriptingWrapperToObjectOrRaise<ConfigurableJoint>(self);
    return joint != NULL ? joint->GetMotion(Index) : 0;
}

template<int Index>
void SetConfigurableMotion(MonoObject* self, int value)
{
    if (ConfigurableJoint* joint = ScriptingWrapperToObjectOrRaise<ConfigurableJoint>(self))
        joint->SetMotion(Index, value);
}

// The accessor comes in as a member pointer, which lets limits and drives share one body; Value
// has to match the type that accessor returns. Without a joint the caller's struct keeps what it
// held.
template<class Value, const Value& (ConfigurableJoint::*Get)(int) const, int Index>
void ConfigurableOut(MonoObject* self, Value* value)
{
    if (ConfigurableJoint* joint = ScriptingWrapperToObjectOrRaise<ConfigurableJoint>(self))
        *value = (joint->*Get)(Index);
}

// The same scheme for writing: the managed struct is passed to the setter by reference and is not
// dereferenced when there is no joint.
template<class Value, void (ConfigurableJoint::*Set)(int, const Value&), int Index>
void ConfigurableIn(MonoObject* self, const Value* value)
{
    if (ConfigurableJoint* joint = ScriptingWrapperToObjectOrRaise<ConfigurableJoint>(self))
        (joint->*Set)(Index, *value);
}
} // namespace JointBindingsDetail

// Motion slots: 0 to 2 are the linear x, y and z axes, 3 to 5 the angular ones. A getter and its
// setter must name the same slot, or a value written to one property would show up in another.
int ConfigurableJoint_get_xMotion(MonoObject* self) { return ConfigurableMotion<0>(self); }
void ConfigurableJoint_set_xMotion(MonoObject* self, int value) { SetConfigurableMotion<0>(self, value); }
int ConfigurableJoint_get_yMotion(MonoObject* self) { return ConfigurableMotion<1>(self); }
void ConfigurableJoint_set_yMotion(MonoObject* self, int value) { SetConfigurableMotion<1>(self, value); }
int ConfigurableJoint_get_zMotion(MonoObject* self) { return ConfigurableMotion<2>(self); }
void ConfigurableJoint_set_zMotion(MonoObject* self, int value) { SetConfigurableMotion<2>(self, value); }
int ConfigurableJoint_get_angularXMotion(MonoObject* self) { return ConfigurableMotion<3>(self); }
void ConfigurableJoint_set_angularXMotion(MonoObject* self, int value) { SetConfigurableMotion<3>(self, value); }
int ConfigurableJoint_get_angularYMotion(MonoObject* self) { return ConfigurableMotion<4>(self); }
void ConfigurableJoint_set_angularYMotion(MonoObject* self, int value) { SetConfigurableMotion<4>(self, value); }
int ConfigurableJoint_get_angularZMotion(MonoObject* self) { return ConfigurableMotion<5>(self); }
void ConfigurableJoint_set_angularZMotion(MonoObject* self, int value) { SetConfigurableMotion<5>(self, value); }
// Limits have their own numbering: 0 linear, 1 and 2 the low and high ends of angular X, 3 angular
// Y, 4 angular Z. It does not line up with the motion slots; angular Y is motion 4 but limit 3.
void ConfigurableJoint_INTERNAL_get_linearLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 0>(self, value); }
void ConfigurableJoint_INTERNAL_set_linearLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 0>(self, value); }
void ConfigurableJoint_INTERNAL_get_lowAngularXLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 1>(self, value); }
void ConfigurableJoint_INTERNAL_set_lowAngularXLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 1>(self, value); }
void ConfigurableJoint_INTERNAL_get_highAngularXLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 2>(self, value); }
void ConfigurableJoint_INTERNAL_set_highAngularXLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 2>(self, value); }
void ConfigurableJoint_INTERNAL_get_angularYLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 3>(self, value); }
void ConfigurableJoint_INTERNAL_set_angularYLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 3>(self, value); }
void ConfigurableJoint_INTERNAL_get_angularZLimit(MonoObject* self, SoftJointLimit* value) { ConfigurableOut<SoftJointLimit, &ConfigurableJoint::GetLimit, 4>(self, value); }
void ConfigurableJoint_INTERNAL_set_angularZLimit(MonoObject* self, const SoftJointLimit* value) { ConfigurableIn<SoftJointLimit, &ConfigurableJoint::SetLimit, 4>(self, value); }
// Drives are numbered separately again: 0 to 2 linear, 3 angular X, 4 shared by angular Y and Z, 5
// slerp.
void ConfigurableJoint_INTERNAL_get_xDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 0>(self, value); }
void ConfigurableJoint_INTERNAL_set_xDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 0>(self, value); }
void ConfigurableJoint_INTERNAL_get_yDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 1>(self, value); }
void ConfigurableJoint_INTERNAL_set_yDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 1>(self, value); }
void ConfigurableJoint_INTERNAL_get_zDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 2>(self, value); }
void ConfigurableJoint_INTERNAL_set_zDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 2>(self, value); }
void ConfigurableJoint_INTERNAL_get_angularXDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 3>(self, value); }
void ConfigurableJoint_INTERNAL_set_angularXDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 3>(self, value); }
void ConfigurableJoint_INTERNAL_get_angularYZDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 4>(self, value); }
void ConfigurableJoint_INTERNAL_set_angularYZDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 4>(self, value); }
void ConfigurableJoint_INTERNAL_get_slerpDrive(MonoObject* self, JointDrive* value) { ConfigurableOut<JointDrive, &ConfigurableJoint::GetDrive, 5>(self, value); }
void ConfigurableJoint_INTERNAL_set_slerpDrive(MonoObject* self, const JointDrive* value) { ConfigurableIn<JointDrive, &ConfigurableJoint::SetDrive, 5>(self, value); }
