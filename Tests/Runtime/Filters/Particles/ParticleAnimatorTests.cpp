/*
 * Checks how the animator changes an emitter's particles on each update and when its autodestruct
 * removes the game object. Emission is switched off in SetUp, so the particles are the ones a test
 * assigns with SetParticles. The simulation tests call Update on the emitter, which applies the
 * animator found on the same object; the autodestruct tests step whole frames.
 */
#include <gtest/gtest.h>

#include <math.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Filters/Particles/ParticleAnimator.h"
#include "Tests/Runtime/Filters/Particles/LegacyParticleTestSupport.h"

namespace
{
class ParticleAnimatorTest : public LegacyParticleTest
{
protected:
    void SetUp() override
    {
        LegacyParticleTest::SetUp();
        m_Object = MakeObject({ "EllipsoidParticleEmitter", "ParticleAnimator" });
        m_Emitter = m_Object->QueryComponent<EllipsoidParticleEmitter>();
        m_Animator = m_Object->QueryComponent<ParticleAnimator>();
        m_Emitter->SetEmit(false);
    }

    Vorna::GameObject* m_Object = nullptr;
    EllipsoidParticleEmitter* m_Emitter = nullptr;
    ParticleAnimator* m_Animator = nullptr;
};
} // namespace

TEST_F(ParticleAnimatorTest, DampingOfAHalfOverOneSecondHalvesTheSpeed)
{
    m_Animator->SetDamping(0.5f);
    const ScriptParticle p = Record(Vector3f::zero, 1.0f, Vector3f(4, 0, 0));
    m_Emitter->SetParticles(&p, 1);
    // Each step scales the speed by 0.5 to the power 0.1, about 0.933, so ten steps halve 4 to 2
    // whatever the step length. The energy falls from 5 to 4 in the same second.
    for (int step = 0; step < 10; ++step)
        m_Emitter->Update(0.1f);
    ASSERT_EQ(1, m_Emitter->GetParticleCount());
    EXPECT_NEAR(2.0f, m_Emitter->GetParticles()[0].velocity.x, 1e-4f);
    EXPECT_NEAR(4.0f, m_Emitter->GetParticles()[0].energy, 1e-4f);
}

TEST_F(ParticleAnimatorTest, SizeGrowthRaisesTheLargestParticleSize)
{
    m_Animator->SetSizeGrow(1.0f);
    m_Emitter->SetMaxEnergy(3.0f);
    m_Emitter->SetMaxSize(0.5f);
    const ScriptParticle p = Record(Vector3f::zero, 1.0f);
    m_Emitter->SetParticles(&p, 1);
    m_Emitter->Update(0.1f);
    // The bound comes from the emitter's settings, not from the live particle: a maximum size of
    // 0.5 that doubles each second for 3 seconds gives 4. The particle itself has grown for only
    // 0.1 s.
    EXPECT_FLOAT_EQ(4.0f, m_Emitter->GetInfo().maxParticleSize);
    EXPECT_NEAR(powf(2.0f, 0.1f), m_Emitter->GetParticles()[0].size, 1e-6f);
}

TEST_F(ParticleAnimatorTest, ColoursFollowTheTableByRemainingEnergy)
{
    const ColorRGBAf colors[5] = { ColorRGBAf(0, 0, 0, 0), ColorRGBAf(0, 0, 0, 0), ColorRGBAf(1, 1, 1, 1), ColorRGBAf(0, 0, 0, 0),
                                   ColorRGBAf(0, 0, 0, 0) };
    m_Animator->SetColorAnimation(colors);
    ScriptParticle p = Record(Vector3f::zero);
    // The update takes 0.1 off first, leaving 2.5 of 4. The table runs from entry 0 at full energy
    // to entry 4 at none, so this falls between entries 1 and 2, and 255 * 128 / 256 is cut to
    // 127.
    p.energy = 2.6f;
    p.startEnergy = 4.0f;
    m_Emitter->SetParticles(&p, 1);
    m_Emitter->Update(0.1f);
    // t = 2.5: halfway from entry 2 towards entry 1, weight 128 of 256.
    EXPECT_EQ(127, int(m_Emitter->GetParticles()[0].color.r));
}

