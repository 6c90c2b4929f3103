/*
 * Implements the managed math types' native calls and checks that structures shared with scripts
 * have the same memory layout on both sides. The math calls read their inputs through pointers,
 * mostly delegate to the engine's math library and write the answer through an output pointer;
 * what they add is clamping, unit conversion and handling of degenerate input. Structures cross as
 * raw memory, so tables list each type's size and field offsets, and CheckEngineTypeLayouts
 * compares them with the loaded managed classes. A mismatch is logged and makes the check return
 * false.
 */
#include "Runtime/ExportGenerated/MathBindings.h"

#include <math.h>
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Input/DeviceInput.h"
#include "Runtime/ScriptBindings/GUIStyleDrawRecords.h"
#include "Runtime/ScriptBindings/TerrainRecordLayouts.h"
#include "Runtime/ExportGenerated/LegacyParticlesBindings.h"
#include "Runtime/Filters/Particles/ParticleStruct.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemState.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/PerlinNoise.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// Serves both as the shortest usable axis and as the smallest angle, in radians, that still has an
// axis of its own.
const float kAxisAngleEpsilon = 0.000001f;
// Tolerance of the identity test, and the length a look direction must exceed to count as nonzero.
const float kMathEpsilon = 0.00001f;

// Below 0 gives 0, above 1 gives 1; NaN passes unchanged.
float ClampInterpolation(float t)
{
    if (t < 0.0f)
        return 0.0f;
    if (t > 1.0f)
        return 1.0f;
    return t;
}

// Angle in radians; the axis need not be normalised, because its length is divided out. For axis
// (0, 0, 2) and angle pi, half is pi/2, s is 1/2, and the result is (0, 0, 1, 0).
Quaternionf AxisAngleToQuaternionSafe(const Vector3f& axis, float angle)
{
    const float length = Magnitude(axis);
    // Written as a negated greater-than so that a NaN length also takes the identity path; a plain
    // less-or-equal test would let it through to the division.
    if (!(length > kAxisAngleEpsilon))
        return Quaternionf::identity();
    const float half = angle * 0.5f;
    const float s = sinf(half) / length;
    return Quaternionf(axis.x * s, axis.y * s, axis.z * s, cosf(half));
}

// Smallest power of two that is not below v. Subtracting 1 first keeps exact powers: 8 becomes 7
// and returns to 8. The shifts then copy the highest set bit into all lower ones, so 5 goes to 4,
// then 7, then 8. For 0 the subtraction wraps to all ones and the final addition wraps back to 0;
// values above 2^31 also give 0.
uint32_t NextPowerOfTwo32(uint32_t v)
{
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}
} // namespace

void Vector3_INTERNAL_CALL_Slerp(const Vector3f* a, const Vector3f* b, float t, Vector3f* result)
{
    *result = Slerp(*a, *b, ClampInterpolation(t));
}

// Neither limit is clamped or converted here; the angle limit is in radians.
void Vector3_INTERNAL_CALL_RotateTowards(const Vector3f* current, const Vector3f* target, float maxRadiansDelta, float maxMagnitudeDelta, Vector3f* result)
{
    *result = RotateTowards(*current, *target, maxRadiansDelta, maxMagnitudeDelta);
}

// Both vectors are passed by ref and read back by the managed side.
void Vector3_INTERNAL_CALL_Internal_OrthoNormalize2(const Vector3f* normal, const Vector3f* tangent)
{
    // The exported signature has const pointers, but these vectors are input and output at once,
    // so the const is cast away and the caller's storage is overwritten.
    OrthoNormalize(const_cast<Vector3f*>(normal), const_cast<Vector3f*>(tangent));
}

void Vector3_INTERNAL_CALL_Internal_OrthoNormalize3(const Vector3f* normal, const Vector3f* tangent, const Vector3f* binormal)
{
    OrthoNormalize(const_cast<Vector3f*>(normal), const_cast<Vector3f*>(tangent), const_cast<Vector3f*>(binormal));
}

