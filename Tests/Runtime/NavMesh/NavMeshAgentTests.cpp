/*
 * Tests navigation agents on small generated meshes, mostly on one strip, by ticking the
 * navigation runtime in steps of 1/30 second. A test loads a level, places an agent, sets a
 * destination and then reads the result from the agent, from its transform or from the crowd entry
 * behind it. The mesh has to be loaded before the agent is made, because an agent that finds no
 * mesh nearby on creation stays out of the crowd and its calls fail with a log message. Tests that
 * want this failure skip the load or spoil the mesh data.
 */
#include <math.h>

#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshAgent.h"
#include "Runtime/NavMesh/NavMeshHit.h"
#include "Runtime/NavMesh/NavMeshPath.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Runtime/NavMesh/OffMeshLink.h"
#include "Runtime/NavMesh/OffMeshLinkData.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Tests/Runtime/NavMesh/NavMeshTestSupport.h"

namespace
{
const char* const kNotPlacedSetDestination = "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.";

class NavMeshAgentTest : public NavigationTest
{
protected:
    void LoadStrip() { LoadLevel(MakeNavMesh(GridTileSet(StripTile()))); }
    // Looks up the crowd's own entry through the agent's handle, so tests can see what really
    // reached the simulation. It needs an agent that is in the crowd.
    const CrowdAgent* CrowdAgentOf(NavMeshAgent* agent) { return GetNavigationRuntime()->GetCrowd()->GetAgent(agent->GetCrowdHandle()); }
};

// The Euler angles are in radians. A yaw of 0 looks along +z, so an agent walking along +x ends at
// pi/2, which is 90 degrees.
float YawDegrees(Transform* transform)
{
    return QuaternionToEuler(transform->GetRotation()).y * 180.0f / 3.14159265f;
}
} // namespace

// An agent walks 20 m along the strip at speed 3.5 and acceleration 8, turning to face +x.
TEST_F(NavMeshAgentTest, WalksTheStripAndFacesItsWay)
{
    LoadStrip();
    Vorna::GameObject* object = MakeObject(Vector3f(0.5f, 0.0f, 2.0f));
    NavMeshAgent* agent = AgentOf(object);
    ASSERT_TRUE(agent->InCrowd());
    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    Transform* transform = object->QueryComponent<Transform>();
    const float dt = 1.0f / 30.0f;
    const Vector3f target(20.5f, 0.0f, 2.0f);
    Vector3f previous = transform->GetPosition();
    // Negative means not arrived yet. The value ends the loop once it is set, and if the agent
    // never arrives it fails the lower bound below.
    float arrival = -1.0f;
    // 300 frames of 1/30 second give the agent at most 10 seconds.
    for (int frame = 1; frame <= 300 && arrival < 0.0f; frame++)
    {
        GetNavigationRuntime()->UpdateWithDeltaTime(dt);
        const Vector3f now = transform->GetPosition();
        // At speed 3.5 one frame covers at most 3.5 / 30, about 0.117 m. A longer step would mean
        // a jump.
        EXPECT_LE(Magnitude(now - previous), 3.5f * dt + 1e-4f) << "frame " << frame;
        previous = now;
        const float time = frame * dt;
        // The agent has about 45 frames to finish its turn before the heading is checked.
        if (time >= 1.5f)
        {
            EXPECT_NEAR(YawDegrees(transform), 90.0f, 1.0f) << "frame " << frame;
        }
        if (Magnitude(now - target) < 0.1f)
            arrival = time;
    }
    // Reaching speed 3.5 at acceleration 8 takes 0.44 s and costs about 0.22 s against full speed
    // all the way. The 19.9 m to the arrival radius then take 19.9 / 3.5 + 0.22, about 5.9 s, so
    // an earlier arrival would break the speed or acceleration limit.
    EXPECT_GE(arrival, 5.9f);
    EXPECT_LE(arrival, 7.5f);
}

