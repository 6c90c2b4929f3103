/*
 * Runs particle systems one frame at a time and checks their counts, arrays, bounds and play state
 * afterwards. Each test configures a system before its awake, adds particles with Emit,
 * SetParticles or the emission module, steps it, then reads the store and the runtime. Three tests
 * replay the same setup through RunParticleModel and compare the results exactly, floats by their
 * bits, so even a change in the order of random draws or of float operations shows up. The fixture
 * resets the seed counters before every test, because expected seeds are written as absolute
 * numbers.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Graphics/ParticleSystem/Private/Modules/ClampVelocityModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ColorModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/SubModule.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemHooks.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemRendererInterface.h"
#include "Runtime/Graphics/ParticleSystem/SortParticles.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Graphics/ParticleSystem/ParticleModelRunner.h"
#include "Tests/Runtime/Graphics/ParticleSystem/ParticleTestSupport.h"

namespace
{
// A power of two, so the value is exact in a float: subtracting it from 2/64 twice gives exactly
// 0, and 64 frames add up to exactly one second. The tests for zero lifetimes and cycle ends
// depend on that.
const float kSystemFrame = 1.0f / 64.0f;

// SetUp runs before each test, so a test's seeds don't depend on how many systems earlier tests
// woke.
class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeParticleTestEngine(); }
    CreatedGameObjects m_Objects;
};

// With emission off, particles come only from Emit or SetParticles, and without playOnAwake the
// activation leaves the system stopped until the test starts it.
void Quiet(ParticleSystem& system)
{
    system.GetEmissionModule().SetEnabled(false);
    system.GetSettings().playOnAwake = false;
}

// Sets a cycle of one second but leaves the looping flag at its default; a test that needs a
// single cycle has to clear the flag itself.
void QuietLooping(ParticleSystem& system)
{
    Quiet(system);
    system.GetSettings().lengthInSec = 1.0f;
}

// The fields not set here are zero, velocity included, so a particle stays where it was put.
// startLifetime is 1 whatever lifetime is passed.
ParticleRecord Record(const Vector3f& position, float lifetime)
{
    ParticleRecord r = {};
    r.position = position;
    r.lifetime = lifetime;
    r.startLifetime = 1.0f;
    r.size = 1.0f;
    r.color = ColorRGBA32(255, 255, 255, 255);
    return r;
}

// The counters start at 4919 and are advanced before use, so the first awake gets 4920 and the
// second 4921. Both modules of one system see the same number, which means that seeding one
// generator must not use up a value meant for the other.
TEST_F(ParticleSystemTest, SeedZeroTakesTheNextCounterValueForBothGenerators)
{
    // Each awake seeds once: two loaded systems, each woken once.
    ParticleSystem* systems[2];
    for (ParticleSystem*& system : systems)
    {
        system = static_cast<ParticleSystem*>(Object::CreateObjectByClassID(ClassID(ParticleSystem), 0, kMemBaseObject, CreateAndRegister));
        system->AwakeAfterLoad(0);
    }
    for (int i = 0; i < 2; ++i)
    {
        Rand expected(4920u + uint32_t(i));
        EXPECT_EQ(expected.w, systems[i]->GetInitialModule().GetRandom().w) << i;
        EXPECT_EQ(expected.w, systems[i]->GetShapeModule().GetRandom().w) << i;
        DestroySingleObject(systems[i]);
    }
    ParticleSystem* seeded = static_cast<ParticleSystem*>(Object::CreateObjectByClassID(ClassID(ParticleSystem), 0, kMemBaseObject, CreateAndRegister));
    seeded->GetSettings().randomSeed = 77;
    seeded->AwakeAfterLoad(0);
    EXPECT_EQ(Rand(77).w, seeded->GetInitialModule().GetRandom().w);
    DestroySingleObject(seeded);
    // The system with seed 77 took nothing from the counter, so the third unseeded one continues
    // at 4922, right after 4921.
    Rand next(4922);
    ParticleSystem* third = static_cast<ParticleSystem*>(Object::CreateObjectByClassID(ClassID(ParticleSystem), 0, kMemBaseObject, CreateAndRegister));
    third->AwakeAfterLoad(0);
    EXPECT_EQ(next.w, third->GetShapeModule().GetRandom().w);
    DestroySingleObject(third);
}

// The model receives the same seed 1234, count 3 and box 1 2 3 as the system. It answers with one
// line per particle: the random value, then x, y and z. Comparing bits instead of floats also
// tells 0 from -0.
TEST_F(ParticleSystemTest, ASeededBoxEmitsTheModelsValuesAndPositionsBitForBit)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        Quiet(s);
        s.GetSettings().randomSeed = 1234;
        // With no start speed the step can't move the particles, so the positions read afterwards
        // are the ones drawn inside the box.
        s.GetInitialModule().GetSpeedCurve().scalar = 0.0f;
        s.GetShapeModule().SetType(ShapeModule::kBox);
        s.GetShapeModule().SetBox(1.0f, 2.0f, 3.0f);
    });
    system->Emit(3);
    StepParticleSystem(*system, kSystemFrame);
    const std::vector<std::string> model = RunParticleModel("boxemit 1234 3 1 2 3");
    ASSERT_EQ(3u, model.size());
    ASSERT_EQ(3, system->GetParticleCount());
    const ParticleStore& ps = system->GetParticleStore();
    for (size_t i = 0; i < 3; ++i)
    {
        const std::vector<std::string> words = ModelWords(model[i]);
        ASSERT_EQ(4u, words.size());
        EXPECT_EQ(FloatBits(ModelFloat(words[0])), FloatBits(ps.randomValue[i])) << i;
        EXPECT_EQ(FloatBits(ModelFloat(words[1])), FloatBits(ps.position[i].x)) << i;
        EXPECT_EQ(FloatBits(ModelFloat(words[2])), FloatBits(ps.position[i].y)) << i;
        EXPECT_EQ(FloatBits(ModelFloat(words[3])), FloatBits(ps.position[i].z)) << i;
        EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), ps.velocity[i]);
    }
}

// 150 frames of 1/64 second last about 2.34 seconds, so the one-second cycle wraps at frames 64
// and 128 and its bursts come round again.
TEST_F(ParticleSystemTest, EmissionCountsPerFrameFollowTheModelAcrossTheCycleWrap)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().lengthInSec = 1.0f;
        // Nothing dies within the run and the capacity is never reached, so the particle count is
        // the running total of everything emitted.
        s.GetInitialModule().GetLifeTimeCurve().scalar = 100.0f;
        s.GetInitialModule().SetMaxNumParticles(100000);
        ParticleEmissionData& e = s.GetEmissionModule().GetEmissionData();
        e.rate.scalar = 10.0f;
        // Three bursts are filled in but the count is 2. The model is told the same count and all
        // three pairs, so both sides have to treat the third one alike.
        e.burstCount = 2;
        e.burstTime[0] = 0.0f;
        e.burstParticleCount[0] = 30;
        e.burstTime[1] = 0.5f;
        e.burstParticleCount[1] = 7;
        e.burstTime[2] = 0.25f;
        e.burstParticleCount[2] = 5;
    });
    const int frames = 150;
    // The arguments are the rate, cycle length, frames and burst count, then a time and a particle
    // count for each burst.
    const std::vector<std::string> model = RunParticleModel("emission 10 1 150 2 0 30 0.5 7 0.25 5");
    ASSERT_EQ(size_t(frames), model.size());
    for (int f = 0; f < frames; ++f)
    {
        StepParticleSystem(*system, kSystemFrame);
        ASSERT_EQ(model[f], std::to_string(system->GetParticleCount())) << "frame " << f;
    }
}

// Compares the count after every frame, then the surviving particles slot by slot. Since the slots
// must match too, the test fails if dead particles are removed in another order, even when the
// same ones survive.
TEST_F(ParticleSystemTest, KillOrderBoundsAndColoursFollowTheModelBitForBit)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().lengthInSec = 1.0f;
        s.GetSettings().randomSeed = 99;
        s.GetSettings().playOnAwake = false;
        s.GetEmissionModule().GetEmissionData().rate.scalar = 40.0f;
        s.GetShapeModule().SetType(ShapeModule::kBox);
        s.GetShapeModule().SetBox(1.0f, 2.0f, 3.0f);
        s.GetInitialModule().GetSpeedCurve().scalar = 2.0f;
        MinMaxCurve& lifetime = s.GetInitialModule().GetLifeTimeCurve();
        // Random lifetimes between 0.1 and 0.3 seconds let younger particles die before older
        // ones, so removals happen in the middle of the arrays and not just at the front.
        lifetime.minMaxState = kMMCTwoConstants;
        lifetime.maxCurve.GetKey(0).value = 0.3f;
        lifetime.minCurve.GetKey(0).value = 0.1f;
        MinMaxGradient& color = s.GetInitialModule().GetColor();
        color.minMaxState = kMMGRandomBetweenTwoColors;
        color.minColor = ColorRGBA32(0, 0, 0, 0);
        // The channels have different upper limits, so swapping two of them or drawing them
        // separately would change the result.
        color.maxColor = ColorRGBA32(255, 128, 64, 255);
    });
    system->Play();
    const int frames = 100;
    const std::vector<std::string> model = RunParticleModel("sim 99 " + std::to_string(frames));
    // Stops the test before the loop below could index past the end of a short model output.
    ASSERT_GT(model.size(), size_t(frames));
    for (int f = 0; f < frames; ++f)
    {
        StepParticleSystem(*system, kSystemFrame);
        ASSERT_EQ(model[f], std::to_string(system->GetParticleCount())) << "frame " << f;
    }
    const ParticleStore& ps = system->GetParticleStore();
    // The model prints one count per frame, one line per surviving particle and a last line with
    // the bounds, hence frames plus particles plus 1.
    ASSERT_EQ(model.size(), size_t(frames) + ps.array_size() + 1);
    for (size_t i = 0; i < ps.array_size(); ++i)
    {
        const std::vector<std::string> w = ModelWords(model[frames + i]);
        ASSERT_EQ(6u, w.size());
        EXPECT_EQ(FloatBits(ModelFloat(w[0])), FloatBits(ps.position[i].x)) << i;
        EXPECT_EQ(FloatBits(ModelFloat(w[1])), FloatBits(ps.position[i].y)) << i;
        EXPECT_EQ(FloatBits(ModelFloat(w[2])), FloatBits(ps.position[i].z)) << i;
        EXPECT_EQ(FloatBits(ModelFloat(w[3])), FloatBits(ps.lifetime[i])) << i;
        EXPECT_EQ(FloatBits(ModelFloat(w[4])), FloatBits(ps.randomValue[i])) << i;
        const ColorRGBA32 c = ps.color[i];
        EXPECT_EQ(w[5], std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a)) << i;
    }
    const std::vector<std::string> box = ModelWords(model.back());
    ASSERT_EQ(6u, box.size());
    const MinMaxAABB& b = system->GetRuntime().bounds;
    // The minimum corner comes first, then the maximum, in the order of the model's last line.
    const float corners[6] = { b.m_Min.x, b.m_Min.y, b.m_Min.z, b.m_Max.x, b.m_Max.y, b.m_Max.z };
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(FloatBits(ModelFloat(box[k])), FloatBits(corners[k])) << k;
}

TEST_F(ParticleSystemTest, FramesSplitIntoEqualStepsOfAtMostThirtyMilliseconds)
{
    EXPECT_FLOAT_EQ(0.025f, ParticleSystem::GetStepLength(0.1f, false));
    EXPECT_EQ(0.03f, ParticleSystem::GetStepLength(0.03f, false));
    EXPECT_FLOAT_EQ(0.4f / 14.0f, ParticleSystem::GetStepLength(0.4f, false));

    // A particle's lifetime drops by exactly the steps taken.
    ParticleSystem* system = NewParticleSystem(m_Objects, &QuietLooping);
    system->Play();
    system->Emit(1);
    // A frame of 0.03 is a single step, so the lifetime read next is the one left after the step
    // of birth.
    StepParticleSystem(*system, 0.03f);
    const float born = system->GetParticleStore().lifetime[0];
    StepParticleSystem(*system, 0.1f);
    float expected = born;
    // Subtracts step by step as the update does. Taking off 0.1 at once could round differently
    // and break the exact comparison.
    for (int i = 0; i < 4; ++i)
        expected -= ParticleSystem::GetStepLength(0.1f, false);
    EXPECT_EQ(expected, system->GetParticleStore().lifetime[0]);
}

TEST_F(ParticleSystemTest, TheStartDelayIsConsumedBeforeStepsOfTheWholeFramesLength)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        QuietLooping(s);
        s.GetSettings().lengthInSec = 5.0f;
        s.GetSettings().startDelay = 1.0f;
    });
    system->Play();
    const ParticleSystemRuntime& rt = system->GetRuntime();
    StepParticleSystem(*system, 0.4f);
    StepParticleSystem(*system, 0.4f);
    EXPECT_EQ(0.0f, rt.time);
    EXPECT_NEAR(0.2f, rt.delayRemaining, 1e-6f);
    StepParticleSystem(*system, 0.4f);
    EXPECT_EQ(0.0f, rt.delayRemaining);
    const float step = 0.4f / 14.0f;
    const int steps = int(std::lround(rt.time / step));
    // The remaining 0.2 is just seven steps of 0.4/14, so rounding in the delay decides whether
    // the seventh still fits. Either count is accepted, but the time has to be a whole number of
    // steps.
    EXPECT_TRUE(steps == 6 || steps == 7) << steps;
    EXPECT_NEAR(float(steps) * step, rt.time, 1e-6f);
}

TEST_F(ParticleSystemTest, SpeedZeroChangesNothingBoundsIncluded)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &QuietLooping);
    system->Play();
    const ParticleRecord one = Record(Vector3f(1.0f, 2.0f, 3.0f), 0.5f);
    system->SetParticles(&one, 1);
    system->GetSettings().speed = 0.0f;
    // A copy and not a reference, because the step could otherwise change both sides of the
    // comparison.
    const MinMaxAABB before = system->GetRuntime().bounds;
    StepParticleSystem(*system, 0.1f);
    EXPECT_EQ(0.0f, system->GetRuntime().time);
    EXPECT_EQ(0.5f, system->GetParticleStore().lifetime[0]);
    EXPECT_EQ(before.m_Min, system->GetRuntime().bounds.m_Min);
    EXPECT_EQ(before.m_Max, system->GetRuntime().bounds.m_Max);
}

// A particle of size 1 pads the bounds by 0.71 on each side, so x = 1 gives 0.29 to 1.71. With no
// particles both corners are at the origin, so callers can't tell an empty system from a point
// there by its bounds alone.
TEST_F(ParticleSystemTest, BoundsGrowByTheSizeEstimateAndAnEmptyStoreIsTheOrigin)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &QuietLooping);
    system->Play();
    StepParticleSystem(*system, kSystemFrame);
    EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), system->GetRuntime().bounds.m_Min);
    EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), system->GetRuntime().bounds.m_Max);
    const ParticleRecord one = Record(Vector3f(1.0f, 2.0f, 3.0f), 10.0f);
    system->SetParticles(&one, 1);
    StepParticleSystem(*system, kSystemFrame);
    const MinMaxAABB& b = system->GetRuntime().bounds;
    EXPECT_FLOAT_EQ(1.0f - 0.71f, b.m_Min.x);
    EXPECT_FLOAT_EQ(2.0f - 0.71f, b.m_Min.y);
    EXPECT_FLOAT_EQ(3.0f - 0.71f, b.m_Min.z);
    EXPECT_FLOAT_EQ(1.71f, b.m_Max.x);
    EXPECT_FLOAT_EQ(2.71f, b.m_Max.y);
    EXPECT_FLOAT_EQ(3.71f, b.m_Max.z);
}

// The first record is dropped and the last one takes its slot, so the x values 0, 1, 2, 3 become
// 3, 1, 2. Order is therefore not kept when a record is dropped. A lifetime of exactly 0 counts as
// alive.
TEST_F(ParticleSystemTest, SetParticlesDropsNegativeLifetimesBySwapAndKeepsZero)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &Quiet);
    const ParticleRecord records[4] = { Record(Vector3f(0, 0, 0), -0.5f), Record(Vector3f(1, 0, 0), 0.0f), Record(Vector3f(2, 0, 0), 1.0f),
                                        Record(Vector3f(3, 0, 0), 2.0f) };
    system->SetParticles(records, 4);
    ASSERT_EQ(3, system->GetParticleCount());
    const ParticleStore& ps = system->GetParticleStore();
    EXPECT_EQ(3.0f, ps.position[0].x);
    EXPECT_EQ(1.0f, ps.position[1].x);
    EXPECT_EQ(2.0f, ps.position[2].x);
    EXPECT_EQ(0.0f, ps.lifetime[1]);
}

// The first particle goes from 1/64 to 0 and survives, then to -1/64 and dies. The second then
// moves into slot 0 with a lifetime of 0, having started at 2/64.
TEST_F(ParticleSystemTest, ALifetimeReachingExactlyZeroSurvivesTheStepAndDiesBelowIt)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &QuietLooping);
    system->Play();
    const ParticleRecord records[2] = { Record(Vector3f(0, 0, 0), kSystemFrame), Record(Vector3f(1, 0, 0), 2.0f * kSystemFrame) };
    system->SetParticles(records, 2);
    StepParticleSystem(*system, kSystemFrame);
    ASSERT_EQ(2, system->GetParticleCount());
    EXPECT_EQ(0.0f, system->GetParticleStore().lifetime[0]);
    StepParticleSystem(*system, kSystemFrame);
    ASSERT_EQ(1, system->GetParticleCount());
    EXPECT_EQ(1.0f, system->GetParticleStore().position[0].x);
    EXPECT_EQ(0.0f, system->GetParticleStore().lifetime[0]);
}

// Reading particles changes the store: GetParticles switches on the axis and accumulator arrays
// for all particles, and they stay on afterwards. The new entries are (0, 1, 0) and 0.
TEST_F(ParticleSystemTest, GetParticlesCreatesTheOptionalArraysWithTheirDefaults)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &QuietLooping);
    system->Play();
    system->Emit(2);
    StepParticleSystem(*system, kSystemFrame);
    ASSERT_FALSE(system->GetParticleStore().UsesAxisOfRotation());
    ParticleRecord out[2];
    system->GetParticles(out, 2);
    for (const ParticleRecord& r : out)
    {
        EXPECT_EQ(Vector3f(0.0f, 1.0f, 0.0f), r.axisOfRotation);
        EXPECT_EQ(0.0f, r.emitAccumulator);
    }
    EXPECT_TRUE(system->GetParticleStore().UsesAxisOfRotation());
    EXPECT_TRUE(system->GetParticleStore().UsesEmitAccumulator());
    EXPECT_EQ(2u, system->GetParticleStore().axisOfRotation.size());
}

// Capacity follows the largest size requested, without rounding up: 7, still 7 after shrinking to
// 2, then 9. An optional array stays empty until it is switched on; it then takes the current
// size, here 2, and follows later resizes.
TEST_F(ParticleSystemTest, TheStoreGrowsToExactlyTheRequestAndNeverShrinks)
{
    ParticleStore ps;
    ps.array_resize(7);
    EXPECT_EQ(7u, ps.position.capacity());
    EXPECT_EQ(7u, ps.lifetime.capacity());
    ps.array_resize(2);
    EXPECT_EQ(7u, ps.position.capacity());
    EXPECT_EQ(0u, ps.axisOfRotation.size());
    ps.SetUsesAxisOfRotation();
    EXPECT_EQ(2u, ps.axisOfRotation.size());
    ps.array_resize(9);
    EXPECT_EQ(9u, ps.axisOfRotation.size());
    EXPECT_EQ(9u, ps.velocity.capacity());
}

// Counts of zero or less are ignored and don't start the system. A positive count starts it with
// stopEmitting already set, so it ends by itself once the particles are gone and leaves the update
// list.
TEST_F(ParticleSystemTest, EmitOnANewSystemPlaysUntilItsParticlesDie)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        Quiet(s);
        s.GetInitialModule().GetLifeTimeCurve().scalar = 0.1f;
    });
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(0.0f, system->GetRuntime().time);
    system->Emit(0);
    system->Emit(-3);
    EXPECT_FALSE(system->IsPlaying());
    system->Emit(5);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(system->GetRuntime().stopEmitting);
    EXPECT_TRUE(system->IsInUpdateList());
    StepParticleSystem(*system, kSystemFrame);
    EXPECT_EQ(5, system->GetParticleCount());
    // A lifetime of 0.1 seconds is about 6.4 frames; the limit of 20 only keeps a system that
    // never stops from hanging the test.
    for (int i = 0; i < 20 && system->IsPlaying(); ++i)
        StepParticleSystem(*system, kSystemFrame);
    EXPECT_EQ(0, system->GetParticleCount());
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsInUpdateList());
    EXPECT_FALSE(system->IsAlive());
}

// Play continues after Pause but starts over after Stop, with time 0 and the full delay. The 40
// frames last 0.625 seconds, which is enough to pass the delay of 0.25 and get the time moving.
TEST_F(ParticleSystemTest, PauseResumesAndStopRestartsWithTheDelay)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        QuietLooping(s);
        s.GetSettings().lengthInSec = 5.0f;
        s.GetSettings().startDelay = 0.25f;
    });
    system->Play();
    for (int i = 0; i < 40; ++i)
        StepParticleSystem(*system, kSystemFrame);
    const float time = system->GetRuntime().time;
    EXPECT_GT(time, 0.0f);
    system->Pause();
    StepParticleSystem(*system, kSystemFrame);
    EXPECT_EQ(time, system->GetRuntime().time);
    system->Play();
    EXPECT_EQ(time, system->GetRuntime().time);
    EXPECT_EQ(0.0f, system->GetRuntime().delayRemaining);
    system->Stop();
    system->Play();
    EXPECT_EQ(0.0f, system->GetRuntime().time);
    EXPECT_EQ(0.25f, system->GetRuntime().delayRemaining);
    // A started cycle keeps needRestart: a second Play starts yet another one.
    for (int i = 0; i < 40; ++i)
        StepParticleSystem(*system, kSystemFrame);
    EXPECT_GT(system->GetRuntime().time, 0.0f);
    system->Play();
    EXPECT_EQ(0.0f, system->GetRuntime().time);
    EXPECT_EQ(0.25f, system->GetRuntime().delayRemaining);
    // A sub-emitter ignores Play.
    system->GetRuntime().isSubEmitter = true;
    // Paused first, since the system is still playing from the calls above and IsPlaying would be
    // true even if Play were ignored.
    system->Pause();
    system->Play();
    EXPECT_FALSE(system->IsPlaying());
}

// The cycle takes 32 frames and the last particles live up to 16 more, so the system should stop
// near frame 48; the limits of 32 and 60 leave room on both sides.
TEST_F(ParticleSystemTest, ANonLoopingCycleEndsEmissionAndStopsWhenEmpty)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().looping = false;
        s.GetSettings().lengthInSec = 0.5f;
        s.GetSettings().playOnAwake = false;
        s.GetInitialModule().GetLifeTimeCurve().scalar = 0.25f;
        s.GetEmissionModule().GetEmissionData().rate.scalar = 20.0f;
    });
    system->Play();
    int frames = 0;
    while (system->IsPlaying() && frames < 200)
    {
        StepParticleSystem(*system, kSystemFrame);
        ++frames;
        // Emission has to be off in the same frame in which the time reaches the cycle's end.
        if (system->GetRuntime().time >= 0.5f)
        {
            EXPECT_TRUE(system->GetRuntime().stopEmitting);
        }
    }
    EXPECT_FALSE(system->IsPlaying());
    // The time stays at the cycle length while the last particles die; it neither wraps nor runs
    // on.
    EXPECT_EQ(0.5f, system->GetRuntime().time);
    EXPECT_GT(frames, 32);
    EXPECT_LT(frames, 60);
    EXPECT_FALSE(system->IsAlive());
}

// Ten long-lived particles fill the capacity, so the next five find no room. They are discarded,
// not held back: the pending count is 0 after the step, and nothing appears later when slots
// become free.
TEST_F(ParticleSystemTest, TheCapacityLimitDropsWhatDoesNotFit)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        QuietLooping(s);
        s.GetInitialModule().SetMaxNumParticles(10);
        s.GetInitialModule().GetLifeTimeCurve().scalar = 10.0f;
    });
    system->Play();
    system->Emit(10);
    StepParticleSystem(*system, kSystemFrame);
    ASSERT_EQ(10, system->GetParticleCount());
    system->Emit(5);
    StepParticleSystem(*system, kSystemFrame);
    EXPECT_EQ(10, system->GetParticleCount());
    EXPECT_EQ(0, system->GetRuntime().pendingEmitCount);
}

// After a round trip through the serialized bytes, a cycle length of 0 becomes 0.1, and the
// negative speed, delay and capacity become 0.
TEST_F(ParticleSystemTest, LoadedSettingsAndANegativeCapacityAreClamped)
{
    ParticleSystem* source = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        Quiet(s);
        s.GetSettings().lengthInSec = 0.0f;
        s.GetSettings().speed = -1.0f;
        s.GetSettings().startDelay = -2.0f;
        s.GetInitialModule().SetMaxNumParticles(-1);
    });
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);
    // Created without activation, so the data is read before the system awakes, and Activate below
    // runs on the loaded values.
    ParticleSystem* read = NewParticleSystem(m_Objects, &Quiet, false);
    DeserializeObjectFromBytes(*read, bytes);
    EXPECT_EQ(0.1f, read->GetSettings().lengthInSec);
    EXPECT_EQ(0.0f, read->GetSettings().speed);
    EXPECT_EQ(0.0f, read->GetSettings().startDelay);
    EXPECT_EQ(0, read->GetInitialModule().GetMaxNumParticles());
    read->GetGameObject()->Activate();
    // A capacity of 0 must hold on emission too: all four particles are refused.
    read->Emit(4);
    StepParticleSystem(*read, kSystemFrame);
    EXPECT_EQ(0, read->GetParticleCount());
}

// Also pins the order in which the modules are written. A new, renamed or moved module changes the
// serialized layout and needs this list, and the 15 in the line that cuts the tail, to be updated.
TEST_F(ParticleSystemTest, TheInitialModuleIsAlwaysWrittenEnabled)
{
    ParticleSystem* source = NewParticleSystem(m_Objects, &Quiet);
    source->GetInitialModule().SetEnabled(false);
    TypeTree tree;
    BuildTypeTree(*source, tree);
    std::vector<std::string> names;
    for (const TypeTree& child : tree.m_Children)
        names.push_back(child.m_Name);
    const std::vector<std::string> tail(names.end() - 15, names.end());
    EXPECT_EQ((std::vector<std::string>{ "InitialModule", "ShapeModule", "EmissionModule", "SizeModule", "RotationModule", "ColorModule",
                                         "UVModule", "VelocityModule", "ForceModule", "ClampVelocityModule", "SizeBySpeedModule",
                                         "RotationBySpeedModule", "ColorBySpeedModule", "CollisionModule", "SubModule" }),
              tail);
    source->GetInitialModule().SetEnabled(false);
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);
    ParticleSystem* read = NewParticleSystem(m_Objects, &Quiet, false);
    // Switched off in the reader as well, so that finding it enabled afterwards can't be a
    // leftover of its earlier state.
    read->GetInitialModule().SetEnabled(false);
    DeserializeObjectFromBytes(*read, bytes);
    EXPECT_TRUE(read->GetInitialModule().GetEnabled());
}

// Clear removes the system from the update list without ending playback, so IsPlaying alone
// doesn't tell whether a system is being updated. Stop followed by Play puts it back.
TEST_F(ParticleSystemTest, ClearOnAPlayingLoopingSystemLeavesItPlayingOutsideTheList)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &QuietLooping);
    system->Play();
    system->Emit(3);
    StepParticleSystem(*system, kSystemFrame);
    system->Clear();
    EXPECT_EQ(0, system->GetParticleCount());
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FALSE(system->IsInUpdateList());
    system->Stop();
    system->Play();
    EXPECT_TRUE(system->IsInUpdateList());
}

TEST_F(ParticleSystemTest, DeactivationLeavesTheListAndInactiveSystemsGetNoStep)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &QuietLooping);
    system->Play();
    EXPECT_TRUE(system->IsInUpdateList());
    system->GetGameObject()->Deactivate(0);
    EXPECT_FALSE(system->IsInUpdateList());
    // This call hands the system to the update directly and bypasses the list, so the time stays
    // at 0 only because the update itself skips inactive objects.
    StepParticleSystem(*system, 0.1f);
    EXPECT_EQ(0.0f, system->GetRuntime().time);
}

// Goes through the update list, unlike the other tests. A delta of 0.00005 is below the limit and
// is skipped; 0.02 fits into one step, so the time can be compared exactly.
TEST_F(ParticleSystemTest, AFrameBelowATenthOfAMillisecondUpdatesNothing)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &QuietLooping);
    system->Play();
    ParticleSystem::UpdateAllParticleSystems(0.00005f, InlineParticleScheduler());
    EXPECT_EQ(0.0f, system->GetRuntime().time);
    ParticleSystem::UpdateAllParticleSystems(0.02f, InlineParticleScheduler());
    EXPECT_EQ(0.02f, system->GetRuntime().time);
}

// The renderer seam: sort mode, mesh mode and bounds.
class RecordingRenderer : public ParticleSystemRendererInterface
{
public:
    int GetSortMode() const override { return sortMode; }
    int GetRenderMode() const override { return renderMode; }
    // Keeps the last bounds and counts the calls, so a test can check that a frame reports them
    // just once.
    void SetParticleBounds(const AABB& bounds) override
    {
        last = bounds;
        ++boundsCount;
    }
    int sortMode = 0;
    int renderMode = 0;
    AABB last;
    int boundsCount = 0;
};

// The hook is a lambda without captures, so it finds the renderer and the system through these two
// pointers. They are meaningful only while the test that sets them is running.
RecordingRenderer* s_Renderer;
ParticleSystem* s_RenderedSystem;

TEST_F(ParticleSystemTest, TheRendererSeamGetsBoundsAndDrivesSortingAndAxes)
{
    RecordingRenderer renderer;
    s_Renderer = &renderer;
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        QuietLooping(s);
        s.GetSettings().moveWithTransform = true;
    });
    s_RenderedSystem = system;
    GetParticleSystemHooks().getRenderer = [](ParticleSystem& s) -> ParticleSystemRendererInterface* { return &s == s_RenderedSystem ? s_Renderer : nullptr; };
    // Because the system moves with its transform, particles at x = 0 to 2 stay local in the
    // store, while the renderer gets world bounds: centre 1 + 10 = 11, half-width 1 + 0.71.
    TransformOf(system->GetGameObject())->SetPosition(Vector3f(10.0f, 0.0f, 0.0f));
    system->Play();
    const ParticleRecord records[3] = { Record(Vector3f(0, 0, 0), 0.3f), Record(Vector3f(1, 0, 0), 0.9f), Record(Vector3f(2, 0, 0), 0.6f) };
    system->SetParticles(records, 3);
    renderer.sortMode = kParticleSortOldestFirst;
    renderer.renderMode = ParticleSystemRendererInterface::kRenderModeMesh;
    system->GetParticleStore().SetUsesAxisOfRotation();
    StepParticleSystem(*system, kSystemFrame);
    // The renderer is a local variable, so the hook must not outlive this test.
    GetParticleSystemHooks().getRenderer = nullptr;
    EXPECT_EQ(1, renderer.boundsCount);
    EXPECT_NEAR(11.0f, renderer.last.m_Center.x, 1e-5f);
    EXPECT_NEAR(1.0f + 0.71f, renderer.last.m_Extent.x, 1e-5f);
    const ParticleStore& ps = system->GetParticleStore();
    // Sorted by remaining lifetime from high to low: the records 0.3, 0.9, 0.6 end up as 0.9, 0.6,
    // 0.3.
    EXPECT_GT(ps.lifetime[0], ps.lifetime[1]);
    EXPECT_GT(ps.lifetime[1], ps.lifetime[2]);
    // In mesh mode the axis array switched on before the step is kept.
    EXPECT_TRUE(ps.UsesAxisOfRotation());
}

// The results go into the caller's arrays and the store keeps its own colours, so computing them
// again doesn't tint twice. Channels multiply as fractions of 255: 255 with 128 gives 128, 0 stays
// 0, and alpha 128 with 255 stays 128.
TEST_F(ParticleSystemTest, ComputeRenderValuesCopiesThenAppliesTheLookModules)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, &Quiet);
    ParticleRecord records[2] = { Record(Vector3f(0, 0, 0), 1.0f), Record(Vector3f(0, 0, 0), 1.0f) };
    records[1].color = ColorRGBA32(255, 0, 255, 128);
    records[1].size = 3.0f;
    system->SetParticles(records, 2);
    system->GetColorModule().SetEnabled(true);
    system->GetColorModule().GetGradient().maxColor = ColorRGBA32(128, 128, 128, 255);
    ColorRGBA32 colors[2];
    float sizes[2];
    // Filled with -1 so that a write to the sheet array would show; the first entry is expected to
    // come back unchanged.
    float sheet[2] = { -1.0f, -1.0f };
    ParticleRenderArrays arrays = { colors, sizes, sheet };
    system->ComputeRenderValues(arrays);
    EXPECT_EQ(ColorRGBA32(128, 128, 128, 255), colors[0]);
    EXPECT_EQ(ColorRGBA32(128, 0, 128, 128), colors[1]);
    EXPECT_EQ(3.0f, sizes[1]);
    EXPECT_EQ(-1.0f, sheet[0]);
    EXPECT_EQ(ColorRGBA32(255, 0, 255, 128), system->GetParticleStore().color[1]);
}
} // namespace
