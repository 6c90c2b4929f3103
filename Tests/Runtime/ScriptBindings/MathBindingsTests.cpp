/*
 * Calls the native functions behind the managed math types directly, passing pointers to inputs
 * and results, and runs the checks that compare managed field layouts with the engine's. Tests
 * that look at logging open a MathLogCapture first, which routes messages into s_MathLog, and then
 * assert on the lines gathered there. The layout tests take their images from
 * ExportGeneratedTestSupport: the engine image has to pass, the probe images have to fail. Some
 * outputs are preset so that a test can tell whether the call wrote to them.
 */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/ExportGenerated/MathBindings.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"
#include "Tests/Runtime/Utilities/SourceLine.h"

namespace
{
// Holds its own copies of the strings, so a line stays readable after the log call that produced
// it has returned.
struct LoggedLine
{
    std::string message;
    std::string file;
    int line;
    int mode;
};
// Cleared when a capture starts, not when it ends, so lines stay here until the next
// MathLogCapture.
std::vector<LoggedLine> s_MathLog;

// The signature is dictated by SetLogMessageHook. File and line arrive as mutable references, but
// they are only read here.
void RecordMathLog(const std::string& message, std::string&, std::string&, int, std::string& file, int& line, int mode, int)
{
    s_MathLog.push_back(LoggedLine{message, file, line, mode});
}

// Recording lasts as long as the object's scope. Captures must not be nested: an inner one would
// clear the outer one's lines, and its destructor sets the hook to null instead of restoring the
// previous one.
class MathLogCapture
{
public:
    MathLogCapture() { s_MathLog.clear(); SetLogMessageHook(RecordMathLog); }
    ~MathLogCapture() { SetLogMessageHook(nullptr); }
};

// Compares component by component, so q and -q count as different although they describe the same
// rotation. A tolerance of 0 demands equal values.
void ExpectQuaternionNear(const Quaternionf& expected, const Quaternionf& actual, float tolerance = 1e-6f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
    EXPECT_NEAR(expected.w, actual.w, tolerance);
}
} // namespace

TEST(MathBindings, ManagedMathTypesHaveTheEngineLayout)
{
    MathLogCapture capture;
    EXPECT_TRUE(CheckMathTypeLayouts(ExportGeneratedTestSupport::EngineImage()));
    EXPECT_TRUE(s_MathLog.empty());

    MonoClass* matrix = ExportGeneratedTestSupport::EngineClass("Matrix4x4");
    ASSERT_NE(nullptr, matrix);
    // Sixteen 4-byte floats.
    EXPECT_EQ(64, mono_class_value_size(matrix, NULL));
    // Mono counts field offsets from the start of the boxed object, so the MonoObject header is
    // added. Storage is column by column: e10 is the second float (1 * 4 = 4), and e01 opens the
    // second column (4 * 4 = 16).
    EXPECT_EQ(sizeof(MonoObject) + 4, mono_field_get_offset(mono_class_get_field_from_name(matrix, "e10")));
    EXPECT_EQ(sizeof(MonoObject) + 16, mono_field_get_offset(mono_class_get_field_from_name(matrix, "e01")));
}

TEST(MathBindings, LayoutCheckReportsAMismatch)
{
    MathLogCapture capture;
    // The probe assembly has none of the math types: every one is reported missing.
    EXPECT_FALSE(CheckMathTypeLayouts(ExportGeneratedTestSupport::ProbeImage()));
    EXPECT_FALSE(s_MathLog.empty());
    // A missing image counts as a failed check.
    EXPECT_FALSE(CheckMathTypeLayouts(NULL));
}