void Quaternion_INTERNAL_CALL_AngleAxis(float angle, const Vector3f* axis, Quaternionf* result)
{
    // Converts degrees to radians: 90 / 360 * 2 * pi is pi/2. Quaternion_INTERNAL_CALL_AxisAngle
    // skips this step because its angle is already in radians.
    const float radians = angle / 360.0f * 2.0f * kPI;
    *result = AxisAngleToQuaternionSafe(*axis, radians);
}

void Quaternion_INTERNAL_CALL_AxisAngle(const Vector3f* axis, float angle, Quaternionf* result)
{
    *result = AxisAngleToQuaternionSafe(*axis, angle);
}

void Quaternion_INTERNAL_CALL_FromToRotation(const Vector3f* from, const Vector3f* to, Quaternionf* result)
{
    *result = FromToRotation(*from, *to);
}

void Quaternion_INTERNAL_CALL_LookRotation(const Vector3f* forward, const Vector3f* upwards, Quaternionf* result)
{
    Quaternionf rotation = Quaternionf::identity();
    // LookRotation can fail although forward is usable, for example when upwards gives no second
    // direction. The shortest turn from +Z to forward is used then, and upwards no longer
    // influences the roll. Forward is divided by its length first so that FromToRotation gets a
    // unit vector.
    if (!LookRotation(*forward, *upwards, &rotation))
    {
        const float length = Magnitude(*forward);
        if (length > kMathEpsilon)
            rotation = FromToRotation(Vector3f(0.0f, 0.0f, 1.0f), *forward / length);
        else
            LogStringMode("Look rotation viewing vector is zero", kLog);
    }
    *result = rotation;
}

void Quaternion_INTERNAL_CALL_Slerp(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* result)
{
    *result = Slerp(*a, *b, ClampInterpolation(t));
}

// Hands t on as given, so 1.5 reaches Slerp as 1.5, where Quaternion_INTERNAL_CALL_Slerp would
// pass 1.
void Quaternion_INTERNAL_CALL_UnclampedSlerp(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* result)
{
    *result = Slerp(*a, *b, t);
}

void Quaternion_INTERNAL_CALL_Lerp(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* result)
{
    *result = Lerp(*a, *b, ClampInterpolation(t));
}

void Quaternion_INTERNAL_CALL_Inverse(const Quaternionf* rotation, Quaternionf* result)
{
    // Scripts take the inverse of a unit rotation: the conjugate.
    *result = Conjugate(*rotation);
}

void Quaternion_INTERNAL_CALL_Internal_FromEulerRad(const Vector3f* euler, Quaternionf* result)
{
    *result = EulerToQuaternion(*euler);
}

// Normalised first, so a script may pass a quaternion that has drifted from unit length. The
// angles are in radians.
void Quaternion_INTERNAL_CALL_Internal_ToEulerRad(const Quaternionf* rotation, Vector3f* result)
{
    *result = QuaternionToEuler(NormalizeSafe(*rotation));
}

void Quaternion_INTERNAL_CALL_Internal_ToAxisAngleRad(const Quaternionf* rotation, Vector3f* axis, float* angle)
{
    // acosf accepts only values from -1 to 1, so w has to come from a unit quaternion.
    const Quaternionf q = NormalizeSafe(*rotation);
    const float radians = 2.0f * acosf(q.w);
    *angle = radians;
    // At a near-zero angle w is close to 1 and the square root below close to 0, so the axis can't
    // be recovered. The x axis is returned because any axis describes a rotation by zero.
    if (fabsf(radians) < kAxisAngleEpsilon)
    {
        *axis = Vector3f(1.0f, 0.0f, 0.0f);
        return;
    }
    // For a unit quaternion this root is the sine of the half angle, which scales the axis inside
    // x, y and z. With (0, 0, 0.7071, 0.7071) the angle is about 1.5708, k about 1.4142 and the
    // axis (0, 0, 1).
    const float k = 1.0f / sqrtf(1.0f - q.w * q.w);
    *axis = Vector3f(q.x * k, q.y * k, q.z * k);
}

void Matrix4x4_Perspective(float fov, float aspect, float zNear, float zFar, Matrix4x4f* result)
{
    result->SetPerspective(fov, aspect, zNear, zFar);
}

void Matrix4x4_Ortho(float left, float right, float bottom, float top, float zNear, float zFar, Matrix4x4f* result)
{
    result->SetOrtho(left, right, bottom, top, zNear, zFar);
}

