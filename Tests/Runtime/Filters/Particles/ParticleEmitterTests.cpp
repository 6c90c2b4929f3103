/*
 * Covers the legacy particle emitters: defaults, timed and one-shot emission, the particle limit,
 * and copying particles in and out. Further tests check where ellipsoid and mesh emitters place
 * particles and which velocities they give them. Tests use Emit for an immediate count, TimedEmit
 * for a rate over a time step, and Frame when the whole player loop pass matters. Most expected
 * values follow from the fixture's 0.1 s step; one test compares random draws with a separate
 * model.
 */
#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Filters/Particles/MeshParticleEmitter.h"
#include "Runtime/Filters/Particles/ParticleAnimator.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Random.h"
#include "Tests/Runtime/Filters/Particles/LegacyParticleTestSupport.h"
#include "Tests/Runtime/Graphics/ParticleSystem/ParticleModelRunner.h"

namespace
{
class ParticleEmitterTest : public LegacyParticleTest
{
protected:
    // The animator is requested by the tests that step whole frames.
    EllipsoidParticleEmitter* Ellipsoid(bool withAnimator = false)
    {
        Vorna::GameObject* go = withAnimator ? MakeObject({ "EllipsoidParticleEmitter", "ParticleAnimator" }) : MakeObject({ "EllipsoidParticleEmitter" });
        return go->QueryComponent<EllipsoidParticleEmitter>();
    }
    // The mesh is tracked by the fixture. With the strip flag set, the indices are read as a
    // triangle strip instead of separate triangles, which decides the triangles an emitter can
    // pick from.
    Mesh* MakeMesh(const std::vector<Vector3f>& vertices, const std::vector<UInt16>& indices, bool strip)
    {
        Mesh* mesh = static_cast<Mesh*>(Track(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        mesh->Reset();
        mesh->SetVertices(vertices.data(), uint32_t(vertices.size()));
        mesh->SetSubMeshCount(1);
        EXPECT_TRUE(mesh->SetSubMeshTriangles16(indices.data(), uint32_t(indices.size()), 0, strip));
        return mesh;
    }
    MeshParticleEmitter* MeshEmitter(Mesh* mesh)
    {
        MeshParticleEmitter* emitter = MakeObject({ "MeshParticleEmitter" })->QueryComponent<MeshParticleEmitter>();
        emitter->SetMesh(PPtr<Mesh>(mesh));
        return emitter;
    }
};
} // namespace

TEST_F(ParticleEmitterTest, ANewEmitterHasTheDefaultsAndJoinsTheActiveList)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    EXPECT_EQ(0.1f, emitter->GetMinSize());
    EXPECT_EQ(3.0f, emitter->GetMaxEnergy());
    EXPECT_EQ(50.0f, emitter->GetMaxEmission());
    EXPECT_EQ(0.05f, emitter->GetEmitterVelocityScale());
    EXPECT_TRUE(emitter->GetUseWorldSpace());
    EXPECT_EQ(Vector3f(1, 1, 1), emitter->GetEllipsoid());
    EXPECT_TRUE(emitter->IsInActiveList());
    // An inactive object must leave the list that the per-frame emitter pass works from.
    emitter->GetGameObject()->Deactivate();
    EXPECT_FALSE(emitter->IsInActiveList());
    EXPECT_FALSE(emitter->GetInfo().hasEmitted);
}

TEST_F(ParticleEmitterTest, ARateOfTwoAndAHalfAtATenthOfASecondEmitsEveryFourthUpdate)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    // Equal bounds take the randomness out of the rate. Each update adds 2.5 * 0.1 = 0.25 to the
    // carried fraction, so a particle appears on the fourth and eighth update and nothing is left
    // over.
    emitter->SetMinEmission(2.5f);
    emitter->SetMaxEmission(2.5f);
    ASSERT_FLOAT_EQ(0.1f, GetTimeManager().GetDeltaTime());
    std::vector<int> counts;
    for (int frame = 0; frame < 8; ++frame)
    {
        emitter->TimedEmit(0.1f);
        counts.push_back(emitter->GetParticleCount());
    }
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 1, 1, 1, 1, 2 }), counts);
    EXPECT_NEAR(0.0f, emitter->GetEmissionFraction(), 1e-5f);
}

TEST_F(ParticleEmitterTest, AOneShotFiresOnlyWhenNoParticleLives)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid(true);
    emitter->SetOneShot(true);
    // For a one-shot this is the size of the burst, not a rate: spread over time, it would give
    // one particle per 0.1 s frame.
    emitter->SetMinEmission(10.0f);
    emitter->SetMaxEmission(10.0f);
    emitter->SetMinEnergy(0.25f);
    emitter->SetMaxEnergy(0.25f);
    Frame();
    EXPECT_EQ(10, emitter->GetParticleCount());
    Frame();
    EXPECT_EQ(10, emitter->GetParticleCount());
    // With 0.25 s of energy the burst is gone after the fourth frame. The fifth finds no particles
    // and fires again.
    Frame();
    Frame();
    EXPECT_EQ(0, emitter->GetParticleCount());
    Frame();
    EXPECT_EQ(10, emitter->GetParticleCount());
}