TEST(MathBindings, RecordsThatCrossCallsHaveThePlatformLayersLayout)
{
    MathLogCapture capture;
    EXPECT_TRUE(CheckRecordTypeLayouts(ExportGeneratedTestSupport::EngineImage()));
    EXPECT_TRUE(CheckEngineTypeLayouts(ExportGeneratedTestSupport::EngineImage()));
    EXPECT_TRUE(s_MathLog.empty());

    // Offsets in this table exclude the object header, which is added in the comparison below.
    struct Case { const char* type; int size; const char* field; int offset; };
    const Case cases[] = {
        {"Touch", 32, "m_Phase", 28}, {"iPhoneTouch", 32, "m_TimeDelta", 20}, {"AccelerationEvent", 16, "m_TimeDelta", 12},
        {"iPhoneAccelerationEvent", 16, "m_TimeDelta", 12}, {"LocationInfo", 32, "m_Timestamp", 0}, {"LayerMask", 4, "m_Mask", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        MonoClass* klass = ExportGeneratedTestSupport::EngineClass(c.type);
        ASSERT_NE(nullptr, klass);
        EXPECT_EQ(c.size, mono_class_value_size(klass, NULL));
        EXPECT_EQ(sizeof(MonoObject) + c.offset, mono_field_get_offset(mono_class_get_field_from_name(klass, c.field)));
    }
}

TEST(MathBindings, RecordCheckReportsAFieldOutOfOrder)
{
    MathLogCapture capture;
    EXPECT_FALSE(CheckRecordTypeLayouts(ExportGeneratedTestSupport::ListProbeImage()));
    std::vector<std::string> touchLines;
    // Only the Touch lines are compared, so reports about other types don't affect the result.
    for (const LoggedLine& line : s_MathLog)
        if (line.message.find("VornaEngine.Touch.") != std::string::npos)
            touchLines.push_back(line.message);
    // One field moved forward shifts two others: with the 4-byte m_TimeDelta at 4 instead of 20,
    // the 8-byte m_Position goes from 4 to 8 and m_PositionDelta from 12 to 16. Both orders end at
    // 24, so later fields aren't displaced. The comparison also fixes the order of the reports.
    const std::vector<std::string> expected = {
        "Record type layout check: VornaEngine.Touch.m_Position is at 8, the engine's at 4",
        "Record type layout check: VornaEngine.Touch.m_PositionDelta is at 16, the engine's at 12",
        "Record type layout check: VornaEngine.Touch.m_TimeDelta is at 4, the engine's at 20",
    };
    EXPECT_EQ(expected, touchLines);
    EXPECT_FALSE(CheckEngineTypeLayouts(NULL));
}

TEST(MathBindings, PowersOfTwo)
{
    struct Case { int value, next, closest; bool isPower; };
    // Ties round up: 6 is 2 away from both 4 and 8 and gives 8, while 5 is nearer to 4. Zero
    // counts as a power of two. Above 1 << 30 the next power is 2^31, which wraps to INT32_MIN;
    // that value has a single bit set and so passes as a power itself. The other negative inputs
    // give 0.
    const Case cases[] = {
        {0, 0, 0, true}, {1, 1, 1, true}, {3, 4, 4, false}, {5, 8, 4, false}, {6, 8, 8, false},
        {64, 64, 64, true}, {(1 << 30) + 1, INT32_MIN, 1 << 30, false}, {(1 << 30) + (1 << 29), INT32_MIN, INT32_MIN, false}, {INT32_MIN, INT32_MIN, INT32_MIN, true},
        {-1, 0, 0, false}, {-7, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.next, Mathf_NextPowerOfTwo(c.value));
        EXPECT_EQ(c.closest, Mathf_ClosestPowerOfTwo(c.value));
        EXPECT_EQ(c.isPower ? 1 : 0, Mathf_IsPowerOfTwo(c.value));
    }
}

TEST(MathBindings, NoiseAndGamma)
{
    EXPECT_FLOAT_EQ(0.465273082f, Mathf_PerlinNoise(0.0f, 0.0f));
    // Negating x leaves the noise unchanged, to the last bit.
    EXPECT_EQ(Mathf_PerlinNoise(1.3f, 2.7f), Mathf_PerlinNoise(-1.3f, 2.7f));
    // The threshold input itself still gives the value of the linear segment, a plain division by
    // 12.92.
    EXPECT_FLOAT_EQ(0.04045f / 12.92f, Mathf_GammaToLinearSpace(0.04045f));
    EXPECT_EQ(0.0f, Mathf_LinearToGammaSpace(-1.0f));
    // NaN has to come through both conversions, so a range check there must not turn it into a
    // limit value.
    EXPECT_TRUE(isnan(Mathf_GammaToLinearSpace(NAN)));
    EXPECT_TRUE(isnan(Mathf_LinearToGammaSpace(NAN)));
}

TEST(MathBindings, LookRotationOfAZeroVectorLogsAndGivesTheIdentity)
{
    MathLogCapture capture;
    const Vector3f zero(0.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f);
    // Preset to nines, so the identity can only come from the call.
    Quaternionf result(9.0f, 9.0f, 9.0f, 9.0f);
    Quaternion_INTERNAL_CALL_LookRotation(&zero, &up, &result);
    ExpectQuaternionNear(Quaternionf::identity(), result, 0.0f);
    ASSERT_EQ(1u, s_MathLog.size());
    EXPECT_EQ("Look rotation viewing vector is zero", s_MathLog[0].message);
    // The position of the call that logs.
    const std::string source = "Runtime/ScriptBindings/MathBindings.cpp";
    EXPECT_EQ(source, SourcePath(s_MathLog[0].file));
    // The expected line is looked up in the source text, quotes included, so it follows edits to
    // that file. VORNA_SOURCE_DIR must be set for this.
    EXPECT_EQ(LineOf(std::string(getenv("VORNA_SOURCE_DIR")) + "/" + source, "\"Look rotation viewing vector is zero\""), s_MathLog[0].line);
    EXPECT_EQ(kLog, s_MathLog[0].mode);

    // Forward along upwards: the shortest turn of z onto forward, without a log line.
    Quaternionf turn;
    Quaternion_INTERNAL_CALL_LookRotation(&up, &up, &turn);
    const Vector3f z = turn * Vector3f(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(0.0f, z.x, 1e-6f);
    EXPECT_NEAR(1.0f, z.y, 1e-6f);
    EXPECT_NEAR(0.0f, z.z, 1e-6f);
    // Still the one line from the zero vector above.
    EXPECT_EQ(1u, s_MathLog.size());
}

TEST(MathBindings, AxisAngleDividesOutTheAxisLength)
{
    const Vector3f unit(0.0f, 1.0f, 0.0f), longer(0.0f, 2.0f, 0.0f), zero(0.0f, 0.0f, 0.0f);
    Quaternionf a, b, c;
    Quaternion_INTERNAL_CALL_AngleAxis(90.0f, &unit, &a);
    Quaternion_INTERNAL_CALL_AngleAxis(90.0f, &longer, &b);
    Quaternion_INTERNAL_CALL_AngleAxis(90.0f, &zero, &c);
    ExpectQuaternionNear(a, b);
    // A quaternion stores the half angle: 90 degrees gives sin and cos of 45 degrees, about 0.7071
    // each. The axis of length 2 has to give the same result, and a zero axis gives the identity.
    ExpectQuaternionNear(Quaternionf(0.0f, sinf(kPI / 4.0f), 0.0f, cosf(kPI / 4.0f)), a);
    ExpectQuaternionNear(Quaternionf::identity(), c, 0.0f);

    Vector3f axis;
    // Starts at -1 so that the 0 checked below must have been written. A zero quaternion yields no
    // turn about the x axis.
    float angle = -1.0f;
    const Quaternionf zeroQ(0.0f, 0.0f, 0.0f, 0.0f);
    Quaternion_INTERNAL_CALL_Internal_ToAxisAngleRad(&zeroQ, &axis, &angle);
    EXPECT_EQ(0.0f, angle);
    EXPECT_EQ(Vector3f(1.0f, 0.0f, 0.0f), axis);
}

TEST(MathBindings, InterpolationParameterIsClampedExceptForUnclampedSlerp)
{
    const Quaternionf a = Quaternionf::identity();
    // A turn of 1 radian about y, stored as its half angle 0.5. Unclamped at t = 2 it becomes 2
    // radians, hence sin(1) and cos(1) below, whereas the clamped version treats -3 as 0 and 7 as
    // 1.
    const Quaternionf b(0.0f, sinf(0.5f), 0.0f, cosf(0.5f));
    Quaternionf low, zero, high, one, unclamped;
    Quaternion_INTERNAL_CALL_Slerp(&a, &b, -3.0f, &low);
    Quaternion_INTERNAL_CALL_Slerp(&a, &b, 0.0f, &zero);
    Quaternion_INTERNAL_CALL_Slerp(&a, &b, 7.0f, &high);
    Quaternion_INTERNAL_CALL_Slerp(&a, &b, 1.0f, &one);
    Quaternion_INTERNAL_CALL_UnclampedSlerp(&a, &b, 2.0f, &unclamped);
    ExpectQuaternionNear(zero, low, 0.0f);
    ExpectQuaternionNear(one, high, 0.0f);
    ExpectQuaternionNear(Quaternionf(0.0f, sinf(1.0f), 0.0f, cosf(1.0f)), unclamped, 1e-5f);

    const Vector3f x(1.0f, 0.0f, 0.0f), y(0.0f, 2.0f, 0.0f);
    Vector3f vlow, vzero;
    Vector3_INTERNAL_CALL_Slerp(&x, &y, -3.0f, &vlow);
    Vector3_INTERNAL_CALL_Slerp(&x, &y, 0.0f, &vzero);
    EXPECT_EQ(vzero, vlow);
}

TEST(MathBindings, SingularMatrices)
{
    const Matrix4x4f zero;
    Matrix4x4f dest = Matrix4x4f::identity;
    // Invert reports a singular matrix by returning 0. Inverse is checked through its output
    // alone, which must replace the preset identity with bytes equal to the zero matrix.
    EXPECT_EQ(0, Matrix4x4_INTERNAL_CALL_Invert(&zero, &dest));
    EXPECT_EQ(0, memcmp(&Matrix4x4f::identity, &dest, sizeof(dest)));

    Matrix4x4f inverse = Matrix4x4f::identity;
    Matrix4x4_INTERNAL_CALL_Inverse(&zero, &inverse);
    EXPECT_EQ(0, memcmp(&zero, &inverse, sizeof(zero)));

    // In place: the managed caller may pass the same storage twice.
    Matrix4x4f scale = Matrix4x4f::identity;
    scale.Get(0, 0) = 2.0f;
    // Input and output are the same matrix, so the result must not depend on elements already
    // overwritten.
    EXPECT_EQ(1, Matrix4x4_INTERNAL_CALL_Invert(&scale, &scale));
    EXPECT_FLOAT_EQ(0.5f, scale.Get(0, 0));
}

TEST(MathBindings, IdentityToleranceIsStrict)
{
    Matrix4x4f m = Matrix4x4f::identity;
    // An element off by 1e-6 still passes as identity, while one off by 1e-5 doesn't.
    m.Get(2, 1) = 1e-6f;
    EXPECT_EQ(1, Matrix4x4_get_isIdentity(&m));
    m.Get(2, 1) = 1e-5f;
    EXPECT_EQ(0, Matrix4x4_get_isIdentity(&m));
}

TEST(MathBindings, BoundsQueries)
{
    // Center and extents, so the box runs from -1 to 1 on each axis. The point at x = 3 is 2 away
    // from the face, which gives the squared distance 4.
    const AABB box(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(1.0f, 1.0f, 1.0f));
    const Vector3f onFace(1.0f, 0.0f, 0.0f), outside(3.0f, 0.0f, 0.0f);
    EXPECT_EQ(1, Bounds_INTERNAL_CALL_Internal_Contains(&box, &onFace));
    // A NaN coordinate doesn't exclude a point by itself; the others decide. With y = 0.5 the
    // point counts as contained, with y = 2 it doesn't. Rewriting the test as "within the extent"
    // would reject both.
    const Vector3f nanInside(NAN, 0.5f, 0.5f), nanOutside(NAN, 2.0f, 0.0f), justOutside(1.0001f, 0.0f, 0.0f);
    EXPECT_EQ(1, Bounds_INTERNAL_CALL_Internal_Contains(&box, &nanInside));
    EXPECT_EQ(0, Bounds_INTERNAL_CALL_Internal_Contains(&box, &nanOutside));
    EXPECT_EQ(0, Bounds_INTERNAL_CALL_Internal_Contains(&box, &justOutside));
    EXPECT_FLOAT_EQ(4.0f, Bounds_INTERNAL_CALL_Internal_SqrDistance(&box, &outside));

    float distance = 42.0f;
    const Ray inside(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(1, Bounds_INTERNAL_CALL_Internal_IntersectRay(&inside, &box, &distance));
    // A ray starting inside the box is a hit, but with a negative distance.
    EXPECT_LT(distance, 0.0f);

    // Set again because the hit above overwrote it; a miss must leave the caller's value alone.
    distance = 42.0f;
    const Ray away(Vector3f(3.0f, 0.0f, 0.0f), Vector3f(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(0, Bounds_INTERNAL_CALL_Internal_IntersectRay(&away, &box, &distance));
    EXPECT_EQ(42.0f, distance);
}

TEST(MathBindings, ProbePositionsAreAlwaysEmpty)
{
    MonoArray* first = LightProbeGroup_get_probePositions(NULL);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0u, mono_array_length(first));
    // Setting is accepted without an object, and the next read still gives an empty array.
    LightProbeGroup_set_probePositions(NULL, first);
    MonoArray* second = LightProbeGroup_get_probePositions(NULL);
    ASSERT_NE(nullptr, second);
    // Each of the two reads returns its own array object, not a shared one.
    EXPECT_NE(first, second);
    EXPECT_EQ(0u, mono_array_length(second));
}