TEST_F(NavMeshAgentTest, PlacementFailures)
{
    // No level has been loaded yet, so there is no mesh to stand on.
    AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    EXPECT_TRUE(Logged("Failed to create agent because there is no valid NavMesh"));

    std::vector<unsigned char> corrupt = GridTileSet(StripTile());
    // One flipped bit is enough for the tile data to be rejected. The level then behaves as if it
    // had no mesh, and the agent fails with the same message as above.
    corrupt[5] ^= 0x40;
    LoadLevel(MakeNavMesh(corrupt));
    EXPECT_TRUE(Logged("Creating NavMesh failed"));
    // Without this the message from the first agent would satisfy the check below.
    ClearLog();
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    EXPECT_TRUE(Logged("Failed to create agent because there is no valid NavMesh"));
    EXPECT_FALSE(agent->InCrowd());

    LoadStrip();
    NavMeshAgent* high = AgentOf(MakeObject(Vector3f(0.5f, 20.0f, 2.0f)));
    EXPECT_TRUE(Logged("Failed to create agent because it is not close enough to the NavMesh"));
    EXPECT_FALSE(high->InCrowd());
    // Placement tolerates some height: 7 m above the mesh still finds it, 20 m does not.
    NavMeshAgent* near = AgentOf(MakeObject(Vector3f(0.5f, 7.0f, 2.0f)));
    EXPECT_TRUE(near->InCrowd());
}

TEST_F(NavMeshAgentTest, CallsOnAnAgentNotPlaced)
{
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    // Drops the message from the failed placement, so the checks below see what the calls
    // themselves log.
    ClearLog();
    EXPECT_FALSE(agent->SetDestination(Vector3f(1, 0, 1)));
    EXPECT_TRUE(Logged(kNotPlacedSetDestination));
    // An unknown distance is reported as infinity, so a test for a small remaining distance cannot
    // mistake it for arrival.
    EXPECT_EQ(agent->GetRemainingDistance(), HUGE_VALF);
    EXPECT_TRUE(Logged("\"GetRemainingDistance\" can only be called on an active agent that has been placed on a NavMesh."));
    // Status 2 is what an agent without a usable path reports; a complete path gives 0 in the
    // tests below.
    EXPECT_EQ(agent->GetPathStatus(), 2);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->IsPathStale());
    EXPECT_FLOAT_EQ(agent->GetLayerCost(0), 0.0f);
    EXPECT_TRUE(Logged("\"GetLayerCost\" can only be called on an active agent that has been placed on a NavMesh."));
    NavMeshHit hit;
    EXPECT_FALSE(agent->DistanceToEdge(hit));
    EXPECT_TRUE(Logged("\"DistanceToEdge\" can only be called on an active agent that has been placed on a NavMesh."));
    NavMeshPath path;
    // Filled with values that look valid, so the checks prove that CopyPath resets the path and
    // does not leave it untouched.
    path.polygonCount = 3;
    path.status = 0;
    agent->CopyPath(path);
    EXPECT_EQ(path.polygonCount, 0);
    EXPECT_EQ(path.status, 2);
    // The path was just emptied and the agent is not placed, so setting it is refused.
    EXPECT_FALSE(agent->SetPath(path));
    const OffMeshLinkData data = agent->GetCurrentOffMeshLinkData();
    EXPECT_EQ(data.valid, 0);
    EXPECT_EQ(data.linkInstanceID, 0);
    // Without a crowd entry the agent answers with the position of its transform.
    EXPECT_TRUE(CompareApproximately(agent->GetNextPosition(), Vector3f(0.5f, 0.0f, 2.0f), 1e-6f));
    EXPECT_TRUE(CompareApproximately(agent->GetVelocity(), Vector3f(0, 0, 0), 1e-6f));
}

