/*
 * Steps parent and child particle systems together and checks what births, deaths and collisions
 * of the parent's particles make the child emit. BurstChild and ShortLivedParent give the common
 * settings, which single tests then override, and the links between systems are set through the
 * parent's sub module before it plays. Other tests cover the limit on queued requests, cyclic
 * links, Simulate and prewarming. The last one runs the same fifty systems with and without worker
 * threads and compares the particle stores byte by byte.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Graphics/ParticleSystem/Modules/CollisionModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/SubModule.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Threads/JobScheduler.h"
#include "Tests/Runtime/Graphics/ParticleSystem/ParticleTestSupport.h"

namespace
{
// A power of two, so the step is exact in binary and a rate of 64 per second comes to one particle
// per frame.
const float kChainFrame = 1.0f / 64.0f;

class ParticleSubEmitterTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeParticleTestEngine(); }
    CreatedGameObjects m_Objects;
};

// A burst of 3 at time 0, no rate: what death and collision requests carry.
void BurstChild(ParticleSystem& s)
{
    s.GetSettings().playOnAwake = false;
    s.GetSettings().lengthInSec = 1.0f;
    s.GetInitialModule().GetLifeTimeCurve().scalar = 0.2f;
    ParticleEmissionData& e = s.GetEmissionModule().GetEmissionData();
    // This rate plays no part when a death or collision triggers the child: those tests find its
    // particles in whole threes.
    e.rate.scalar = 20.0f;
    // burstCount tells how many entries of the burst arrays are in use, so setting it to 0 turns
    // the burst off without touching them.
    e.burstCount = 1;
    e.burstTime[0] = 0.0f;
    e.burstParticleCount[0] = 3;
}

// A life of 0.1 s is about six and a half frames, so deaths begin soon after the first births. The
// sub module is enabled here, but it has no target until a test calls SetSubEmitter.
void ShortLivedParent(ParticleSystem& s)
{
    s.GetSettings().lengthInSec = 1.0f;
    s.GetSettings().playOnAwake = false;
    s.GetInitialModule().GetLifeTimeCurve().scalar = 0.1f;
    s.GetEmissionModule().GetEmissionData().rate.scalar = 30.0f;
    s.GetSubModule().SetEnabled(true);
}

TEST_F(ParticleSubEmitterTest, DeathsEmitTheChildsBurstAtTheParticlesPlace)
{
    ParticleSystem* child = NewParticleSystem(m_Objects, &BurstChild);
    ParticleSystem* parent = NewParticleSystem(m_Objects, &ShortLivedParent);
    parent->GetSubModule().SetSubEmitter(kSubEmitterDeath, child);
    TransformOf(parent->GetGameObject())->SetPosition(Vector3f(0.0f, 5.0f, 0.0f));
    parent->Play();
    std::vector<ParticleSystem*> both = { parent, child };
    int most = 0;
    for (int f = 0; f < 30; ++f)
    {
        StepParticleSystems(both, kChainFrame, InlineParticleScheduler());
        // The peak is kept because the child's particles live only 0.2 s and those of the first
        // bursts are gone before the loop ends at about 0.47 s.
        most = std::max(most, child->GetParticleCount());
    }
    EXPECT_TRUE(child->GetRuntime().isSubEmitter);
    EXPECT_TRUE(child->GetRuntime().stopEmitting);
    EXPECT_GE(most, 3);
    // The three particles of a burst share one lifetime and leave together, so a remainder would
    // mean that something besides bursts had emitted.
    EXPECT_EQ(0, most % 3);
    // The child's particles start where the parent's died, around the parent at y = 5 (both cones
    // have radius 1).
    const ParticleStore& ps = child->GetParticleStore();
    // From y = 5 the two radii take off at most 2, which leaves 3, and the bound of 2.5 allows
    // some movement. The child's own transform is never moved, so particles placed around it
    // instead would fail.
    for (size_t i = 0; i < ps.array_size(); ++i)
        EXPECT_GT(ps.position[i].y, 2.5f);
    // Play on a sub-emitter does nothing.
    child->Stop();
    child->Pause();
    child->Play();
    // After Stop and Pause the child is not playing, so a Play that took effect would show up here
    // as true.
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSubEmitterTest, TheSameSystemAsBirthAndDeathStaysOnlyInTheDeathSlot)
{
    ParticleSystem* child = NewParticleSystem(m_Objects, &BurstChild);
    ParticleSystem* parent = NewParticleSystem(m_Objects, &ShortLivedParent);
    parent->GetSubModule().SetSubEmitter(kSubEmitterBirth, child);
    parent->GetSubModule().SetSubEmitter(kSubEmitterDeath, child);
    ParticleSystem* subs[kSubEmitterKindCount];
    // GetSubEmitters returns the slots as they were set, duplicate included.
    // RemoveDuplicateSubEmitters changes only this local array; the parent's module still holds
    // the child twice, so the steps below have to resolve the duplicate themselves.
    parent->GetSubEmitters(subs);
    EXPECT_EQ(child, subs[kSubEmitterBirth]);
    RemoveDuplicateSubEmitters(subs);
    EXPECT_EQ(nullptr, subs[kSubEmitterBirth]);
    EXPECT_EQ(child, subs[kSubEmitterDeath]);
    parent->Play();
    std::vector<ParticleSystem*> both = { parent, child };
    // Three frames are about 0.047 s: long enough for the first particle at 30 per second, which
    // is due after 0.033 s, and too short for a death at 0.1 s.
    for (int f = 0; f < 3; ++f)
        StepParticleSystems(both, kChainFrame, InlineParticleScheduler());
    // No births: the parent's first particles are alive, none died yet.
    EXPECT_GT(parent->GetParticleCount(), 0);
    EXPECT_EQ(0, child->GetParticleCount());
    // The store keeps an emit accumulator when a birth sub-emitter is in effect, as the next test
    // shows. Here the birth slot has lost to the death slot, so there is none.
    EXPECT_FALSE(parent->GetParticleStore().UsesEmitAccumulator());
}

TEST_F(ParticleSubEmitterTest, BirthSubEmittersEmitAlongTheParticlesLives)
{
    ParticleSystem* child = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        BurstChild(s);
        // Without the burst, the child's count reflects the rate alone.
        s.GetEmissionModule().GetEmissionData().burstCount = 0;
        s.GetEmissionModule().GetEmissionData().rate.scalar = 64.0f;
    });
    ParticleSystem* parent = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        ShortLivedParent(s);
        s.GetInitialModule().GetLifeTimeCurve().scalar = 1.0f;
        // With no rate of its own the parent has just the two particles from Emit, and a life of 1
        // s keeps both alive through all 8 frames.
        s.GetEmissionModule().GetEmissionData().rate.scalar = 0.0f;
    });
    parent->GetSubModule().SetSubEmitter(kSubEmitterBirth, child);
    parent->Play();
    parent->Emit(2);
    std::vector<ParticleSystem*> both = { parent, child };
    for (int f = 0; f < 8; ++f)
        StepParticleSystems(both, kChainFrame, InlineParticleScheduler());
    EXPECT_TRUE(parent->GetParticleStore().UsesEmitAccumulator());
    // Each parent particle emits about one child particle per frame at 64 per second.
    EXPECT_GE(child->GetParticleCount(), 2 * 5);
    // Two parents over 8 frames give about 16. The child's particles live 0.2 s, longer than the
    // 0.125 s simulated, so none is lost, and the range of 10 to 18 allows for rounding at the
    // start and end.
    EXPECT_LE(child->GetParticleCount(), 2 * 9);
}

TEST_F(ParticleSubEmitterTest, AFullRequestListMakesNoRequestsButParticlesStillDie)
{
    ParticleSystem* child = NewParticleSystem(m_Objects, &BurstChild);
    ParticleSystem* parent = NewParticleSystem(m_Objects, &ShortLivedParent);
    parent->GetSubModule().SetSubEmitter(kSubEmitterDeath, child);
    ParticleRecord dying[4] = {};
    for (ParticleRecord& r : dying)
    {
        r.lifetime = 0.001f;
        r.startLifetime = 1.0f;
    }
    parent->SetParticles(dying, 4);
    ParticleSystemSettings& s = parent->GetSettings();
    ParticleSystemRuntime& rt = parent->GetRuntime();
    // KillParticle is called directly here, so the test fills in by hand the runtime state it
    // reads: the flag for the slot, a copy of the child's emission data and the list that takes
    // the requests.
    rt.hasSubEmitter[kSubEmitterDeath] = true;
    rt.subEmitterEmission[kSubEmitterDeath] = child->GetEmissionModule().GetEmissionData();
    SubEmitterCommand slot[1];
    rt.subEmitterCommands = slot;
    // Room for one request: the first death fills the list and the other three find it full.
    rt.subEmitterCommandCapacity = 1;
    rt.subEmitterCommandCount = 0;
    size_t count = 4;
    ParticleStore& ps = parent->GetParticleStore();
    // The count is passed by reference and falls from 4 to 0, one per call, so index 0 is a live
    // particle each time.
    for (size_t i = 0; i < 4; ++i)
        ParticleSystem::KillParticle(s, rt, ps, 0, count);
    EXPECT_EQ(0u, count);
    EXPECT_EQ(1, rt.subEmitterCommandCount);
    // The 3 is the burst at time 0 from BurstChild, copied into the runtime above.
    EXPECT_EQ(3, slot[0].count);
    EXPECT_EQ(kSubEmitterDeath, slot[0].subEmitterIndex);
    // The list is a local array, so the runtime must not keep a pointer to it after the test
    // returns. The flag and the store are put back for the same reason: nothing set by hand should
    // reach later use of the system.
    rt.subEmitterCommands = nullptr;
    rt.subEmitterCommandCapacity = rt.subEmitterCommandCount = 0;
    rt.hasSubEmitter[kSubEmitterDeath] = false;
    ps.array_resize(0);
}

TEST_F(ParticleSubEmitterTest, CollisionsEmitWithTheCollisionKind)
{
    ParticleSystem* child = NewParticleSystem(m_Objects, &BurstChild);
    Transform* plane = TransformOf(m_Objects.Add(NewGameObject("Floor", { 4 })));
    plane->SetPosition(Vector3f(0.0f, -0.05f, 0.0f));
    ParticleSystem* parent = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        ShortLivedParent(s);
        s.GetSettings().moveWithTransform = false;
        // Two seconds instead of 0.1 keeps the parent particle alive for the whole test, so the
        // child's particles cannot come from a death.
        s.GetInitialModule().GetLifeTimeCurve().scalar = 2.0f;
        s.GetEmissionModule().SetEnabled(false);
        s.GetShapeModule().SetEnabled(false);
        s.GetCollisionModule().SetEnabled(true);
    });
    // A quarter turn about x points the emitter's z axis straight down, at the floor 0.05 below
    // it. With the shape disabled, the particle starts at the emitter and follows that axis.
    TransformOf(parent->GetGameObject())->SetRotation(AxisAngleToQuaternion(Vector3f(1.0f, 0.0f, 0.0f), kPI / 2.0f));
    parent->GetCollisionModule().SetPlane(0, plane);
    parent->GetSubModule().SetSubEmitter(kSubEmitterCollision, child);
    parent->Play();
    parent->Emit(1);
    std::vector<ParticleSystem*> both = { parent, child };
    for (int f = 0; f < 10; ++f)
        StepParticleSystems(both, kChainFrame, InlineParticleScheduler());
    EXPECT_EQ(1, parent->GetParticleCount());
    // An upward velocity shows that the particle has bounced.
    EXPECT_GT(parent->GetParticleStore().velocity[0].y, 0.0f);
    // Exactly one burst, so one collision made one request. The 10 frames last about 0.16 s, less
    // than the child's life of 0.2 s, so the burst is still there to count.
    EXPECT_EQ(3, child->GetParticleCount());
}

TEST_F(ParticleSubEmitterTest, ASystemThatIsItsOwnSubEmitterNeitherHangsNorRecurses)
{
    ParticleSystem* a = NewParticleSystem(m_Objects, &ShortLivedParent);
    ParticleSystem* b = NewParticleSystem(m_Objects, &ShortLivedParent);
    a->GetSubModule().SetSubEmitter(kSubEmitterDeath, b);
    b->GetSubModule().SetSubEmitter(kSubEmitterDeath, a);
    // The links form a loop from a to b and back, plus one from b to itself. Prewarming and
    // Simulate below take that loop through the fast-forward paths as well as the normal steps.
    b->GetSubModule().SetSubEmitter(kSubEmitterBirth, b);
    a->GetSettings().prewarm = true;
    a->Play();
    a->Simulate(0.5f);
    std::vector<ParticleSystem*> both = { a, b };
    for (int f = 0; f < 10; ++f)
        StepParticleSystems(both, kChainFrame, InlineParticleScheduler());
    // Nothing is compared: the test passes by getting here, since endless recursion or a hang
    // would stop it earlier.
    SUCCEED();
}

TEST_F(ParticleSubEmitterTest, SimulateFastForwardsPausesAndPlayResumesTheUpdates)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().playOnAwake = false;
        s.GetSettings().lengthInSec = 2.0f;
        s.GetInitialModule().GetLifeTimeCurve().scalar = 1.0f;
        s.GetEmissionModule().GetEmissionData().rate.scalar = 10.0f;
    });
    system->Simulate(0.5f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->GetRuntime().needRestart);
    EXPECT_TRUE(system->IsInUpdateList());
    const int afterSimulate = system->GetParticleCount();
    // 10 per second over 0.5 s gives 5, with one either way for rounding.
    EXPECT_GE(afterSimulate, 4);
    EXPECT_LE(afterSimulate, 6);
    const float time = system->GetRuntime().time;
    // This goes through the update list, unlike StepParticleSystems, which is handed its systems.
    // The system is in the list but paused, so its time must stay exactly the same.
    ParticleSystem::UpdateAllParticleSystems(0.1f, InlineParticleScheduler());
    EXPECT_EQ(time, system->GetRuntime().time);
    system->Play();
    ParticleSystem::UpdateAllParticleSystems(0.1f, InlineParticleScheduler());
    EXPECT_GT(system->GetRuntime().time, time);

    // Beyond length plus lifetime a non-looping system simulates nothing and stays playing from 0.
    ParticleSystem* once = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().playOnAwake = false;
        s.GetSettings().looping = false;
        s.GetSettings().lengthInSec = 1.0f;
    });
    once->Simulate(5.0f);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_EQ(0.0f, once->GetRuntime().time);
    EXPECT_EQ(0, once->GetParticleCount());
}

TEST_F(ParticleSubEmitterTest, APrewarmedLoopingSystemStartsWithParticlesOfAllAges)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().playOnAwake = false;
        s.GetSettings().prewarm = true;
        // Prewarming is expected to cancel this delay: after Play no delay remains and the
        // particles are already there.
        s.GetSettings().startDelay = 3.0f;
        s.GetSettings().lengthInSec = 1.0f;
        s.GetInitialModule().GetLifeTimeCurve().scalar = 1.0f;
        s.GetEmissionModule().GetEmissionData().rate.scalar = 20.0f;
    });
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(0.0f, system->GetRuntime().time);
    EXPECT_EQ(0.0f, system->GetRuntime().delayRemaining);
    // 20 per second with a life of 1 s settles at about 20 particles.
    ASSERT_GE(system->GetParticleCount(), 15);
    const ParticleStore& ps = system->GetParticleStore();
    float youngest = 1.0f, oldest = 0.0f;
    for (size_t i = 0; i < ps.array_size(); ++i)
    {
        // The lifetime field counts down from startLifetime, so the difference is the age. The
        // starting values of 1 and 0 sit at the wrong ends of the range, so the first particle
        // replaces them.
        youngest = std::min(youngest, ps.startLifetime[i] - ps.lifetime[i]);
        oldest = std::max(oldest, ps.startLifetime[i] - ps.lifetime[i]);
    }
    EXPECT_LT(youngest, 0.1f);
    EXPECT_GT(oldest, 0.8f);

    ParticleSystem* once = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().playOnAwake = false;
        s.GetSettings().prewarm = true;
        s.GetSettings().looping = false;
        s.GetSettings().startDelay = 3.0f;
    });
    once->Play();
    // Without looping, prewarm adds no particles, yet the start delay is still dropped.
    EXPECT_EQ(0, once->GetParticleCount());
    EXPECT_EQ(0.0f, once->GetRuntime().delayRemaining);
}

// Fifty systems in chains with birth, death and collision sub-emitters.
std::vector<ParticleSystem*> MakeChains(CreatedGameObjects& objects)
{
    // Restarting the seed counters gives each run the same seeds in the same order of creation.
    // Without it the second run would differ from the first whatever the scheduler did.
    ResetParticleSeedCounters();
    std::vector<ParticleSystem*> systems;
    Transform* plane = TransformOf(objects.Add(NewGameObject("Floor", { 4 })));
    plane->SetPosition(Vector3f(0.0f, -0.3f, 0.0f));
    for (int i = 0; i < 50; ++i)
    {
        ParticleSystem* s = NewParticleSystem(objects, [](ParticleSystem& p) {
            p.GetSettings().lengthInSec = 1.0f;
            p.GetSettings().moveWithTransform = false;
            p.GetInitialModule().GetLifeTimeCurve().scalar = 0.3f;
            p.GetInitialModule().SetGravityModifier(1.0f);
            p.GetEmissionModule().GetEmissionData().rate.scalar = 40.0f;
            p.GetShapeModule().SetType(ShapeModule::kSphere);
            p.GetShapeModule().SetRandomDirection(true);
        });
        TransformOf(s->GetGameObject())->SetPosition(Vector3f(float(i), 0.0f, 0.0f));
        systems.push_back(s);
    }
    // Groups of four: a parent followed by its birth, death and collision children. The last group
    // starts at 44, so there are 12 groups and systems 48 and 49 stay unlinked.
    for (int i = 0; i + 3 < 50; i += 4)
    {
        ParticleSystem* parent = systems[i];
        parent->GetSubModule().SetEnabled(true);
        parent->GetSubModule().SetSubEmitter(kSubEmitterBirth, systems[i + 1]);
        parent->GetSubModule().SetSubEmitter(kSubEmitterDeath, systems[i + 2]);
        parent->GetSubModule().SetSubEmitter(kSubEmitterCollision, systems[i + 3]);
        parent->GetCollisionModule().SetEnabled(true);
        parent->GetCollisionModule().SetPlane(0, plane);
        systems[i + 1]->GetEmissionModule().GetEmissionData().rate.scalar = 30.0f;
        for (int k = 1; k <= 3; ++k)
        {
            ParticleEmissionData& e = systems[i + k]->GetEmissionModule().GetEmissionData();
            e.burstCount = 1;
            e.burstParticleCount[0] = 2;
        }
    }
    return systems;
}

// Builds a new set of systems for each call and returns copies of their bytes, so the results of
// two runs can be compared after the systems of both are out of scope.
std::vector<std::vector<unsigned char> > RunChains(JobScheduler& scheduler, int frames)
{
    CreatedGameObjects objects;
    std::vector<ParticleSystem*> systems = MakeChains(objects);
    for (int f = 0; f < frames; ++f)
        StepParticleSystems(systems, kChainFrame, scheduler);
    std::vector<std::vector<unsigned char> > stores;
    for (ParticleSystem* s : systems)
    {
        stores.push_back(ParticleStoreBytes(s->GetParticleStore()));
        // The low byte of the particle count is added, so each entry has at least one byte even if
        // the store gives none.
        stores.back().push_back((unsigned char)(s->GetParticleCount() & 0xFF));
    }
    return stores;
}

TEST_F(ParticleSubEmitterTest, ChainsGiveTheSameStoresWithAndWithoutWorkers)
{
    // The first argument is the number of workers. With 0 the work runs without worker threads and
    // serves as the reference for the run with 7.
    JobScheduler none(0, 4);
    JobScheduler seven(7, 4);
    const std::vector<std::vector<unsigned char> > inline_ = RunChains(none, 100);
    const std::vector<std::vector<unsigned char> > threaded = RunChains(seven, 100);
    ASSERT_EQ(inline_.size(), threaded.size());
    size_t children = 0;
    for (size_t i = 0; i < inline_.size(); ++i)
    {
        // Compared byte for byte, with no tolerance, so even a changed order of particles within a
        // store counts as a difference.
        EXPECT_EQ(inline_[i], threaded[i]) << "system " << i;
        // Keeps the 36 children of the 12 groups and leaves out the parents and the two unlinked
        // systems.
        if (i % 4 != 0 && i < 48)
            children += inline_[i].size();
    }
    // The count bytes alone add up to 36, well below 96, so the stores of the children must supply
    // the rest. This guards against two runs that match only because no sub-emitter fired.
    EXPECT_GT(children, 48u * 2);
}
} // namespace
