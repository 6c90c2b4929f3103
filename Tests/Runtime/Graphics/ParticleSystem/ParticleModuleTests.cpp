/*
 * Tests the particle modules one at a time on small hand-made stores, without running a whole
 * particle system. MakeStore gives particles in a known state, a module's Update or Start changes
 * the store or the render arrays, and the test checks the values against ones worked out by hand.
 * Emission is tested through its count alone, and CheckConsistency through out-of-range settings.
 * The last tests cover sorting and merging stores, where the arrays of a particle must stay in
 * step.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Graphics/ParticleSystem/Private/Modules/ClampVelocityModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/CollisionModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ColorBySpeedModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ColorModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/EmissionModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ForceModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/InitialModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/RotationBySpeedModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ShapeModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/SizeModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/UVModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/VelocityModule.h"
#include "Runtime/Graphics/ParticleSystem/SortParticles.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Tests/Runtime/Graphics/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// A store of n particles at rest, white, full life.
ParticleStore MakeStore(size_t n)
{
    ParticleStore ps;
    ps.array_resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        ps.position[i] = ps.velocity[i] = ps.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
        ps.rotation[i] = ps.angularVelocity[i] = 0.0f;
        ps.size[i] = 1.0f;
        ps.color[i] = ColorRGBA32(255, 255, 255, 255);
        ps.randomValue[i] = 0.5f;
        // Equal lifetime and start lifetime put each particle at the very start of its life, so
        // curves and gradients over life are read at 0.
        ps.lifetime[i] = ps.startLifetime[i] = 1.0f;
    }
    return ps;
}

// Output arrays for the modules that change only the look. Colour and size start as copies of the
// store's values, which the modules then scale. The arrays member points into this object's own
// vectors, so use it in place: a copy would still point at the first object's buffers.
struct RenderBuffers
{
    // The sheet starts at -1 so that an index no module has written stands out.
    explicit RenderBuffers(const ParticleStore& ps) : color(ps.color.data(), ps.color.data() + ps.array_size()), size(ps.size.data(), ps.size.data() + ps.array_size()), sheet(ps.array_size(), -1.0f)
    {
        arrays.color = color.data();
        arrays.size = size.data();
        arrays.sheetIndex = sheet.data();
    }
    std::vector<ColorRGBA32> color;
    std::vector<float> size;
    std::vector<float> sheet;
    ParticleRenderArrays arrays;
};

int Emit(const ParticleEmissionData& data, float t0, float t1, float length = 1.0f)
{
    float interval = 0.0f, fraction = 0.0f;
    int rateCount = 0;
    return EmissionModule::CalculateEmission(interval, fraction, data, Vector3f(0.0f, 0.0f, 0.0f), t0, t1, t1 > t0 ? t1 - t0 : t1 + length - t0, length, rateCount);
}

TEST(EmissionModule, AWrappedWindowSumsBothPiecesAndTheBurstsOfBoth)
{
    ParticleEmissionData data;
    data.rate.scalar = 10.0f;
    data.burstCount = 2;
    data.burstTime[0] = 0.0f;
    data.burstTime[1] = 0.5f;
    // 0.1 s at rate 10 gives 1, and the burst at time 0 falls in the piece after the wrap and adds
    // the default 30.
    EXPECT_EQ(1 + 30, Emit(data, 0.95f, 0.05f));
    // 0.2 s at rate 10 gives 2, plus 30 from the burst at 0.5.
    EXPECT_EQ(30 + 2, Emit(data, 0.4f, 0.6f));
}

TEST(EmissionModule, OnlyTheBurstsInUseFireAndConsistencyKeepsTheirTimesAboveZero)
{
    EmissionModule module;
    ParticleEmissionData& data = module.GetEmissionData();
    data.rate.scalar = 0.0f;
    data.burstCount = 2;
    const float times[4] = { 0.5f, 0.2f, 0.1f, 0.1f };
    for (int i = 0; i < 4; ++i)
        data.burstTime[i] = times[i];
    // With the rate at 0 just the bursts count: the two in use give 2 * 30, though four times are
    // filled in.
    EXPECT_EQ(60, Emit(data, 0.0f, 0.99f));
    // The window holds the times of slots 2 and 3, which are past burstCount and stay silent.
    EXPECT_EQ(0, Emit(data, 0.05f, 0.15f));
    data.burstTime[0] = -3.0f;
    data.burstTime[3] = -3.0f;
    // There are four burst slots, so a count of 9 is cut to 4.
    data.burstCount = 9;
    data.rate.scalar = -2.0f;
    module.CheckConsistency();
    EXPECT_EQ(4, data.burstCount);
    EXPECT_EQ(0.0f, data.burstTime[0]);
    EXPECT_EQ(0.0f, data.rate.scalar);
}

TEST(EmissionModule, DistanceEmissionScalesByTheEmittersSpeedAndHasNoBursts)
{
    ParticleEmissionData data;
    data.type = EmissionModule::kEmissionTypeDistance;
    data.rate.scalar = 2.0f;
    data.burstCount = 1;
    float interval = 0.0f, fraction = 0.0f;
    int rateCount = 0;
    // Rate 2 per unit of distance, speed 4 and 0.5 s give 2 * 4 * 0.5 = 4 particles. The interval
    // comes out as 1 / 4, and rateCount equals the total since no burst is added.
    EXPECT_EQ(4, EmissionModule::CalculateEmission(interval, fraction, data, Vector3f(0.0f, 4.0f, 0.0f), 0.0f, 0.5f, 0.5f, 1.0f, rateCount));
    EXPECT_EQ(4, rateCount);
    EXPECT_EQ(0.25f, interval);
    // An absurd rate is capped instead of overflowing the count.
    data.rate.scalar = 1e30f;
    // 1e30 times 1e20 is beyond the range of a float, let alone an int, so the limit has to hold
    // before the count is turned into an integer.
    EXPECT_LE(EmissionModule::CalculateEmission(interval, fraction, data, Vector3f(0.0f, 1e20f, 0.0f), 0.0f, 0.5f, 0.5f, 1.0f, rateCount), 1000000000);
}

TEST(ParticleModules, ConsistencyClampsTheirRanges)
{
    InitialModule initial;
    // Start lifetime has a floor of 0.05 rather than 0, while size and particle count may go down
    // to 0.
    initial.GetLifeTimeCurve().scalar = 0.01f;
    initial.GetSizeCurve().scalar = -1.0f;
    initial.SetMaxNumParticles(-1);
    initial.CheckConsistency();
    EXPECT_EQ(0.05f, initial.GetLifeTimeCurve().scalar);
    EXPECT_EQ(0.0f, initial.GetSizeCurve().scalar);
    EXPECT_EQ(0, initial.GetMaxNumParticles());

    UVModule uv;
    // Cycles are cut to a whole number and are at least 1: 2.7 becomes 2, and 0.5 further down
    // becomes 1 rather than 0.
    uv.SetCycles(2.7f);
    uv.SetTiles(0, -2);
    // The row is limited by the tile rows, which were just set to -2, so 5 ends as 0.
    uv.SetRowIndex(5);
    uv.GetFrameOverTime().scalar = 3.0f;
    uv.CheckConsistency();
    EXPECT_EQ(2.0f, uv.GetCycles());
    EXPECT_EQ(1, uv.GetTilesX());
    EXPECT_EQ(0, uv.GetRowIndex());
    EXPECT_EQ(1.0f, uv.GetFrameOverTime().scalar);
    uv.SetCycles(0.5f);
    uv.CheckConsistency();
    EXPECT_EQ(1.0f, uv.GetCycles());

    RotationBySpeedModule rotation;
    // An empty range is widened to 0.001, so its width is never zero.
    rotation.GetRange() = Vector2f(0.0f, 0.0f);
    rotation.CheckConsistency();
    EXPECT_FLOAT_EQ(0.001f, rotation.GetRange().y);

    ShapeModule shape;
    // Enum values outside their range go to the nearest end: type 9 to kMesh, placement -4 to
    // kVertex.
    shape.SetType(9);
    shape.SetPlacementMode(-4);
    shape.CheckConsistency();
    EXPECT_EQ(ShapeModule::kMesh, shape.GetType());
    EXPECT_EQ(ShapeModule::kVertex, shape.GetPlacementMode());
    shape.SetType(ShapeModule::kCone);
    shape.SetAngle(120.0f);
    shape.SetRadius(-1.0f);
    shape.CheckConsistency();
    EXPECT_EQ(90.0f, shape.GetAngle());
    EXPECT_EQ(0.0f, shape.GetRadius());

    CollisionModule collision;
    // Dampen may go up to 2, unlike energy loss, which stops at 1.
    collision.SetDampen(3.0f);
    collision.SetBounce(-1.0f);
    collision.SetEnergyLossOnCollision(4.0f);
    collision.CheckConsistency();
    EXPECT_EQ(2.0f, collision.GetDampen());
    EXPECT_EQ(0.0f, collision.GetBounce());
    EXPECT_EQ(1.0f, collision.GetEnergyLossOnCollision());
}

TEST(ClampVelocityModule, TheExcessIsDampedAndSignsAreKept)
{
    const struct
    {
        float value, limit, dampen, expected;
    } cases[] = {
        { 4.0f, 2.0f, 0.5f, 3.0f }, { 4.0f, 2.0f, 1.0f, 2.0f }, { 4.0f, 2.0f, 0.0f, 4.0f }, { 1.5f, 2.0f, 1.0f, 1.5f },
        { -5.0f, 2.0f, 1.0f, -2.0f }, { 0.0f, 0.0f, 1.0f, 0.0f },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ClampVelocityModule::Damp(c.value, c.limit, c.dampen)) << c.value << " " << c.limit << " " << c.dampen;

    ParticleSystemSettings settings;
    ParticleSystemRuntime runtime;
    ParticleStore ps = MakeStore(2);
    ClampVelocityModule module;
    // With separate axes each component is limited by itself: x goes from -5 to -2, while y at 1
    // is under its limit and keeps its value.
    module.SetSeparateAxis(true);
    module.GetX().scalar = module.GetY().scalar = module.GetZ().scalar = 2.0f;
    ps.velocity[0] = Vector3f(-5.0f, 1.0f, 0.0f);
    module.Update(settings, runtime, ps, 0, 1, 0.1f);
    EXPECT_EQ(Vector3f(-2.0f, 1.0f, 0.0f), ps.velocity[0]);

    ClampVelocityModule magnitude;
    magnitude.GetMagnitude().scalar = 2.0f;
    magnitude.SetDampen(0.5f);
    // The axis curves above were used without a build; this one is built first, so both ways of
    // evaluating the limit are covered.
    magnitude.GetMagnitude().BuildCurves();
    ps.velocity[1] = Vector3f(0.0f, 4.0f, 0.0f);
    // The range 1 to 2 touches the second particle alone. Its speed 4 against limit 2 with dampen
    // 0.5 gives 3 along the same direction.
    magnitude.Update(settings, runtime, ps, 1, 2, 0.1f);
    EXPECT_NEAR(3.0f, ps.velocity[1].y, 1e-6f);
    // Next to no speed: the animated velocity is taken back out.
    ps.velocity[1] = Vector3f(0.0f, 0.0f, 0.0f);
    ps.animatedVelocity[1] = Vector3f(0.0f, 0.0f, 0.0f);
    magnitude.Update(settings, runtime, ps, 1, 2, 0.1f);
    EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), ps.velocity[1]);
}

TEST(VelocityAndForceModules, SpacesAndTheirOwnGenerator)
{
    ParticleSystemSettings settings;
    // Particles are simulated in world space here, so a local velocity has to be turned by the
    // emitter's matrix.
    settings.moveWithTransform = false;
    ParticleSystemRuntime runtime;
    // A quarter turn about y sends +x to -z. The offset of 10 must not show up, since a velocity
    // is a direction and not a point.
    runtime.localToWorld.SetTR(Vector3f(10.0f, 0.0f, 0.0f), AxisAngleToQuaternion(Vector3f(0.0f, 1.0f, 0.0f), kPI / 2.0f));
    ParticleStore ps = MakeStore(1);
    VelocityModule velocity;
    velocity.GetX().scalar = 1.0f;
    velocity.GetY().scalar = 0.0f;
    velocity.GetZ().scalar = 0.0f;
    // The result goes to animatedVelocity; velocity itself is left for the modules that push
    // particles.
    velocity.Update(settings, runtime, ps, 0, 1);
    // Turned by the emitter's rotation only.
    EXPECT_NEAR(0.0f, ps.animatedVelocity[0].x, 1e-6f);
    EXPECT_NEAR(-1.0f, ps.animatedVelocity[0].z, 1e-6f);

    // Two systems with different seeds draw the same per-frame force factors.
    ForceModule a, b;
    a.SetRandomizePerFrame(true);
    b.SetRandomizePerFrame(true);
    for (ForceModule* f : { &a, &b })
    {
        // The force lies between 0 and 10, so the value reached reveals the random factor
        // directly.
        f->GetX().minMaxState = kMMCTwoConstants;
        f->GetX().maxCurve.GetKey(0).value = 10.0f;
        f->GetX().minCurve.GetKey(0).value = 0.0f;
        f->SetInWorldSpace(true);
    }
    ParticleStore pa = MakeStore(3), pb = MakeStore(3);
    // A different per-particle random value must make no difference, as the factors come from the
    // module's own generator.
    pb.randomValue[0] = 0.9f;
    a.Update(settings, runtime, pa, 0, 3, 0.5f);
    b.Update(settings, runtime, pb, 0, 3, 0.5f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pa.velocity[i], pb.velocity[i]);
    Rand zero(0);
    // The generator starts from seed 0 and its first draw goes to x: the factor times 10 is the
    // force, and 0.5 s turns it into a velocity.
    EXPECT_EQ(Random01(zero) * 10.0f * 0.5f, pa.velocity[0].x);

    // Three constants push every particle alike and still take the frame's draws: the factors of a
    // later frame are the same whatever the modes were.
    ForceModule constant, varying;
    for (ForceModule* f : { &constant, &varying })
    {
        f->SetRandomizePerFrame(true);
        f->GetX().scalar = f->GetZ().scalar = 0.0f;
        f->GetY().scalar = 2.0f;
    }
    // Now x needs a random factor in varying but not in constant, while y is the same in both.
    varying.GetX() = a.GetX();
    ParticleStore pc = MakeStore(3), pv = MakeStore(3);
    constant.Update(settings, runtime, pc, 0, 3, 0.5f);
    varying.Update(settings, runtime, pv, 0, 3, 0.5f);
    // Force 2 for 0.5 s gives 1. It points along y, the axis the emitter is turned about, so the
    // rotation does not change it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Vector3f(0.0f, 1.0f, 0.0f), pc.velocity[i]) << i;
    // From here both modules have equal settings. Their second frame can only match if the first
    // one used up the same number of draws in each; skipping the draws for constants would shift
    // the sequence.
    constant.GetX() = a.GetX();
    ParticleStore nc = MakeStore(3), nv = MakeStore(3);
    constant.Update(settings, runtime, nc, 0, 3, 0.5f);
    varying.Update(settings, runtime, nv, 0, 3, 0.5f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nv.velocity[i], nc.velocity[i]) << i;
}

TEST(LookModules, ColourSizeAndSheetValues)
{
    ParticleStore ps = MakeStore(2);
    ps.color[1] = ColorRGBA32(255, 0, 255, 128);
    RenderBuffers out(ps);
    ColorModule color;
    color.GetGradient().maxColor = ColorRGBA32(128, 128, 128, 255);
    // The channels are multiplied with 255 as one: 255 by 128 gives 128, 0 stays 0, and alpha 128
    // by 255 stays 128.
    color.Update(ps, out.arrays);
    EXPECT_EQ(ColorRGBA32(128, 128, 128, 255), out.color[0]);
    EXPECT_EQ(ColorRGBA32(128, 0, 128, 128), out.color[1]);

    ColorBySpeedModule bySpeed;
    // Speeds are mapped from 2..4 to the gradient's 0..1 and held at the ends, so speed 1 reads
    // the first key and speed 10 the last.
    bySpeed.GetRange() = Vector2f(2.0f, 4.0f);
    bySpeed.GetGradient().minMaxState = kMMGGradient;
    Gradient& g = bySpeed.GetGradient().maxGradient;
    g.m_Keys[0] = ColorRGBA32(0, 0, 0, 255);
    g.m_Keys[1] = ColorRGBA32(255, 255, 255, 255);
    ps.velocity[0] = Vector3f(1.0f, 0.0f, 0.0f);
    ps.velocity[1] = Vector3f(0.0f, 10.0f, 0.0f);
    RenderBuffers speed(ps);
    // The store's second colour has a zero green channel; starting from white makes the product
    // show the gradient's colour unchanged.
    speed.color[1] = ColorRGBA32(255, 255, 255, 255);
    bySpeed.Update(ps, speed.arrays);
    EXPECT_EQ(ColorRGBA32(0, 0, 0, 255), speed.color[0]);
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), speed.color[1]);

    SizeModule size;
    size.GetCurve().minMaxState = kMMCCurve;
    // At the start of life the curve gives -1, and a negative size must come out as 0.
    const AnimationCurve::Keyframe dip[2] = { AnimationCurve::Keyframe(0.0f, -1.0f), AnimationCurve::Keyframe(1.0f, 1.0f) };
    size.GetCurve().maxCurve.Assign(dip, dip + 2);
    size.GetCurve().BuildCurves();
    RenderBuffers sized(ps);
    size.Update(ps, sized.arrays);
    EXPECT_EQ(0.0f, sized.size[0]);

    UVModule uv;
    uv.SetTiles(4, 2);
    uv.SetAnimationType(UVModule::kSingleRow);
    uv.SetRandomRow(false);
    uv.SetRowIndex(1);
    uv.GetFrameOverTime().scalar = 0.5f;
    RenderBuffers sheet(ps);
    uv.Update(ps, sheet.arrays);
    // Row 1 of 2 starts at 0.5 of the sheet, and half of a row adds 0.5 / 2 = 0.25.
    EXPECT_EQ(0.75f, sheet.sheet[0]);
    UVModule whole;
    whole.GetFrameOverTime().scalar = 1.0f;
    whole.Update(ps, sheet.arrays);
    // Frame 1.0 wraps to the first tile instead of pointing past the last one. The buffer held
    // 0.75 before, so the 0 was really written.
    EXPECT_EQ(0.0f, sheet.sheet[0]);
}

TEST(UVModule, SheetsBeyond65536TilesAreRefusedAsOneTile)
{
    LogRecorder log;
    UVModule uv;
    // 256 * 256 is exactly 65536, which is still allowed and logs nothing.
    uv.SetTiles(256, 256);
    uv.CheckConsistency();
    EXPECT_EQ(256, uv.GetTilesX());
    EXPECT_EQ(0u, log.Size());
    // The product does not fit in 32 bits, so the test also covers sizes where a plain int
    // multiplication would overflow. Both counts drop to 1 with a single message.
    uv.SetTiles(65537, 65537);
    uv.CheckConsistency();
    EXPECT_EQ(1, uv.GetTilesX());
    EXPECT_EQ(1, uv.GetTilesY());
    EXPECT_EQ(1u, log.Size());
}

TEST(CollisionModule, PlanesBounceDampAndKill)
{
    InitializeParticleTestEngine();
    CreatedGameObjects objects;
    ParticleSystemSettings settings;
    settings.moveWithTransform = false;
    ParticleSystemRuntime runtime;
    CollisionModule module;
    module.SetEnabled(true);
    // A transform at y = 2 turned upside down twice: its up axis is +y.
    Transform* plane = TransformOf(objects.Add(NewGameObject("Plane", { 4 })));
    plane->SetPosition(Vector3f(0.0f, 2.0f, 0.0f));
    plane->SetRotation(AxisAngleToQuaternion(Vector3f(1.0f, 0.0f, 0.0f), 2.0f * kPI));
    module.SetPlane(0, plane);
    // The module works from cached planes, so this must run after a plane is set or moved and
    // before Update.
    module.UpdatePlanes(settings, runtime);
    ASSERT_EQ(1, module.GetPlaneCount());
    // For a point on the plane, dot(normal, point) + w is 0. With the normal along +y and the
    // plane at y = 2, w is -2.
    EXPECT_NEAR(-2.0f, module.GetCachedPlane(0).w, 1e-5f);
    // The upper four numbers of a case are settings, then come the expected y position and
    // velocity, and how many particles remain.
    struct PlaneCase
    {
        float bounce, dampen, energyLoss, minKillSpeed;
        float y, vy, vx;
        size_t survivors;
    };
    const PlaneCase cases[] = {
        { 1.0f, 0.0f, 0.0f, 0.0f, 2.5f, 1.0f, 0.0f, 1 },
        { 0.0f, 0.0f, 0.0f, 0.0f, 2.0f, 0.0f, 1.0f, 1 },
        { 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0 },
        { 0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0 },
    };
    for (const PlaneCase& c : cases)
    {
        ParticleStore ps = MakeStore(1);
        // Update takes the position as the end of the step and works back: 1.5 with velocity -1
        // over 1 s means the particle started at 2.5.
        ps.position[0] = Vector3f(0.0f, 1.5f, 0.0f);
        ps.velocity[0] = Vector3f(c.vx, -1.0f, 0.0f);
        ps.lifetime[0] = 0.9f;
        module.SetBounce(c.bounce);
        module.SetDampen(c.dampen);
        module.SetEnergyLossOnCollision(c.energyLoss);
        module.SetMinKillSpeed(c.minKillSpeed);
        size_t count = 1;
        module.Update(settings, runtime, ps, 0, count, 1.0f);
        // A killed particle is removed from the store, so the array size is the number of
        // survivors, and there is nothing to check after 0.
        ASSERT_EQ(c.survivors, ps.array_size()) << c.bounce << " " << c.energyLoss;
        if (c.survivors == 0)
            continue;
        EXPECT_NEAR(c.y, ps.position[0].y, 1e-5f);
        EXPECT_NEAR(c.vy, ps.velocity[0].y, 1e-5f);
        EXPECT_NEAR(c.vx, ps.velocity[0].x, 1e-5f);
    }
    // Starting exactly on the plane and ending below collides: 0 counts as positive.
    ParticleStore on = MakeStore(1);
    on.position[0] = Vector3f(0.0f, 1.0f, 0.0f);
    on.velocity[0] = Vector3f(0.0f, -1.0f, 0.0f);
    module.SetBounce(1.0f);
    module.SetEnergyLossOnCollision(0.0f);
    module.SetMinKillSpeed(0.0f);
    size_t count = 1;
    module.Update(settings, runtime, on, 0, count, 1.0f);
    // From y = 2 the particle would have ended at 1; mirrored at the plane it ends at 3.
    EXPECT_NEAR(3.0f, on.position[0].y, 1e-5f);
    // Other collision types leave particles alone.
    module.SetType(1);
    on.position[0] = Vector3f(0.0f, 1.5f, 0.0f);
    module.Update(settings, runtime, on, 0, count, 1.0f);
    EXPECT_EQ(1.5f, on.position[0].y);
}

TEST(ShapeModule, ConeAndBoxDirectionsKeepTheSpeed)
{
    ParticleSystemSettings settings;
    ParticleSystemRuntime runtime;
    ShapeModule shape;
    // A chosen seed makes the random positions the same on each run.
    shape.GetRandom().SetSeed(3);
    shape.SetAngle(0.0f);
    ParticleStore ps = MakeStore(20);
    for (size_t i = 0; i < 20; ++i)
        ps.velocity[i] = Vector3f(0.0f, 0.0f, 1.0f);
    // With angle 0 the cone is a straight tube: the directions stay on +z and the start points
    // fill a disc of radius 1 at z = 0. The small margin allows for rounding.
    shape.Start(settings, runtime, ps, Matrix4x4f::identity, 0, 0.0f);
    for (size_t i = 0; i < 20; ++i)
    {
        EXPECT_EQ(Vector3f(0.0f, 0.0f, 1.0f), ps.velocity[i]);
        EXPECT_EQ(0.0f, ps.position[i].z);
        EXPECT_LE(Magnitude(ps.position[i]), 1.0f + 1e-6f);
    }
    shape.SetType(ShapeModule::kBox);
    // The box is centred on the origin, so sizes 2, 4 and 0 give positions within 1, 2 and 0 of
    // it.
    shape.SetBox(2.0f, 4.0f, 0.0f);
    ParticleStore box = MakeStore(20);
    for (size_t i = 0; i < 20; ++i)
        box.velocity[i] = Vector3f(3.0f, 0.0f, 0.0f);
    shape.Start(settings, runtime, box, Matrix4x4f::identity, 0, 0.0f);
    for (size_t i = 0; i < 20; ++i)
    {
        EXPECT_EQ(0.0f, box.position[i].z);
        EXPECT_LE(std::fabs(box.position[i].x), 1.0f);
        EXPECT_LE(std::fabs(box.position[i].y), 2.0f);
        // The shape replaces the direction and keeps the length: a speed of 3 along x leaves along
        // +z.
        EXPECT_EQ(Vector3f(0.0f, 0.0f, 3.0f), box.velocity[i]);
    }
    shape.SetType(ShapeModule::kCone);
    shape.SetAngle(90.0f);
    ParticleStore wide = MakeStore(20);
    for (size_t i = 0; i < 20; ++i)
        wide.velocity[i] = Vector3f(0.0f, 0.0f, 1.0f);
    shape.Start(settings, runtime, wide, Matrix4x4f::identity, 0, 0.0f);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_NEAR(0.0f, wide.velocity[i].z, 1e-6f);
}

TEST(SortParticles, LifetimeModesOrderTheWholeStoreInPlace)
{
    ParticleStore ps = MakeStore(6);
    ps.SetUsesAxisOfRotation();
    const float lifetimes[6] = { 0.3f, 0.9f, 0.1f, 0.5f, 0.7f, 0.2f };
    for (size_t i = 0; i < 6; ++i)
    {
        ps.lifetime[i] = lifetimes[i];
        // Rotation and axis are derived from the lifetime, so they tell afterwards whether each
        // particle's values moved together.
        ps.rotation[i] = lifetimes[i] * 10.0f;
        ps.axisOfRotation[i] = Vector3f(lifetimes[i], 0.0f, 0.0f);
    }
    SortParticles(ps, Matrix4x4f::identity, kParticleSortOldestFirst);
    // This mode puts larger lifetime values first, and the youngest-first mode below puts smaller
    // ones first.
    for (size_t i = 1; i < 6; ++i)
        EXPECT_GE(ps.lifetime[i - 1], ps.lifetime[i]);
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(ps.lifetime[i] * 10.0f, ps.rotation[i]);
        EXPECT_EQ(ps.lifetime[i], ps.axisOfRotation[i].x);
    }
    SortParticles(ps, Matrix4x4f::identity, kParticleSortYoungestFirst);
    for (size_t i = 1; i < 6; ++i)
        EXPECT_LE(ps.lifetime[i - 1], ps.lifetime[i]);
}
TEST(ParticleStore, AMergedCopyOverOneBlockSortsFarToNear)
{
    ParticleStore own = MakeStore(3), sub = MakeStore(2);
    const float ownZ[3] = { -1.0f, -5.0f, -3.0f };
    const float subZ[2] = { -4.0f, -2.0f };
    for (size_t i = 0; i < 3; ++i)
        own.position[i] = Vector3f(0.0f, 0.0f, ownZ[i]);
    for (size_t i = 0; i < 2; ++i)
        sub.position[i] = Vector3f(0.0f, 0.0f, subZ[i]);
    sub.SetUsesEmitAccumulator();
    sub.emitAccumulator[1] = 0.5f;
    // Room for 5 particles with the accumulator array, plus 15 spare bytes so that the start can
    // be moved up to a multiple of 16.
    std::vector<unsigned char> block(ParticleStore::GetBlockSize(5, true) + 15);
    void* aligned = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(block.data()) + 15) & ~uintptr_t(15));
    {
        // The inner scope ends the merged store before the block whose memory it uses.
        ParticleStore merged;
        merged.array_assign_external(aligned, 5, true);
        EXPECT_FALSE(merged.position.owns_data());
        // The second argument is where the copy begins: own fills 0 to 2, so sub goes to 3 and 4.
        merged.array_merge_preallocated(own, 0);
        merged.array_merge_preallocated(sub, 3);
        // Arrays that a source does not use are filled with defaults: the axis becomes +y, and
        // own, which has no accumulator, gets 0.
        EXPECT_EQ(Vector3f(0.0f, 1.0f, 0.0f), merged.axisOfRotation[4]);
        EXPECT_EQ(0.0f, merged.emitAccumulator[0]);
        EXPECT_EQ(0.5f, merged.emitAccumulator[4]);
        SortParticles(merged, Matrix4x4f::identity, kParticleSortByDistance);
        const float expected[5] = { -5.0f, -4.0f, -3.0f, -2.0f, -1.0f };
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(expected[i], merged.position[i].z) << i;
        // The particle with 0.5 was at index 4 with z = -2; far to near it is the fourth, so its
        // accumulator has moved with it to index 3.
        EXPECT_EQ(0.5f, merged.emitAccumulator[3]);
        // Sorting stays inside the given block; the position array still begins at its aligned
        // start.
        EXPECT_EQ(static_cast<void*>(merged.position.data()), aligned);
    }
    // The own store is left as it was.
    EXPECT_EQ(-1.0f, own.position[0].z);
}
} // namespace