TEST_F(NavMeshAgentTest, ParameterClampsAndScaledCrowdRadius)
{
    LoadStrip();
    Vorna::GameObject* object = MakeObject(Vector3f(0.5f, 0.0f, 2.0f));
    NavMeshAgent* agent = AgentOf(object);
    agent->SetSpeed(-5.0f);
    EXPECT_FLOAT_EQ(agent->GetSpeed(), 0.0f);
    // Speed is limited at both ends: -5 becomes 0 and 2e15 becomes 1e15.
    agent->SetSpeed(2e15f);
    EXPECT_FLOAT_EQ(agent->GetSpeed(), 1e15f);
    agent->SetRadius(0.0f);
    // A radius of zero is raised to a tiny positive value.
    EXPECT_FLOAT_EQ(agent->GetRadius(), 0.00001f);
    // The negative value is stored as given. It becomes 0 when a later setter, here SetHeight,
    // clamps the parameters.
    agent->SetStoppingDistance(-1.0f);
    EXPECT_FLOAT_EQ(agent->GetStoppingDistance(), -1.0f);
    agent->SetHeight(1.0f);
    EXPECT_FLOAT_EQ(agent->GetStoppingDistance(), 0.0f);

    agent->SetRadius(0.5f);
    // The crowd radius takes the larger horizontal scale: 0.5 * max(2, 3) = 1.5. The height takes
    // the vertical scale: 1.0 * 1 = 1.0. Changing the scale alone is enough to pass both on to the
    // crowd.
    object->QueryComponent<Transform>()->SetLocalScale(Vector3f(2.0f, 1.0f, 3.0f));
    ASSERT_TRUE(agent->InCrowd());
    EXPECT_FLOAT_EQ(CrowdAgentOf(agent)->params.radius, 1.5f);
    EXPECT_FLOAT_EQ(CrowdAgentOf(agent)->params.height, 1.0f);
}

TEST_F(NavMeshAgentTest, DestinationsSnapToTheMeshAndSamePolygonAdjusts)
{
    LoadStrip();
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    // The strip ends at z = 4, so a destination at z = 6 is moved to the nearest point on its
    // edge.
    ASSERT_TRUE(agent->SetDestination(Vector3f(10.5f, 0.0f, 6.0f)));
    const PolyRef first = agent->GetTargetPolygon();
    EXPECT_TRUE(CompareApproximately(agent->GetDestination(), Vector3f(10.5f, 0.0f, 4.0f), 1e-4f));
    // The new point lies in the polygon already targeted, so the polygon stays the same and just
    // the position within it moves.
    ASSERT_TRUE(agent->SetDestination(Vector3f(10.2f, 0.0f, 3.8f)));
    EXPECT_EQ(agent->GetTargetPolygon(), first);
    EXPECT_TRUE(CompareApproximately(agent->GetDestination(), Vector3f(10.2f, 0.0f, 3.8f), 1e-4f));
    // The path is requested through the runtime, so a few ticks must pass before it can be read.
    for (int i = 0; i < 5; i++)
        GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->GetPathStatus(), 0);
    EXPECT_TRUE(CompareApproximately(agent->GetPathEndPosition(), Vector3f(10.2f, 0.0f, 3.8f), 1e-3f));
    // Nothing stands between agent and target, so the path is a straight line and its length
    // equals the plain distance.
    EXPECT_NEAR(agent->GetRemainingDistance(), Magnitude(Vector3f(10.2f, 0.0f, 3.8f) - agent->GetNextPosition()), 1e-3f);

    NavMeshPath path;
    // The copy is independent of the agent: it survives ResetPath and can be set again afterwards.
    agent->CopyPath(path);
    EXPECT_GT(path.polygonCount, 1);
    EXPECT_EQ(path.status, 0);
    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_EQ(agent->GetPathStatus(), 0);
}