TEST_F(ParticleEmitterTest, AFrameBelowATenThousandthOfASecondChangesNothing)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid(true);
    // Gives a step of 0.00001 s, below the threshold of 0.0001 s.
    m_Time->SetCaptureFramerate(100000);
    Frame();
    EXPECT_EQ(0, emitter->GetParticleCount());
}

TEST_F(ParticleEmitterTest, AssigningTooManyRecordsLogsAndKeepsTheLimit)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    std::vector<ScriptParticle> records(20000, Record(Vector3f(1, 2, 3)));
    // Both bad records lie within the first 16250, so they are cut after the limit has been
    // applied: 16250 - 2 = 16248.
    records[1].energy = 0.0f;
    records[2].position = Vector3f(-50, 0, 0);
    records[2].energy = -1.0f;
    emitter->SetParticles(records.data(), int(records.size()));
    EXPECT_EQ(16248, emitter->GetParticleCount());
    ASSERT_FALSE(Logged().empty());
    EXPECT_EQ("You are assigning more than 16250 particles", Logged().back());
    // Dropped records still widen the bounds.
    EXPECT_EQ(-50.0f, emitter->GetInfo().bounds.GetMin().x);

    ScriptParticle late = Record(Vector3f(0, 0, 0));
    // Energy above the start energy raises the start energy to match, so the particle reads back
    // as 2 of 2.
    late.energy = 2.0f;
    late.startEnergy = 1.0f;
    late.rotation = 90.0f;
    emitter->SetParticles(&late, 1);
    ScriptParticle out = {};
    emitter->GetParticles(&out, 0, 1);
    EXPECT_EQ(2.0f, out.startEnergy);
    EXPECT_NEAR(90.0f, out.rotation, 1e-4f);
}

TEST_F(ParticleEmitterTest, ReadingOutsideTheParticlesLogsAndWritesNothing)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    const ScriptParticle records[2] = { Record(Vector3f(1, 0, 0)), Record(Vector3f(2, 0, 0)) };
    emitter->SetParticles(records, 2);
    // A negative start, two ranges that run past the second particle, and a start just behind the
    // last one.
    const struct { int first, count; } cases[] = { { -1, 1 }, { 1, 2 }, { 0, 3 }, { 2, 1 } };
    for (const auto& c : cases)
    {
        ScriptParticle out[4] = {};
        // A marker value that shows whether a rejected read touched the buffer.
        out[0].size = 7.0f;
        emitter->GetParticles(out, c.first, c.count);
        EXPECT_EQ(7.0f, out[0].size) << c.first << " " << c.count;
        ASSERT_FALSE(Logged().empty());
        EXPECT_EQ("Reading out of bounds particles", Logged().back());
    }
    ScriptParticle out[2] = {};
    emitter->GetParticles(out, 1, 1);
    EXPECT_EQ(2.0f, out[0].position.x);
}

TEST_F(ParticleEmitterTest, ANegativeOrZeroCountEmitsNothingAndEmissionStopsAtTheLimit)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    emitter->Emit(-1, 0.0f);
    emitter->Emit(0, 0.0f);
    EXPECT_EQ(0, emitter->GetParticleCount());
    emitter->Emit(5, 0.0f);
    EXPECT_EQ(5, emitter->GetParticleCount());
    // The request is cut to the room that is left: 16245 of the 20000 are added to the five
    // already there.
    emitter->Emit(20000, 0.0f);
    EXPECT_EQ(16250, emitter->GetParticleCount());
    emitter->EmitOne(Vector3f::zero, Vector3f::zero, 1.0f, 1.0f, ColorRGBA32(1, 2, 3, 4), 0.0f, 0.0f);
    EXPECT_EQ(16250, emitter->GetParticleCount());
}

TEST_F(ParticleEmitterTest, ScriptEmissionStartsAtTheTransformAndAddsTheFrameTime)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    emitter->GetGameObject()->QueryComponent<Transform>()->SetPosition(Vector3f(10, 0, 0));
    emitter->SetEllipsoid(Vector3f::zero);
    emitter->SetMinEnergy(2.0f);
    emitter->SetMaxEnergy(2.0f);
    // Forgets the old position, so the jump to x = 10 is not taken as movement that particles get
    // spread along.
    emitter->ResetEmitterPos();
    emitter->Emit(5, 0.0f);
    ASSERT_EQ(5, emitter->GetParticleCount());
    for (const Particle& p : emitter->GetParticles())
    {
        EXPECT_EQ(Vector3f(10, 0, 0), p.position);
        EXPECT_EQ(2.0f, p.startEnergy);
        // The energy starts above the start energy by the 0.1 s frame time and 0.001, so the first
        // 0.1 s of ageing does not shorten the set lifetime.
        EXPECT_FLOAT_EQ(2.0f + 0.1f + 0.001f, p.energy);
    }
}