void Matrix4x4_INTERNAL_CALL_TRS(const Vector3f* position, const Quaternionf* rotation, const Vector3f* scale, Matrix4x4f* result)
{
    Matrix4x4f m;
    m.SetTRS(*position, *rotation, *scale);
    *result = m;
}

MonoBoolean Matrix4x4_get_isIdentity(const Matrix4x4f* self)
{
    return BoolToScriptingBool(self->IsIdentity(kMathEpsilon));
}

MonoBoolean Matrix4x4_INTERNAL_CALL_Invert(const Matrix4x4f* m, Matrix4x4f* dest)
{
    // The engine clears its output on failure; dest stays as it was.
    Matrix4x4f inverse;
    if (!InvertMatrix4x4(*m, inverse))
        return 0;
    *dest = inverse;
    return 1;
}

// There is no failure signal here: a matrix that can't be inverted comes back as it was passed.
// Use Matrix4x4_INTERNAL_CALL_Invert where the caller must tell the cases apart.
void Matrix4x4_INTERNAL_CALL_Inverse(const Matrix4x4f* m, Matrix4x4f* result)
{
    Matrix4x4f inverse;
    *result = InvertMatrix4x4(*m, inverse) ? inverse : *m;
}

void Matrix4x4_INTERNAL_CALL_Transpose(const Matrix4x4f* m, Matrix4x4f* result)
{
    // Transpose works in place, so it runs on a copy and leaves the caller's input untouched.
    Matrix4x4f copy = *m;
    copy.Transpose();
    *result = copy;
}

MonoBoolean Bounds_INTERNAL_CALL_Internal_IntersectRay(const Ray* ray, const AABB* bounds, float* distance)
{
    float entry = 0.0f;
    // On a miss the caller's distance is not written, so it means something only when the call
    // returns 1.
    if (!IntersectRayAABB(*ray, *bounds, &entry))
        return 0;
    *distance = entry;
    return 1;
}

float Bounds_INTERNAL_CALL_Internal_SqrDistance(const AABB* bounds, const Vector3f* point)
{
    return SqrDistanceToAABB(*point, *bounds);
}

MonoBoolean Bounds_INTERNAL_CALL_Internal_Contains(const AABB* bounds, const Vector3f* point)
{
    // Scripts see a NaN coordinate as inside, unlike the engine's own IsInside.
    for (int i = 0; i < 3; i++)
    {
        const float p = (*point)[i];
        // m_Extent is half the size, and both faces count as inside: with center 0 and extent 1,
        // the values -1 and 1 pass and 1.01 fails. One failing axis is enough to reject the point.
        if (p < bounds->m_Center[i] - bounds->m_Extent[i] || p > bounds->m_Center[i] + bounds->m_Extent[i])
            return 0;
    }
    return 1;
}

int Mathf_NextPowerOfTwo(int value)
{
    // The work is done unsigned so that wrapping is well defined. Negative input gives 0, since
    // its unsigned value lies above 2^31, or is exactly 2^31 for the lowest int, which comes back
    // as itself.
    return static_cast<int>(NextPowerOfTwo32(static_cast<uint32_t>(value)));
}

int Mathf_ClosestPowerOfTwo(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    const uint32_t next = NextPowerOfTwo32(v);
    const uint32_t previous = next >> 1;
    // A tie goes to the larger power: for 6 the distances to 4 and 8 are both 2, so the result is
    // 8, while 5 is 1 away from 4 and gives 4. An exact power has distance 0 to next and is
    // returned unchanged.
    return static_cast<int>(v - previous < next - v ? previous : next);
}

MonoBoolean Mathf_IsPowerOfTwo(int value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    // Subtracting 1 flips the lowest set bit and the zeros below it, so the result is zero when no
    // higher bit remains: 8 & 7 is 0, 6 & 5 is 4. Zero itself also passes.
    return BoolToScriptingBool(((v - 1u) & v) == 0u);
}

void LightProbeGroup_set_probePositions(MonoObject*, MonoArray*)
{
}