TEST_F(NavMeshAgentTest, StoppingStopAndResume)
{
    LoadStrip();
    Vorna::GameObject* object = MakeObject(Vector3f(0.5f, 0.0f, 2.0f));
    NavMeshAgent* agent = AgentOf(object);
    // 30 m is more than the 20 m path, so the agent counts as arrived from the start.
    agent->SetStoppingDistance(30.0f);
    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    for (int i = 0; i < 10; i++)
        GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    // The whole path lies inside the stopping distance: the path is dropped.
    EXPECT_FALSE(agent->HasPath());
    // With all bits set, the reference stands for no target polygon.
    EXPECT_EQ(agent->GetTargetPolygon(), 0xFFFFFFFFu);

    agent->SetStoppingDistance(0.0f);
    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    // With this argument, stopping also switches off both transform updates, so the ten ticks
    // below may not move the object although a destination is set.
    agent->Stop(true);
    EXPECT_FALSE(agent->GetUpdatePosition());
    EXPECT_FALSE(agent->GetUpdateRotation());
    Transform* transform = object->QueryComponent<Transform>();
    const Vector3f before = transform->GetPosition();
    for (int i = 0; i < 10; i++)
        GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    EXPECT_TRUE(CompareApproximately(transform->GetPosition(), before, 1e-6f));
    agent->Resume();
    EXPECT_TRUE(agent->GetUpdatePosition());
    EXPECT_TRUE(agent->GetUpdateRotation());
    EXPECT_FALSE(agent->GetStateFlags() & NavMeshAgent::kStoppedByScript);
    // Thirty ticks are one second, ample time to gain half a metre at speed 3.5.
    for (int i = 0; i < 30; i++)
        GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    EXPECT_GT(transform->GetPosition().x, before.x + 0.5f);
}

TEST_F(NavMeshAgentTest, RotationIsLeftAloneWithUpdateRotationOff)
{
    LoadStrip();
    Vorna::GameObject* object = MakeObject(Vector3f(0.5f, 0.0f, 2.0f));
    NavMeshAgent* agent = AgentOf(object);
    Transform* transform = object->QueryComponent<Transform>();
    // The angle is in radians. Walking along +x would turn the agent to about 1.57, so a yaw still
    // at 0.5 shows that nothing was written.
    transform->SetRotation(AxisAngleToQuaternion(Vector3f::yAxis, 0.5f));
    agent->SetUpdateRotation(false);
    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    for (int i = 0; i < 30; i++)
        GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    EXPECT_NEAR(QuaternionToEuler(transform->GetRotation()).y, 0.5f, 1e-5f);
    // Switching the updates on again takes the heading from the transform, so turning continues
    // from where the object really faces.
    agent->SetUpdateRotation(true);
    EXPECT_NEAR(agent->GetHeading(), 0.5f, 1e-5f);
}

TEST_F(NavMeshAgentTest, QueriesFromTheAgentPosition)
{
    LoadStrip();
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    NavMeshHit hit;
    ASSERT_TRUE(agent->DistanceToEdge(hit));
    // The agent stands half a metre from the short end of the strip, while its long sides are 2 m
    // away.
    EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
    // True means that the ray was blocked: it aims at z = 9 and stops at the border at z = 4.
    EXPECT_TRUE(agent->Raycast(Vector3f(0.5f, 0.0f, 9.0f), hit));
    EXPECT_NEAR(hit.position.z, 4.0f, 1e-3f);
    NavMeshPath path;
    EXPECT_GT(agent->CalculatePolygonPath(Vector3f(30.5f, 0.0f, 2.0f), path), 0);
    EXPECT_EQ(path.status, 0);
    // Without a path the sample fails and the hit comes back cleared.
    EXPECT_FALSE(agent->SamplePathPosition(0xFFFFFFFFu, 1.0f, hit));
    EXPECT_EQ(hit.hit, 0);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);

    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    // False now means that nothing was met within the 2 m asked for. The hit describes the point
    // reached, on the straight line at z = 2.
    EXPECT_FALSE(agent->SamplePathPosition(0xFFFFFFFFu, 2.0f, hit));
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);
    EXPECT_NEAR(hit.position.z, 2.0f, 1e-3f);

    GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    // Index 32 is rejected with a log message, while the cost for index 4 is stored and can be
    // read back.
    agent->SetLayerCost(32, 1.0f);
    EXPECT_TRUE(Logged("Index out of bounds"));
    agent->SetLayerCost(4, 9.0f);
    EXPECT_FLOAT_EQ(agent->GetLayerCost(4), 9.0f);
}