TEST_F(ParticleEmitterTest, ALocalSpaceEmitterTurnsWorldVelocityIntoItsAxes)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    Transform* transform = emitter->GetGameObject()->QueryComponent<Transform>();
    transform->SetPosition(Vector3f(5, 0, 0));
    // A quarter turn about y, so the world's x axis lies along the emitter's z axis. The velocity
    // keeps its length of 1 but loses its x part.
    transform->SetRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), 1.5707964f));
    emitter->SetUseWorldSpace(false);
    emitter->SetEllipsoid(Vector3f::zero);
    emitter->SetWorldVelocity(Vector3f(1, 0, 0));
    emitter->Emit(1, 10.0f);
    const Particle& p = emitter->GetParticles()[0];
    // Relative to the transform, spread only along the first part of the flight.
    EXPECT_LE(Magnitude(p.position), 0.1f + 1e-5f);
    EXPECT_NEAR(0.0f, p.velocity.x, 1e-5f);
    EXPECT_NEAR(1.0f, Magnitude(p.velocity), 1e-5f);
}

TEST_F(ParticleEmitterTest, AfterALevelLoadTheFirstEllipsoidParticlesReplayTheirDraws)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    emitter->SetMinEnergy(1.0f);
    emitter->SetMaxEnergy(4.0f);
    emitter->SetMinSize(0.1f);
    emitter->SetMaxSize(2.0f);
    // Puts the generators back to their starting state, so the draws below can be compared with
    // the model's.
    ReseedRandomGenerators();
    emitter->Emit(6, 0.0f);
    // Each line of the model's answer holds the start energy and size of one particle. The
    // comparison is exact, so adding, dropping or reordering a random draw in the emitter breaks
    // it.
    const std::vector<std::string> model = RunParticleModel("ellipsoid 3 6 1 4 0.1 2");
    ASSERT_EQ(6u, model.size());
    for (size_t i = 0; i < 6; ++i)
    {
        const std::vector<std::string> words = ModelWords(model[i]);
        ASSERT_EQ(2u, words.size());
        EXPECT_EQ(ModelFloat(words[0]), emitter->GetParticles()[i].startEnergy) << i;
        EXPECT_EQ(ModelFloat(words[1]), emitter->GetParticles()[i].size) << i;
    }
}

TEST_F(ParticleEmitterTest, ASystematicMeshEmitterWalksItsVerticesInOrder)
{
    // The list uses vertices 1 and 2 twice, but the walk goes over the vertices and not the
    // indices, so each turns up once per round.
    Mesh* mesh = MakeMesh({ Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(2, 0, 0), Vector3f(3, 0, 0) }, { 0, 1, 2, 1, 2, 3 }, false);
    MeshParticleEmitter* emitter = MeshEmitter(mesh);
    emitter->SetSystematic(true);
    std::vector<float> xs;
    for (int step = 0; step < 2; ++step)
    {
        emitter->Emit(6, 0.0f);
        for (const Particle& p : emitter->GetParticles())
            xs.push_back(p.position.x);
        // Clearing removes the particles but not the place in the walk. Six particles end on
        // vertex 1, so the second batch starts at 2.
        emitter->ClearParticles();
    }
    EXPECT_EQ((std::vector<float>{ 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3 }), xs);
}

TEST_F(ParticleEmitterTest, AStripWithoutARealTriangleEmitsNothing)
{
    // Vertex 0 is repeated, so the only triangle has no area and cannot be sampled.
    Mesh* mesh = MakeMesh({ Vector3f(0, 0, 0), Vector3f(1, 0, 0) }, { 0, 0, 1 }, true);
    MeshParticleEmitter* emitter = MeshEmitter(mesh);
    emitter->SetInterpolateTriangles(true);
    emitter->Emit(8, 0.0f);
    // The particles are still added to the array; they just have no energy.
    ASSERT_EQ(8, emitter->GetParticleCount());
    for (const Particle& p : emitter->GetParticles())
        EXPECT_EQ(0.0f, p.energy);
}