TEST_F(ParticleAnimatorTest, DeadParticlesAreReplacedByTheLastOneWhichAgesInTheSameStep)
{
    ScriptParticle records[3] = { Record(Vector3f(0, 0, 0)), Record(Vector3f(1, 0, 0)), Record(Vector3f(2, 0, 0)) };
    // Record 0 dies in the step and record 2 is moved into its slot. It must still be aged there:
    // skipping the refilled slot would leave its energy at 1.0 instead of 0.9.
    records[0].energy = 0.05f;
    records[2].energy = 1.0f;
    m_Emitter->SetParticles(records, 3);
    m_Emitter->Update(0.1f);
    ASSERT_EQ(2, m_Emitter->GetParticleCount());
    EXPECT_EQ(2.0f, m_Emitter->GetParticles()[0].position.x);
    EXPECT_FLOAT_EQ(0.9f, m_Emitter->GetParticles()[0].energy);
}

TEST_F(ParticleAnimatorTest, StoppedSimulationKeepsParticlesAsTheyAre)
{
    m_Animator->SetStopSimulation(true);
    const ScriptParticle p = Record(Vector3f::zero, 1.0f, Vector3f(1, 0, 0));
    m_Emitter->SetParticles(&p, 1);
    m_Emitter->Update(0.1f);
    // Neither ageing nor movement may happen, so both the energy and the position are checked.
    EXPECT_EQ(5.0f, m_Emitter->GetParticles()[0].energy);
    EXPECT_EQ(0.0f, m_Emitter->GetParticles()[0].position.x);
}

TEST_F(ParticleAnimatorTest, AnArmedAutodestructDestroysTheObjectOnceTheParticlesAreGone)
{
    // The ID is kept because the object pointer must not be used once the object may have been
    // destroyed.
    const SInt32 id = m_Object->GetInstanceID();
    m_Animator->SetAutodestruct(true);
    // An emitter without particles that has not emitted yet must not trigger the destruction; the
    // state stays at 1.
    Frame();
    EXPECT_NE(nullptr, InstanceIDToObject(id));
    EXPECT_EQ(1, m_Animator->GetAutodestructState());

    ScriptParticle p = Record(Vector3f::zero);
    // Lives through the first frame with 0.05 left, which moves the state to 2, and dies in the
    // second.
    p.energy = 0.15f;
    m_Emitter->SetParticles(&p, 1);
    Frame();
    EXPECT_EQ(2, m_Animator->GetAutodestructState());
    // The limit of five frames makes a missing destruction fail the check below instead of looping
    // forever.
    for (int frame = 0; frame < 5 && InstanceIDToObject(id) != nullptr; ++frame)
        Frame();
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
}

TEST_F(ParticleAnimatorTest, ReadingAutodestructKeepsAnArmedCounter)
{
    // Setting the flag stores 1 in the counter and clearing it stores 0, while the getter reports
    // a plain bool.
    m_Animator->SetAutodestruct(true);
    EXPECT_TRUE(m_Animator->GetAutodestruct());
    m_Animator->SetAutodestruct(false);
    EXPECT_EQ(0, m_Animator->GetAutodestructState());
}

TEST_F(ParticleAnimatorTest, AnEmitterThatEmittedAndStoppedArmsTheDestructionItself)
{
    const SInt32 id = m_Object->GetInstanceID();
    m_Animator->SetAutodestruct(true);
    m_Emitter->SetEmit(true);
    // With both rates at zero no particle is created, yet the frame still marks the emitter as
    // having emitted.
    m_Emitter->SetMinEmission(0.0f);
    m_Emitter->SetMaxEmission(0.0f);
    Frame();
    EXPECT_TRUE(m_Emitter->GetInfo().hasEmitted);
    EXPECT_EQ(1, m_Animator->GetAutodestructState());
    EXPECT_NE(nullptr, InstanceIDToObject(id));
    // Never had a particle, the counter still 1: emitting then stopping is enough.
    m_Emitter->SetEmit(false);
    Frame();
    EXPECT_EQ(nullptr, InstanceIDToObject(id));
}
