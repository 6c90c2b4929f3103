/*
 * Checks where particles appear and how they move, by building small particle systems, emitting a
 * known number and reading the particle store after fixed steps. The mesh tests use FillMesh for a
 * two-triangle mesh and MeshEmitter for an emitter without start speed, so a position read back is
 * the one the shape chose. The other tests build their own systems for a reset's log output,
 * velocity inherited from a moving emitter, and gravity. Gravity comes from a hook that outlives
 * the test, so whoever sets it has to clear it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemHooks.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Graphics/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
const float kShapeFrame = 1.0f / 64.0f;

class ParticleShapeMeshTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeParticleTestEngine(); }
    CreatedGameObjects m_Objects;
};

// Two triangles of a unit quad in the xy plane; the second twice the size of the first.
void FillMesh(Mesh& mesh)
{
    // Vertex 0 is shared by both triangles. 1 and 2 complete the small one (area 1 * 1 / 2 = 0.5),
    // 3 and 4 the big one (2 * 2 / 2 = 2.0).
    const Vector3f vertices[5] = { Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(2, 0, 0), Vector3f(0, 2, 0) };
    const Vector3f normals[5] = { Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1) };
    const ColorRGBA32 colors[5] = { ColorRGBA32(255, 0, 0, 255), ColorRGBA32(255, 0, 0, 255), ColorRGBA32(255, 0, 0, 255),
                                    ColorRGBA32(0, 0, 255, 255), ColorRGBA32(0, 0, 255, 255) };
    mesh.SetVertices(vertices, 5);
    mesh.SetNormals(normals, 5);
    mesh.SetColors32(colors, 5);
    const SInt32 triangles[6] = { 0, 1, 2, 0, 3, 4 };
    // A failed ASSERT leaves only this function, not the calling test, and it compiles only in a
    // function returning void.
    ASSERT_TRUE(mesh.SetSubMeshTriangles(triangles, 6, 0, false));
}

// Emission is off, so the particle count is exactly what a test passes to Emit. The setup lambda
// captures nothing, so the mesh and placement are set after it, and the object is activated once
// both are in place.
ParticleSystem* MeshEmitter(CreatedGameObjects& objects, Mesh* mesh, int placement)
{
    ParticleSystem* system = NewParticleSystem(objects, [](ParticleSystem& s) {
        s.GetSettings().playOnAwake = false;
        s.GetEmissionModule().SetEnabled(false);
        s.GetInitialModule().GetSpeedCurve().scalar = 0.0f;
        s.GetShapeModule().SetType(ShapeModule::kMesh);
    }, false);
    system->GetShapeModule().SetMesh(mesh);
    system->GetShapeModule().SetPlacementMode(placement);
    system->GetGameObject()->Activate();
    return system;
}

TEST_F(ParticleShapeMeshTest, TheTriangleTableIsSortedByAreaAndFollowsTheMesh)
{
    ScopedObject<Mesh> mesh;
    FillMesh(*mesh);
    ParticleSystem* system = MeshEmitter(m_Objects, mesh.get(), ShapeModule::kTriangle);
    const std::vector<ShapeModule::MeshTriangle>& table = system->GetShapeModule().GetTriangles();
    ASSERT_EQ(2u, table.size());
    // The small triangle comes first in the index list, so this order shows a sort with the
    // largest area first. The areas are exactly representable, hence the exact comparisons.
    EXPECT_EQ(2.0f, table[0].area);
    EXPECT_EQ(0.5f, table[1].area);
    EXPECT_EQ(2.5f, system->GetShapeModule().GetTotalArea());
    // "OnDidModifyMesh" rebuilds the table from the new triangles.
    const SInt32 one[3] = { 0, 1, 2 };
    ASSERT_TRUE(mesh->SetSubMeshTriangles(one, 3, 0, false));
    // Moving vertex 1 to x = 4 makes the remaining triangle 4 * 1 / 2 = 2.0. With the old vertices
    // it would be 0.5, so the check below needs the vertex change to reach the table too. The
    // temporary vector lives until the end of the full statement, which keeps data() valid during
    // the call.
    mesh->SetVertices(mesh->GetVertexData().GetVertexCount() ? std::vector<Vector3f>{ Vector3f(0, 0, 0), Vector3f(4, 0, 0), Vector3f(0, 1, 0), Vector3f(2, 0, 0), Vector3f(0, 2, 0) }.data() : nullptr, 5);
    ASSERT_EQ(1u, system->GetShapeModule().GetTriangles().size());
    EXPECT_EQ(2.0f, system->GetShapeModule().GetTriangles()[0].area);
    // Deleting the mesh drops what was kept; emission from a missing mesh leaves the origin.
    DestroySingleObject(mesh.release());
    // release() gave up ownership before the destruction, so the ScopedObject does not destroy the
    // mesh a second time at the end of the test.
    EXPECT_TRUE(system->GetShapeModule().GetTriangles().empty());
    system->Play();
    system->Emit(3);
    StepParticleSystem(*system, kShapeFrame);
    ASSERT_EQ(3, system->GetParticleCount());
    EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), system->GetParticleStore().position[0]);
}

TEST_F(ParticleShapeMeshTest, PlacementsPutParticlesOnVerticesEdgesAndTrianglesWithTheirColours)
{
    ScopedObject<Mesh> mesh;
    FillMesh(*mesh);
    for (int placement : { ShapeModule::kVertex, ShapeModule::kEdge, ShapeModule::kTriangle })
    {
        ParticleSystem* system = MeshEmitter(m_Objects, mesh.get(), placement);
        system->Play();
        // A sample of 200 keeps the random share of points on the big triangle well away from the
        // bounds tested below.
        system->Emit(200);
        StepParticleSystem(*system, kShapeFrame);
        ASSERT_EQ(200, system->GetParticleCount());
        const ParticleStore& ps = system->GetParticleStore();
        int onBig = 0;
        for (size_t i = 0; i < ps.array_size(); ++i)
        {
            const Vector3f p = ps.position[i];
            EXPECT_EQ(0.0f, p.z);
            EXPECT_GE(p.x, -1e-6f);
            EXPECT_GE(p.y, -1e-6f);
            // Beyond x + y = 1 a point can only come from the big triangle. Points of the big
            // triangle nearer the origin are not counted, so onBig stays below the real number of
            // picks.
            const bool big = p.x + p.y > 1.0f + 1e-5f;
            onBig += big ? 1 : 0;
            if (placement == ShapeModule::kVertex)
            {
                // All five vertices lie on an axis with x + y equal to 0, 1 or 2. The comparison
                // is exact because a vertex position needs no interpolation, unlike the edge
                // points below.
                const bool isVertex = (p.x == 0.0f || p.y == 0.0f) && (p.x + p.y == 0.0f || p.x + p.y == 1.0f || p.x + p.y == 2.0f);
                EXPECT_TRUE(isVertex) << p.x << " " << p.y;
            }
            if (placement == ShapeModule::kEdge)
            {
                // On an axis or on one of the two hypotenuses.
                const float s = p.x + p.y;
                const bool onEdge = std::fabs(p.x) < 1e-5f || std::fabs(p.y) < 1e-5f || std::fabs(s - 1.0f) < 1e-5f || std::fabs(s - 2.0f) < 1e-5f;
                EXPECT_TRUE(onEdge) << p.x << " " << p.y;
            }
            // Green is 0 at every vertex, so no blend can contain any. Beyond x + y = 1 the two
            // blue vertices together weigh (x + y) / 2, more than one half, so blue cannot fade to
            // 0.
            if (placement == ShapeModule::kTriangle && big)
            {
                // The big triangle's vertices are blue apart from its corner at the origin.
                EXPECT_EQ(0, ps.color[i].g);
                EXPECT_GT(ps.color[i].b, 0);
            }
        }
        // Four fifths of the area is the big triangle: beyond x + y = 1 lie about 60% of the
        // triangle points and 53% of the edge points (a choice by count would give 38% and 33%).
        if (placement == ShapeModule::kTriangle)
        {
            // By area, 0.8 of the picks times the 3/4 of the big triangle beyond the line gives
            // 0.6, or 120 of 200. A choice by count would give about 75, so 90 separates the two.
            EXPECT_GT(onBig, 90);
        }
        if (placement == ShapeModule::kEdge)
        {
            // With the three edges equally likely, the hypotenuse lies wholly beyond the line and
            // each leg half, so 2/3 of the edge points do: 0.8 * 2/3 is about 107 of 200, against
            // 67 for a choice by count.
            EXPECT_GT(onBig, 80);
        }
        EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), ps.velocity[0]);
    }
}

TEST_F(ParticleShapeMeshTest, ContextualResetLogsTheAddersErrorWhenNoRendererCanBeAdded)
{
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) { s.GetSettings().playOnAwake = false; });
    // Created after the system, so messages from the setup stay out of the count of one.
    LogRecorder log;
    system->ContextualReset();
    const std::vector<LogRecorder::Entry> entries = log.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(LogType_Log, entries[0].type);
    EXPECT_FALSE(entries[0].message.empty());
    // The transform and the particle system make up the two, which leaves no place for a renderer.
    EXPECT_EQ(2, system->GetGameObject()->GetComponentCount());
}

TEST_F(ParticleShapeMeshTest, GravityInheritedVelocityAndEmissionByDistance)
{
    GetParticleSystemHooks().getGravity = []() { return Vector3f(0.0f, -10.0f, 0.0f); };
    ParticleSystem* system = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().playOnAwake = false;
        s.GetSettings().moveWithTransform = false;
        s.GetInitialModule().SetGravityModifier(0.5f);
        s.GetInitialModule().SetInheritVelocity(1.0f);
        s.GetInitialModule().GetSpeedCurve().scalar = 0.0f;
        s.GetInitialModule().GetLifeTimeCurve().scalar = 10.0f;
        s.GetShapeModule().SetEnabled(false);
        ParticleEmissionData& e = s.GetEmissionModule().GetEmissionData();
        // With this type the rate counts particles per unit travelled, not per second.
        e.type = 1;
        e.rate.scalar = 2.0f;
    });
    Transform* transform = TransformOf(system->GetGameObject());
    system->Play();
    // The emitter has not moved yet, so no distance is covered and nothing is emitted.
    StepParticleSystem(*system, 0.03f);
    EXPECT_EQ(0, system->GetParticleCount());
    // 3 units in 0.03 s: 100 units per second, 2 particles per unit.
    transform->SetPosition(Vector3f(3.0f, 0.0f, 0.0f));
    StepParticleSystem(*system, 0.03f);
    // Cleared before the ASSERT, since a failing ASSERT returns at once and would leave the hook
    // set for later tests.
    GetParticleSystemHooks().getGravity = nullptr;
    ASSERT_EQ(6, system->GetParticleCount());
    const ParticleStore& ps = system->GetParticleStore();
    // Each is placed back along the emitter's path by its birth time, flies as far forward with
    // the inherited velocity, then the frame's step moves it 3 more.
    for (size_t i = 0; i < ps.array_size(); ++i)
    {
        EXPECT_NEAR(100.0f, ps.velocity[i].x, 1e-3f);
        // A particle born 0.01 s before the end of the frame starts at x = 2, flies 1 unit to x =
        // 3, then moves 100 * 0.03 = 3 more to 6. An earlier birth starts further back and flies
        // longer, so all six meet at the same x.
        EXPECT_NEAR(6.0f, ps.position[i].x, 1e-3f);
    }
    EXPECT_EQ(0.0f, system->GetRuntime().remainingSteps);
    ParticleSystem* falling = NewParticleSystem(m_Objects, [](ParticleSystem& s) {
        s.GetSettings().playOnAwake = false;
        s.GetEmissionModule().SetEnabled(false);
        s.GetShapeModule().SetEnabled(false);
        s.GetInitialModule().SetGravityModifier(0.5f);
        s.GetInitialModule().GetSpeedCurve().scalar = 0.0f;
    });
    GetParticleSystemHooks().getGravity = []() { return Vector3f(0.0f, -10.0f, 0.0f); };
    falling->Play();
    falling->Emit(1);
    StepParticleSystem(*falling, 0.02f);
    StepParticleSystem(*falling, 0.02f);
    GetParticleSystemHooks().getGravity = nullptr;
    // One step of gravity is -10 * 0.5 * 0.02 = -0.1. Two steps run after Emit, but the particle
    // has taken up gravity for only one of them; both would give -0.2.
    EXPECT_NEAR(-0.1f, falling->GetParticleStore().velocity[0].y, 1e-6f);
}
} // namespace