TEST_F(ParticleEmitterTest, TrianglesOfAStripAndAListGiveInteriorPoints)
{
    for (bool strip : { false, true })
    {
        // The strip opens with the empty triangle 0, 0, 1, followed by 0, 1, 2 and 1, 2, 3, which
        // cover the same unit square as the list. Picking the empty one would show up as a
        // particle without energy.
        Mesh* mesh = MakeMesh({ Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(1, 1, 0) },
                              strip ? std::vector<UInt16>{ 0, 0, 1, 2, 3 } : std::vector<UInt16>{ 0, 1, 2, 1, 3, 2 }, strip);
        MeshParticleEmitter* emitter = MeshEmitter(mesh);
        emitter->SetInterpolateTriangles(true);
        emitter->Emit(50, 0.0f);
        for (const Particle& p : emitter->GetParticles())
        {
            EXPECT_GT(p.energy, 0.0f);
            EXPECT_GE(p.position.x, -1e-5f);
            EXPECT_LE(p.position.x, 1.0f + 1e-5f);
            EXPECT_GE(p.position.y, -1e-5f);
            EXPECT_LE(p.position.y, 1.0f + 1e-5f);
        }
    }
}

TEST_F(ParticleEmitterTest, AZeroScaledMeshEmitterGivesZeroNormalVelocityNotNaN)
{
    Mesh* mesh = MakeMesh({ Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0) }, { 0, 1, 2 }, false);
    const Vector3f normals[3] = { Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1) };
    mesh->SetNormals(normals, 3);
    MeshParticleEmitter* emitter = MeshEmitter(mesh);
    // A zero scale on x leaves the transform without an inverse, so a normal carried through it
    // cannot be normalized in the usual way. A NaN would fail the comparison, since it equals
    // nothing.
    emitter->GetGameObject()->QueryComponent<Transform>()->SetLocalScale(Vector3f(0, 1, 1));
    emitter->SetMinNormalVelocity(3.0f);
    emitter->SetMaxNormalVelocity(3.0f);
    emitter->Emit(4, 0.0f);
    for (const Particle& p : emitter->GetParticles())
        EXPECT_EQ(Vector3f::zero, p.velocity);

    // The same emitter with a normal scale shows that the zero came from the transform and not
    // from the settings: 3 along the normal.
    emitter->GetGameObject()->QueryComponent<Transform>()->SetLocalScale(Vector3f(1, 1, 1));
    emitter->ClearParticles();
    emitter->Emit(1, 0.0f);
    EXPECT_NEAR(3.0f, emitter->GetParticles()[0].velocity.z, 1e-5f);
}

TEST_F(ParticleEmitterTest, OnlySubMeshZerosTrianglesEmitWhileVertexModesUseEveryVertex)
{
    Mesh* mesh = MakeMesh({ Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(10, 10, 10) }, { 0, 1, 2 }, false);
    mesh->SetSubMeshCount(2);
    // The second sub-mesh is a single point at x = 10, so a particle taken from it would break the
    // bound of 1.
    const UInt16 far[3] = { 3, 3, 3 };
    ASSERT_TRUE(mesh->SetSubMeshTriangles16(far, 3, 1, false));
    MeshParticleEmitter* emitter = MeshEmitter(mesh);
    emitter->SetInterpolateTriangles(true);
    emitter->Emit(40, 0.0f);
    for (const Particle& p : emitter->GetParticles())
        EXPECT_LE(p.position.x, 1.0f + 1e-5f);
    emitter->ClearParticles();
    emitter->SetInterpolateTriangles(false);
    // Vertices are picked at random, so enough particles are emitted to make missing one of four
    // vertices practically impossible.
    emitter->Emit(200, 0.0f);
    bool farVertex = false;
    for (const Particle& p : emitter->GetParticles())
        farVertex = farVertex || p.position.x == 10.0f;
    EXPECT_TRUE(farVertex);
}

TEST_F(ParticleEmitterTest, AMovingWorldSpaceEmitterGivesItsParticlesAShareOfItsSpeed)
{
    EllipsoidParticleEmitter* emitter = Ellipsoid();
    Transform* transform = emitter->GetGameObject()->QueryComponent<Transform>();
    emitter->SetEllipsoid(Vector3f::zero);
    emitter->SetEmitterVelocityScale(0.5f);
    emitter->SetMinEmission(10.0f);
    emitter->SetMaxEmission(10.0f);
    // The first call records the position that the next one measures movement from. Its particle
    // is cleared so that only the moving one remains.
    emitter->TimedEmit(0.1f);
    transform->SetPosition(Vector3f(2, 0, 0));
    emitter->ClearParticles();
    emitter->TimedEmit(0.1f);
    ASSERT_EQ(1, emitter->GetParticleCount());
    // 2 units in 0.1 s, half of it: 10 units per second along x.
    EXPECT_NEAR(10.0f, emitter->GetParticles()[0].velocity.x, 1e-4f);
    EXPECT_GE(emitter->GetParticles()[0].position.x, 0.0f);
    // The particle may be born anywhere along the 2 units of path and then fly for up to 0.1 s at
    // speed 10, which adds at most 1.
    EXPECT_LE(emitter->GetParticles()[0].position.x, 2.0f + 1.0f + 1e-4f);
}