TEST_F(NavMeshAgentTest, TransformChangesReachTheCrowdButNotItsOwnWriteBack)
{
    LoadStrip();
    Vorna::GameObject* object = MakeObject(Vector3f(0.5f, 0.0f, 2.0f));
    NavMeshAgent* agent = AgentOf(object);
    Transform* transform = object->QueryComponent<Transform>();
    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    for (int i = 0; i < 10; i++)
        GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    // The write-back leaves the heading alone; a script's rotation makes the agent read it again.
    EXPECT_NE(agent->GetHeading(), HUGE_VALF);
    // Delivery of transform changes must be back on once the update is over, or the script
    // rotation below would not reach the agent.
    EXPECT_TRUE(NavMeshAgent::IsTransformChangeDelivered());
    transform->SetRotation(AxisAngleToQuaternion(Vector3f::yAxis, 1.0f));
    // Infinity marks the heading as unknown, to be read from the transform again.
    EXPECT_EQ(agent->GetHeading(), HUGE_VALF);

    // A script's move is passed to the crowd at once, without waiting for a tick.
    transform->SetPosition(Vector3f(5.5f, 0.0f, 1.0f));
    EXPECT_TRUE(CompareApproximately(Vector3f(CrowdAgentOf(agent)->pos[0], CrowdAgentOf(agent)->pos[1], CrowdAgentOf(agent)->pos[2]),
                                     Vector3f(5.5f, 0.0f, 1.0f), 1e-5f));
}

TEST_F(NavMeshAgentTest, ANewAgentWithoutBoundsTakesTheDefaultShape)
{
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    // The three values are moved away from the defaults first, so the reset has something visible
    // to undo.
    agent->SetRadius(3.0f);
    agent->SetHeight(7.0f);
    agent->SetBaseOffset(1.0f);
    agent->ContextualReset();
    EXPECT_FLOAT_EQ(agent->GetRadius(), 0.5f);
    EXPECT_FLOAT_EQ(agent->GetHeight(), 2.0f);
    EXPECT_FLOAT_EQ(agent->GetBaseOffset(), 0.0f);
}

