/*
 * Checks how the navigation runtime keeps its crowd in step with the loaded level. The tests build
 * one-tile meshes, load them through the fixture's LoadLevel and then look at the crowd, its query
 * and its agents through GetNavigationRuntime. They load the mesh before they make an agent, so
 * that there is a crowd for the agent to join. Time is stepped by hand with UpdateWithDeltaTime,
 * so each test decides how many steps run and how long they are.
 */
#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshAgent.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Tests/Runtime/NavMesh/NavMeshTestSupport.h"

namespace
{
class NavigationRuntimeTest : public NavigationTest
{
};
} // namespace

TEST_F(NavigationRuntimeTest, CrowdIsSetUpOnTheLevelMesh)
{
    NavigationRuntime* runtime = GetNavigationRuntime();
    ASSERT_NE(runtime, nullptr);
    NavMesh* mesh = MakeNavMesh(GridTileSet(StripTile()));
    LoadLevel(mesh);
    CrowdManager* crowd = runtime->GetCrowd();
    ASSERT_NE(crowd, nullptr);
    EXPECT_EQ(runtime->GetCrowdMesh(), mesh->GetMesh());
    EXPECT_EQ(crowd->GetAgentCount(), 4);
    // Placing extents from ten times the walkable radius 0.5.
    EXPECT_FLOAT_EQ(crowd->GetQueryExtents()[0], 10.0f);
    // Ten times 0.5 gives a radius of 5; the horizontal extents are twice that, 10, and the
    // vertical one is one and a half times that, 7.5.
    EXPECT_FLOAT_EQ(crowd->GetQueryExtents()[1], 7.5f);
    EXPECT_FLOAT_EQ(crowd->GetQueryExtents()[2], 10.0f);
    // No heightmaps and no height-mesh flag: no height provider.
    EXPECT_EQ(crowd->GetNavMeshQuery()->GetHeightQuery(), nullptr);

    // The row index equals the set number, so row 0 is only a placeholder and the loop starts at
    // 1. Set 0 is the base whose velBias and horizTime the other four must share.
    const unsigned char expected[5][3] = { { 0, 0, 0 }, { 5, 2, 1 }, { 5, 2, 2 }, { 7, 2, 3 }, { 7, 3, 3 } };
    const ObstacleAvoidanceParams* base = crowd->GetObstacleAvoidanceParams(0);
    for (int set = 1; set <= 4; set++)
    {
        const ObstacleAvoidanceParams* params = crowd->GetObstacleAvoidanceParams(set);
        EXPECT_EQ(params->adaptiveDivs, expected[set][0]);
        EXPECT_EQ(params->adaptiveRings, expected[set][1]);
        EXPECT_EQ(params->adaptiveDepth, expected[set][2]);
        EXPECT_FLOAT_EQ(params->velBias, base->velBias);
        EXPECT_FLOAT_EQ(params->horizTime, base->horizTime);
    }

    // The second level differs from the first only in the height-mesh flag of its tile, which is
    // enough to give the crowd query a height provider.
    NavMeshGridTile raised = StripTile();
    raised.tileFlags = kTileHeightMesh;
    NavMesh* heightMesh = MakeNavMesh(GridTileSet(raised));
    LoadLevel(heightMesh);
    ASSERT_NE(runtime->GetCrowdQuery(), nullptr);
    EXPECT_EQ(runtime->GetCrowdQuery()->GetHeightQuery(), (dtHeightQuery*)runtime->GetHeightQuery());
}

TEST_F(NavigationRuntimeTest, LevelWithoutMeshAndMeshDestructionPurgeTheCrowd)
{
    NavMesh* mesh = MakeNavMesh(GridTileSet(StripTile()));
    LoadLevel(mesh);
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    ASSERT_TRUE(agent->InCrowd());
    LoadLevel(nullptr);
    EXPECT_FALSE(agent->InCrowd());
    EXPECT_EQ(GetNavigationRuntime()->GetCrowdQuery(), nullptr);

    LoadLevel(mesh);
    // Switching the agent off and on after the reload lets it enter the crowd of the new level
    // before the next check.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->InCrowd());
    mesh->DestroyRuntimeMesh();
    EXPECT_FALSE(agent->InCrowd());
    EXPECT_EQ(GetNavigationRuntime()->GetCrowdMesh(), nullptr);
    agent->SetDestination(Vector3f(3, 0, 2));
    EXPECT_TRUE(Logged("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh."));
}

TEST_F(NavigationRuntimeTest, ATimeStepOfZeroMovesNothing)
{
    LoadLevel(MakeNavMesh(GridTileSet(StripTile())));
    Vorna::GameObject* object = MakeObject(Vector3f(0.5f, 0.0f, 2.0f));
    NavMeshAgent* agent = AgentOf(object);
    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    NavigationRuntime* runtime = GetNavigationRuntime();
    // Ten real steps first give the agent speed; from rest, a zero step that still moved agents
    // would go unnoticed.
    for (int i = 0; i < 10; i++)
        runtime->UpdateWithDeltaTime(1.0f / 30.0f);
    Transform* transform = object->QueryComponent<Transform>();
    const Vector3f before = transform->GetPosition();
    const Quaternionf rotation = transform->GetRotation();
    for (int i = 0; i < 10; i++)
        runtime->UpdateWithDeltaTime(0.0f);
    EXPECT_TRUE(CompareApproximately(transform->GetPosition(), before, 1e-6f));
    EXPECT_EQ(transform->GetRotation().y, rotation.y);
}

TEST_F(NavigationRuntimeTest, LayerCostsReachAgentsOnlyWhenTheyChange)
{
    LoadLevel(MakeNavMesh(GridTileSet(StripTile())));
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    NavigationRuntime* runtime = GetNavigationRuntime();
    for (int i = 0; i < 3; i++)
        runtime->UpdateWithDeltaTime(1.0f / 30.0f);
    ASSERT_FALSE(agent->IsPathStale());
    EXPECT_FLOAT_EQ(agent->GetLayerCost(2), 2.0f);

    // Layer 2 already costs 2.0, so this write changes nothing and must leave the path fresh; the
    // later step to 5.0 must mark it stale.
    m_Layers->SetLayerCost(2, 2.0f);
    EXPECT_FALSE(agent->IsPathStale());
    m_Layers->SetLayerCost(2, 5.0f);
    EXPECT_FLOAT_EQ(agent->GetLayerCost(2), 5.0f);
    EXPECT_TRUE(agent->IsPathStale());
}