MonoArray* LightProbeGroup_get_probePositions(MonoObject*)
{
    MonoManager* manager = GetMonoManagerPtr();
    // Even an array of length 0 needs its element class, so the lookup comes first and null is
    // returned when the class is not loaded.
    MonoClass* vector3 = manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kVector3) : NULL;
    if (vector3 == NULL)
    {
        ErrorString("LightProbeGroup.probePositions: the engine API class VornaEngine.Vector3 is not loaded");
        return NULL;
    }
    return CreateScriptingValueArray<Vector3f>(NULL, 0, vector3);
}

namespace
{
struct FieldLayout
{
    // Name of the field on the managed side, which may differ from the native member's name, as
    // with m_Extents and m_Extent.
    const char* name;
    size_t offset;
};

struct TypeLayout
{
    const char* name;
    size_t size;
    // Room for sixteen fields, which Matrix4x4 uses up completely; a larger type needs a larger
    // array.
    FieldLayout fields[16];
    // Number of entries filled in, kept by hand. The remaining entries have null names, so loops
    // must stop here, and a field added without raising the count is not checked.
    int fieldCount;
};

// Fits just those fields that have the same name on both sides; the others spell out the managed
// name and the offset.
#define MATH_FIELD(type, field) { #field, offsetof(type, field) }

const TypeLayout kMathTypeLayouts[] = {
    { "Vector2", sizeof(Vector2f), { MATH_FIELD(Vector2f, x), MATH_FIELD(Vector2f, y) }, 2 },
    { "Vector3", sizeof(Vector3f), { MATH_FIELD(Vector3f, x), MATH_FIELD(Vector3f, y), MATH_FIELD(Vector3f, z) }, 3 },
    { "Vector4", sizeof(Vector4f), { MATH_FIELD(Vector4f, x), MATH_FIELD(Vector4f, y), MATH_FIELD(Vector4f, z), MATH_FIELD(Vector4f, w) }, 4 },
    { "Quaternion", sizeof(Quaternionf), { MATH_FIELD(Quaternionf, x), MATH_FIELD(Quaternionf, y), MATH_FIELD(Quaternionf, z), MATH_FIELD(Quaternionf, w) }, 4 },
    { "Color", sizeof(ColorRGBAf), { MATH_FIELD(ColorRGBAf, r), MATH_FIELD(ColorRGBAf, g), MATH_FIELD(ColorRGBAf, b), MATH_FIELD(ColorRGBAf, a) }, 4 },
    { "Color32", sizeof(ColorRGBA32), { MATH_FIELD(ColorRGBA32, r), MATH_FIELD(ColorRGBA32, g), MATH_FIELD(ColorRGBA32, b), MATH_FIELD(ColorRGBA32, a) }, 4 },
    { "Rect", sizeof(Rectf), { { "m_XMin", offsetof(Rectf, x) }, { "m_YMin", offsetof(Rectf, y) }, { "m_Width", offsetof(Rectf, width) }, { "m_Height", offsetof(Rectf, height) } }, 4 },
    { "Bounds", sizeof(AABB), { { "m_Center", offsetof(AABB, m_Center) }, { "m_Extents", offsetof(AABB, m_Extent) } }, 2 },
    { "Ray", sizeof(Ray), { { "m_Origin", offsetof(Ray, m_Origin) }, { "m_Direction", offsetof(Ray, m_Direction) } }, 2 },
    { "Plane", sizeof(Plane), { { "m_Normal", offsetof(Plane, normal) }, { "m_Distance", offsetof(Plane, d) } }, 2 },
    // Column-major: element (row, column) is at (row + column * 4) floats.
    { "Matrix4x4", sizeof(Matrix4x4f), {
        { "e00", 0 }, { "e10", 4 }, { "e20", 8 }, { "e30", 12 },
        { "e01", 16 }, { "e11", 20 }, { "e21", 24 }, { "e31", 28 },
        { "e02", 32 }, { "e12", 36 }, { "e22", 40 }, { "e32", 44 },
        { "e03", 48 }, { "e13", 52 }, { "e23", 56 }, { "e33", 60 } }, 16 },
};

// Records that cross internal calls by value, with the platform layer's structures behind them.
const TypeLayout kRecordTypeLayouts[] = {
    { "Touch", sizeof(Touch), {
        { "m_FingerId", offsetof(Touch, fingerId) }, { "m_Position", offsetof(Touch, position) },
        { "m_PositionDelta", offsetof(Touch, deltaPosition) }, { "m_TimeDelta", offsetof(Touch, deltaTime) },
        { "m_TapCount", offsetof(Touch, tapCount) }, { "m_Phase", offsetof(Touch, phase) } }, 6 },
    { "iPhoneTouch", sizeof(Touch), {
        { "m_FingerId", offsetof(Touch, fingerId) }, { "m_Position", offsetof(Touch, position) },
        { "m_PositionDelta", offsetof(Touch, deltaPosition) }, { "m_TimeDelta", offsetof(Touch, deltaTime) },
        { "m_TapCount", offsetof(Touch, tapCount) }, { "m_Phase", offsetof(Touch, phase) } }, 6 },
    { "AccelerationEvent", sizeof(Acceleration), { { "m_Acceleration", offsetof(Acceleration, acc) }, { "m_TimeDelta", offsetof(Acceleration, deltaTime) } }, 2 },
    { "iPhoneAccelerationEvent", sizeof(Acceleration), { { "m_Acceleration", offsetof(Acceleration, acc) }, { "m_TimeDelta", offsetof(Acceleration, deltaTime) } }, 2 },
    { "LocationInfo", sizeof(LocationInfo), {
        { "m_Timestamp", offsetof(LocationInfo, timestamp) }, { "m_Latitude", offsetof(LocationInfo, latitude) },
        { "m_Longitude", offsetof(LocationInfo, longitude) }, { "m_Altitude", offsetof(LocationInfo, altitude) },
        { "m_HorizontalAccuracy", offsetof(LocationInfo, horizontalAccuracy) }, { "m_VerticalAccuracy", offsetof(LocationInfo, verticalAccuracy) } }, 6 },
    // The particle records scripts exchange with the module systems.
    { "ParticleSystem/Particle", sizeof(ParticleRecord), {
        { "m_Position", offsetof(ParticleRecord, position) }, { "m_Velocity", offsetof(ParticleRecord, velocity) },
        { "m_AnimatedVelocity", offsetof(ParticleRecord, animatedVelocity) }, { "m_AxisOfRotation", offsetof(ParticleRecord, axisOfRotation) },
        { "m_Rotation", offsetof(ParticleRecord, rotation) }, { "m_AngularVelocity", offsetof(ParticleRecord, angularVelocity) },
        { "m_Size", offsetof(ParticleRecord, size) }, { "m_Color", offsetof(ParticleRecord, color) },
        { "m_RandomValue", offsetof(ParticleRecord, randomValue) }, { "m_Lifetime", offsetof(ParticleRecord, lifetime) },
        { "m_StartLifetime", offsetof(ParticleRecord, startLifetime) }, { "m_EmitAccumulator", offsetof(ParticleRecord, emitAccumulator) } }, 12 },
    // The legacy particle record and the argument block of one emitted legacy particle.
    { "Particle", sizeof(ScriptParticle), {
        { "m_Position", offsetof(ScriptParticle, position) }, { "m_Velocity", offsetof(ScriptParticle, velocity) },
        { "m_Size", offsetof(ScriptParticle, size) }, { "m_Rotation", offsetof(ScriptParticle, rotation) },
        { "m_AngularVelocity", offsetof(ScriptParticle, angularVelocity) }, { "m_Energy", offsetof(ScriptParticle, energy) },
        { "m_StartEnergy", offsetof(ScriptParticle, startEnergy) }, { "m_Color", offsetof(ScriptParticle, color) } }, 8 },
    { "InternalEmitParticleArguments", sizeof(ParticleEmitArguments), {
        { "pos", offsetof(ParticleEmitArguments, position) }, { "velocity", offsetof(ParticleEmitArguments, velocity) },
        { "size", offsetof(ParticleEmitArguments, size) }, { "energy", offsetof(ParticleEmitArguments, energy) },
        { "color", offsetof(ParticleEmitArguments, color) }, { "rotation", offsetof(ParticleEmitArguments, rotation) },
        { "angularVelocity", offsetof(ParticleEmitArguments, angularVelocity) } }, 7 },
    // The script-field serializer reads a layer mask as one 32-bit bit field.
    { "LayerMask", sizeof(uint32_t), { { "m_Mask", 0 } }, 1 },
};

#undef MATH_FIELD

// The Matrix4x4 table above uses literal byte offsets instead of offsetof, so it holds only while
// the data starts at 0 and consists of sixteen packed floats.
static_assert(offsetof(Matrix4x4f, m_Data) == 0 && sizeof(Matrix4x4f) == 16 * sizeof(float), "Matrix4x4f is sixteen floats");
// Stops the build when a platform structure changes size. The runtime check can report a
// difference only after a managed image is loaded.
static_assert(sizeof(Touch) == 32 && sizeof(Acceleration) == 16 && offsetof(LocationInfo, timestamp) == 0, "the records scripts receive");

void LayoutError(const std::string& message)
{
    ErrorString(message);
}

// Taking the table by array reference lets N be deduced, so its length can't get out of step with
// the loop. Mismatches are collected and the loop goes on, so that one run logs all differences.
template<size_t N>
bool CheckTypeLayouts(MonoImage* engineImage, const char* what, const TypeLayout (&layouts)[N])
{
    const std::string label = std::string(what) + " layout check: ";
    if (engineImage == NULL)
    {
        LayoutError(label + "no engine API image");
        return false;
    }
    bool matches = true;
    for (const TypeLayout& type : layouts)
    {
        const std::string typeName = std::string("VornaEngine.") + type.name;
        // Mono reads the slash in a name such as ParticleSystem/Particle as a nested type and
        // looks it up through the enclosing class.
        MonoClass* klass = mono_class_from_name(engineImage, "VornaEngine", type.name);
        if (klass == NULL)
        {
            LayoutError(label + typeName + " is missing");
            matches = false;
            // Without a class there is nothing to compare fields with. A wrong size, by contrast,
            // doesn't skip the field checks below, since they help to locate the difference.
            continue;
        }
        const int size = mono_class_value_size(klass, NULL);
        if (size < 0 || static_cast<size_t>(size) != type.size)
        {
            LayoutError(label + typeName + " is " + std::to_string(size) + " bytes, the engine's " + std::to_string(type.size));
            matches = false;
        }
        for (int i = 0; i < type.fieldCount; i++)
        {
            const FieldLayout& field = type.fields[i];
            MonoClassField* managed = mono_class_get_field_from_name(klass, field.name);
            if (managed == NULL)
            {
                LayoutError(label + typeName + " has no field " + field.name);
                matches = false;
                continue;
            }
            // Field offsets of a value type count from the start of its boxed form.
            const long offset = static_cast<long>(mono_field_get_offset(managed)) - static_cast<long>(sizeof(MonoObject));
            // With a 16-byte object header, as on 64-bit platforms, Mono reports y of Vector3 at
            // 20, and subtracting the header gives 4, the native offset. Both sides are signed so
            // that an offset below the header size shows up as negative and does not wrap.
            if (offset != static_cast<long>(field.offset))
            {
                LayoutError(label + typeName + "." + field.name + " is at " + std::to_string(offset) + ", the engine's at " + std::to_string(field.offset));
                matches = false;
            }
        }
    }
    return matches;
}
} // namespace

bool CheckMathTypeLayouts(MonoImage* engineImage)
{
    return CheckTypeLayouts(engineImage, "Math type", kMathTypeLayouts);
}

bool CheckRecordTypeLayouts(MonoImage* engineImage)
{
    return CheckTypeLayouts(engineImage, "Record type", kRecordTypeLayouts);
}

bool CheckEngineTypeLayouts(MonoImage* engineImage)
{
    // Each result is stored before they are combined. Chaining the calls directly with && would
    // skip the later checks after the first failure, and their differences would not be logged.
    const bool math = CheckMathTypeLayouts(engineImage);
    const bool records = CheckRecordTypeLayouts(engineImage);
    const bool guiEvent = CheckGUIEventLayout(engineImage);
    const bool terrain = CheckTerrainRecordLayouts(engineImage);
    return math && records && guiEvent && terrain;
}