TEST_F(NavMeshAgentTest, BaseOffsetRaisesTheTransformAboveTheCrowdPosition)
{
    LoadStrip();
    Vorna::GameObject* object = MakeObject(Vector3f(0.5f, 0.0f, 2.0f));
    NavMeshAgent* agent = AgentOf(object);
    // The offset separates two positions: the transform and the agent's next position sit 1 m up,
    // while the crowd keeps simulating on the mesh at height 0.
    agent->SetBaseOffset(1.0f);
    EXPECT_NEAR(object->QueryComponent<Transform>()->GetPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(agent->GetNextPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(CrowdAgentOf(agent)->pos[1], 0.0f, 1e-5f);
}

TEST_F(NavMeshAgentTest, AnOffMeshLinkIsReportedSwitchedAndCompleted)
{
    NavMeshGridTile tile;
    tile.cellsX = 5;
    tile.cellsZ = 1;
    tile.portalDirs = 0;
    // The middle of five cells in a row is missing, so the off-mesh link from x = 1.5 to x = 3.5
    // is the one way from the agent to its destination.
    tile.holes = { false, false, true, false, false };
    NavMeshGridLink link;
    link.start[0] = 1.5f; link.start[1] = 0.0f; link.start[2] = 0.5f;
    link.end[0] = 3.5f; link.end[1] = 0.0f; link.end[2] = 0.5f;
    tile.offMesh.push_back(link);
    NavMesh* mesh = MakeNavMesh(GridTileSet(tile));
    LoadLevel(mesh);
    // A polygon reference is the tile's base reference with the polygon's index in the low bits.
    // The component below needs it to claim this same link.
    const PolyRef linkRef = mesh->GetMesh()->GetPolyRefBase(mesh->GetMesh()->GetTile(0)) | (PolyRef)NavMeshGridLinkPoly(tile, 0);
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 0.5f)));
    agent->SetRadius(0.2f);
    // With automatic crossing on, the agent would go over the link by itself; off, it waits there
    // and the link can be inspected.
    agent->SetAutoTraverseOffMeshLink(false);
    ASSERT_TRUE(agent->SetDestination(Vector3f(4.5f, 0.0f, 0.5f)));
    // The link starts 1 m away, and 120 ticks allow 4 seconds to reach it.
    for (int i = 0; i < 120 && !agent->IsOnOffMeshLink(); i++)
        GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    ASSERT_TRUE(agent->IsOnOffMeshLink());

    OffMeshLinkData data = agent->GetCurrentOffMeshLinkData();
    EXPECT_EQ(data.valid, 1);
    EXPECT_EQ(data.activated, 1);
    // An ID of 0 says that the link comes from the mesh data and has no component behind it.
    EXPECT_EQ(data.linkInstanceID, 0);
    EXPECT_NEAR(data.startPos.x, 1.5f, 1e-3f);
    EXPECT_NEAR(data.endPos.x, 3.5f, 1e-3f);

    // A link without a component is switched on the mesh itself.
    agent->ActivateCurrentOffMeshLink(false);
    EXPECT_EQ(agent->GetCurrentOffMeshLinkData().activated, 0);
    agent->ActivateCurrentOffMeshLink(true);
    EXPECT_EQ(agent->GetCurrentOffMeshLinkData().activated, 1);

    // A link made by a component is switched through the component.
    Vorna::GameObject* holder = MakeObject(Vector3f(0, 0, 0), false);
    OffMeshLink* component = static_cast<OffMeshLink*>(AddComponent(*holder, OffMeshLink::GetClassIDStatic()));
    // The component takes over the link the agent is standing on, so the same query now reports
    // the component's ID.
    component->SetPolyRef(linkRef);
    component->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_EQ(agent->GetCurrentOffMeshLinkData().linkInstanceID, component->GetInstanceID());
    agent->ActivateCurrentOffMeshLink(false);
    EXPECT_FALSE(component->GetActivated());
    EXPECT_EQ(agent->GetCurrentOffMeshLinkData().activated, 0);

    // Completing ends the stay on the link, and the link data turns invalid with it.
    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_EQ(agent->GetCurrentOffMeshLinkData().valid, 0);
}

TEST_F(NavMeshAgentTest, AChangedWalkableMaskReplansAPathAndAnEqualOneDoesNot)
{
    LoadStrip();
    NavMeshAgent* agent = AgentOf(MakeObject(Vector3f(0.5f, 0.0f, 2.0f)));
    ASSERT_TRUE(agent->SetDestination(Vector3f(20.5f, 0.0f, 2.0f)));
    // The path has to exist first, because a stale path is what the masks are tested for.
    for (int i = 0; i < 3; i++)
        GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
    ASSERT_TRUE(agent->HasPath());
    ASSERT_FALSE(agent->IsPathStale());
    // The agent already has this mask, so setting it again changes nothing and the path stays
    // good.
    agent->SetWalkableMask(0xFFFFFFFFu);
    EXPECT_FALSE(agent->IsPathStale());
    // A different mask marks the path stale at once and is copied to the crowd entry without a
    // tick.
    agent->SetWalkableMask(0x7u);
    EXPECT_TRUE(agent->IsPathStale());
    EXPECT_EQ(CrowdAgentOf(agent)->params.includeFlags, 0x7u);
}
