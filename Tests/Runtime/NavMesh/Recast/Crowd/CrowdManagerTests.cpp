/*
 * Runs the crowd simulation on small generated meshes and checks agents, corridors, move requests,
 * links and memory failures. Most tests build a CrowdFixture, assert that it started, add agents,
 * request targets and then step Update with a fixed time. A request is only queued when it is
 * made; planning, steering and movement happen inside Update, so results are read after one or
 * more steps. CrossingRun plays a larger scene twice to compare the two traces bit by bit.
 */
#include "Runtime/NavMesh/Recast/Crowd/CrowdManager.h"

#include "Runtime/NavMesh/Recast/Crowd/NavContext.h"
#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Tests/Runtime/NavMesh/Recast/Crowd/CrowdTestMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <vector>

namespace
{
// Thirty updates make one second, so a run of 120 updates stands for four seconds of walking.
const float kDt = 1.0f / 30.0f;

// An open field of 8 x 8 unit cells.
TestTileDesc OpenField()
{
    TestTileDesc desc;
    desc.cellsX = 8;
    desc.cellsZ = 8;
    return desc;
}

// Five cells of 2 x 10 units along x; the middle one is missing and a link crosses the gap.
TestTileDesc LinkedHalves()
{
    TestTileDesc desc;
    desc.cellsX = 5;
    desc.cellsZ = 1;
    // One flag per cell along x. On a tile of 10 units the missing cell 2 covers x from 4 to 6.
    desc.holes = { false, false, true, false, false };
    TestOffMeshLink link;
    // The link starts at 3.5 in cell 1 and ends at 6.5 in cell 3, half a unit inside the edges of
    // the gap, so both ends lie on walkable ground.
    navVset(link.start, 3.5f, 0, 5);
    navVset(link.end, 6.5f, 0, 5);
    desc.offMesh.push_back(link);
    return desc;
}

// Holds one tile, the mesh made from it and a crowd running on that mesh. The tile description is
// kept because cell and link references are worked out from it later. Tests must check ok before
// using anything else.
struct CrowdFixture
{
    // The tile size has to fit the cell counts of the description: 8 cells on 8 units give unit
    // cells, 5 cells on 10 units give cells of 2. A budget of 1 instead of 100 stretches a path
    // search over several updates.
    CrowdFixture(const TestTileDesc& d, float tileSize, int capacity = 4, int budget = 100, float maxRadius = 2.0f)
        : desc(d)
        , mesh(TestParams(tileSize))
    {
        // A constructor cannot use the fatal gtest assertions, so the outcome is stored for the
        // test to assert. When the tile cannot be added, the crowd is not initialised at all.
        ok = NavStatusSucceed(mesh.Add(desc)) && crowd.Init(capacity, maxRadius, mesh.mesh, budget);
    }

    // Returns the agent's slot, or -1 when the crowd refuses it, for example because there is no
    // mesh near the point.
    int Add(float x, float z, const CrowdAgentParams& params = TestAgentParams())
    {
        const float pos[3] = { x, desc.height, z };
        return crowd.AddAgent(pos, params);
    }

    // Searches with the crowd's own extents and the agent's own filter, so the target is chosen
    // under the rules that agent walks by. The reference starts at 0, a value that
    // RequestMoveTarget refuses.
    PolyRef Nearest(int idx, const float* target, float* nearest)
    {
        PolyRef ref = 0;
        crowd.GetNavMeshQuery()->FindNearestPoly(target, crowd.GetQueryExtents(), crowd.GetAgentFilter(idx), &ref,
                                                 nearest);
        return ref;
    }

    // Only queues the request; the path appears during a later Update. The target is the nearest
    // point on the mesh, which can differ from the point passed in.
    bool MoveTo(int idx, float x, float z)
    {
        const float target[3] = { x, desc.height, z };
        float nearest[3];
        const PolyRef ref = Nearest(idx, target, nearest);
        return crowd.RequestMoveTarget(idx, ref, nearest);
    }

    // The index must name an existing slot, since the pointer is dereferenced without a check. The
    // reference points into the crowd's storage, so fetch it again after an AddAgent that may have
    // grown the arrays.
    const CrowdAgent& Agent(int idx) const { return *crowd.GetAgent(idx); }
    PolyRef Cell(int i, int k) const { return mesh.Cell(desc, i, k); }
    PolyRef Link() const { return TestOffMeshRef(mesh.mesh, desc, 0); }
    unsigned short LinkState() const
    {
        unsigned short flags = 0;
        mesh.mesh->GetOffMeshConnectionStateFlags(Link(), &flags);
        return flags;
    }

    // An agent walking from the left half that has stepped onto the link; -1 when it never does.
    int AgentOnLink(bool autoTraverse)
    {
        CrowdAgentParams params = TestAgentParams(0.5f);
        // Without this flag the agent still enters the link but then stays there until
        // CompleteOffMeshLink is called.
        if (!autoTraverse)
            params.updateFlags &= ~kCrowdAutoTraverseOffMeshLink;
        const int idx = Add(1, 5, params);
        // The order matters: an agent has to exist before it can get a target, and it needs the
        // target before stepping can bring it onto the link. The first failure ends the chain.
        if (idx < 0 || !MoveTo(idx, 9, 5) || !RunUntilState(idx, kCrowdAgentStateOffMesh, 120))
            return -1;
        return idx;
    }

    // After the link: walking again, the link free, and the far side reached.
    void ExpectLinkCompletedAndTargetReached(int idx)
    {
        // The numbers below rest on AgentOnLink, which sends the agent to (9, 5). Call this right
        // after the link has ended, because the first three checks look at the state before any
        // further step.
        EXPECT_EQ(Agent(idx).state, kCrowdAgentStateWalking);
        EXPECT_FALSE(crowd.GetAgentTraversal(idx)->active);
        EXPECT_FALSE(LinkState() & kOffMeshOccupied);
        TestRunCrowd(crowd, 120);
        EXPECT_NEAR(Agent(idx).pos[0], 9.0f, 0.01f);
        EXPECT_NEAR(Agent(idx).pos[2], 5.0f, 0.01f);
    }

    // Steps until the agent is in the state; false when it never gets there.
    bool RunUntilState(int idx, unsigned char state, int maxSteps)
    {
        for (int i = 0; i < maxSteps; ++i)
        {
            // The step comes before the check, so at least one update runs even if the agent is
            // already in the state. On success, no update has run beyond the one that brought the
            // state about.
            crowd.Update(kDt, nullptr, nullptr);
            if (Agent(idx).state == state)
                return true;
        }
        return false;
    }

    // Declaration order is relied on: the constructor builds the mesh before the crowd that points
    // at it, and destruction runs in reverse, so the crowd goes before its mesh.
    TestTileDesc desc;
    TestMesh mesh;
    CrowdManager crowd;
    bool ok;
};


// Records timer calls as a list of numbers, a start as its label and a stop as the negated label.
// A step with label 2 therefore shows up as 2, -2, which makes order and pairing comparable in one
// vector.
class RecordingContext : public dtContext
{
public:
    explicit RecordingContext(bool timers)
        : dtContext(true, timers)
    {
    }
    std::vector<int> events;

protected:
    void DoStartTimer(int label) override { events.push_back(label); }
    void DoStopTimer(int label) override { events.push_back(-label); }
};
}

TEST(CrowdManager, AddAgentSnapsToTheMeshAndStartsIdle)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.crowd.GetAgentCount(), 4);
    // The extents follow from the fixture's default maximum radius of 2: twice the radius is 4
    // horizontally, one and a half times is 3 vertically.
    EXPECT_FLOAT_EQ(f.crowd.GetQueryExtents()[0], 4.0f);
    EXPECT_FLOAT_EQ(f.crowd.GetQueryExtents()[1], 3.0f);

    // The point floats 0.7 above the field. It is within the vertical extent of 3, so the agent is
    // accepted and put down at height 0.
    const float pos[3] = { 2.5f, 0.7f, 3.5f };
    const int idx = f.crowd.AddAgent(pos, TestAgentParams());
    ASSERT_EQ(idx, 0);
    const CrowdAgent& ag = f.Agent(idx);
    EXPECT_TRUE(ag.active);
    EXPECT_EQ(ag.state, kCrowdAgentStateIdle);
    EXPECT_FLOAT_EQ(ag.pos[0], 2.5f);
    EXPECT_FLOAT_EQ(ag.pos[1], 0.0f);
    EXPECT_EQ(PathOf(ag.corridor), std::vector<PolyRef>({ f.Cell(2, 3) }));
    EXPECT_EQ(ag.corridor.GetMaxPath(), 256);
    EXPECT_FALSE(ag.pendingRequest);
    EXPECT_FALSE(f.crowd.GetAgentTraversal(idx)->active);

    // The field ends at 8 and the search reaches 4 units, so nothing is found near (50, 50) and no
    // slot is used.
    EXPECT_EQ(f.Add(50, 50), -1);
    EXPECT_EQ(f.crowd.GetAgent(-1), nullptr);
    // With four slots the last valid index is 3, so 4 is the first one out of range.
    EXPECT_EQ(f.crowd.GetAgent(4), nullptr);
}

TEST(CrowdManager, CapacityDoublesWhenEverySlotIsTaken)
{
    CrowdFixture f(OpenField(), 8.0f, 2);
    ASSERT_TRUE(f.ok);
    ASSERT_EQ(f.Add(0.5f, 0.5f), 0);
    ASSERT_EQ(f.Add(0.5f, 7.5f), 1);
    // The request is left pending on purpose, so that the growth below has to carry it over
    // together with the agents.
    ASSERT_TRUE(f.MoveTo(0, 6.5f, 0.5f));
    EXPECT_EQ(f.crowd.GetMoveRequestCount(), 1);

    // Both slots are taken, so this call doubles the capacity from 2 to 4. The fourth agent then
    // fits without growth, and the fifth doubles it again from 4 to 8.
    EXPECT_EQ(f.Add(7.5f, 7.5f), 2);
    EXPECT_EQ(f.crowd.GetAgentCount(), 4);
    // Growth must keep what an agent already had: its position, its corridor and its open request.
    EXPECT_FLOAT_EQ(f.Agent(1).pos[2], 7.5f);
    EXPECT_EQ(PathOf(f.Agent(1).corridor), std::vector<PolyRef>({ f.Cell(0, 7) }));
    EXPECT_TRUE(f.Agent(0).pendingRequest);
    EXPECT_EQ(f.crowd.GetMoveRequestCount(), 1);
    EXPECT_EQ(f.Add(7.5f, 0.5f), 3);
    EXPECT_EQ(f.crowd.GetAgentCount(), 4);
    EXPECT_EQ(f.Add(4.5f, 4.5f), 4);
    EXPECT_EQ(f.crowd.GetAgentCount(), 8);

    // The request made before the arrays moved still completes.
    TestRunCrowd(f.crowd, 120);
    EXPECT_NEAR(f.Agent(0).pos[0], 6.5f, 0.05f);
    EXPECT_NEAR(f.Agent(0).pos[2], 0.5f, 0.05f);
}

TEST(CrowdManager, MoveRequestIsPlannedAndWalkedToTheTarget)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(0.5f, 0.5f);
    ASSERT_TRUE(f.MoveTo(idx, 7.5f, 6.5f));
    // The reference stays usable for the whole test because no further agent is added and the
    // arrays do not move.
    const CrowdAgent& ag = f.Agent(idx);
    EXPECT_EQ(ag.state, kCrowdAgentStateWalking);
    EXPECT_TRUE(ag.pendingRequest);

    // One update plans, steers and accelerates; the agent moves by its old (zero) velocity.
    f.crowd.Update(kDt, nullptr, nullptr);
    EXPECT_FALSE(ag.pendingRequest);
    EXPECT_EQ(f.crowd.GetMoveRequestCount(), 0);
    EXPECT_EQ(ag.corridor.GetLastPoly(), f.Cell(7, 6));
    EXPECT_FLOAT_EQ(ag.corridor.GetTarget()[0], 7.5f);
    EXPECT_GT(ag.ncorners, 0);
    EXPECT_FLOAT_EQ(ag.desiredSpeed, 3.5f);
    // From rest, one update adds 8 / 30, about 0.27, to the speed, while the desired speed is
    // already 3.5. Full speed therefore takes around 14 updates.
    EXPECT_FLOAT_EQ(navVlen(ag.vel), 8.0f * kDt);
    EXPECT_EQ(ag.pos[0], 0.5f);
    EXPECT_EQ(ag.pos[2], 0.5f);
    // Despite its name, prevPos holds a velocity: the distance covered in the last update divided
    // by the time step, as the checks after the second update show. It is zero here because the
    // agent has not moved yet.
    EXPECT_EQ(navVlen(ag.prevPos), 0.0f);
    EXPECT_GT(f.crowd.GetVelocitySampleCount(), 0);

    const float before[3] = { ag.pos[0], ag.pos[1], ag.pos[2] };
    f.crowd.Update(kDt, nullptr, nullptr);
    EXPECT_GT(ag.pos[0], before[0]);
    EXPECT_NEAR(ag.prevPos[0], (ag.pos[0] - before[0]) / kDt, 1e-3f);
    EXPECT_NEAR(ag.prevPos[2], (ag.pos[2] - before[2]) / kDt, 1e-3f);
    EXPECT_FLOAT_EQ(f.crowd.GetSteeringTarget(&ag)[0], ag.cornerVerts[0]);

    // The way from (0.5, 0.5) to (7.5, 6.5) is about 9.2 units, under three seconds at 3.5 units a
    // second. 200 updates last almost seven, which leaves time to accelerate, brake and settle.
    for (int i = 0; i < 200; ++i)
    {
        f.crowd.Update(kDt, nullptr, nullptr);
        ASSERT_TRUE(TestIsOnMesh(f.crowd.GetNavMeshQuery(), ag.pos)) << i;
    }
    EXPECT_NEAR(ag.pos[0], 7.5f, 0.01f);
    EXPECT_NEAR(ag.pos[2], 6.5f, 0.01f);
    // Polygons already passed are dropped from the corridor, so only the one under the target
    // remains on arrival.
    EXPECT_EQ(ag.corridor.GetPathCount(), 1);
    EXPECT_EQ(navVlen(ag.vel), 0.0f);
    EXPECT_TRUE(ag.corridor.IsValid());
    EXPECT_FALSE(ag.corridor.IsPartial());
}

TEST(CrowdManager, BadRequestsAreRefused)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(0.5f, 0.5f);
    const float p[3] = { 1, 0, 1 };
    // Each call breaks one rule: no polygon, a negative slot, a slot with no agent in it, and a
    // slot beyond the capacity of 4. None of them may leave a request behind or change the agent's
    // state.
    EXPECT_FALSE(f.crowd.RequestMoveTarget(idx, 0, p));
    EXPECT_FALSE(f.crowd.RequestMoveTarget(-1, f.Cell(1, 1), p));
    EXPECT_FALSE(f.crowd.RequestMoveTarget(3, f.Cell(1, 1), p));
    EXPECT_FALSE(f.crowd.RequestMoveTarget(99, f.Cell(1, 1), p));
    EXPECT_FALSE(f.crowd.AdjustMoveTarget(idx, 0, p));
    EXPECT_FALSE(f.crowd.AdjustMoveTarget(3, f.Cell(1, 1), p));
    EXPECT_EQ(f.crowd.GetMoveRequestCount(), 0);
    EXPECT_EQ(f.Agent(idx).state, kCrowdAgentStateIdle);
}

TEST(CrowdManager, AdjustmentMovesTheTargetAndKeepsTheCorridor)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(0.5f, 0.5f);
    ASSERT_TRUE(f.MoveTo(idx, 6.5f, 6.5f));
    TestRunCrowd(f.crowd, 5);
    const CrowdAgent& ag = f.Agent(idx);
    const std::vector<PolyRef> before = PathOf(ag.corridor);

    // The new point is still inside cell (6, 6), which covers 6 to 7 on both axes, so the
    // corridor's last polygon stays right.
    const float adjusted[3] = { 6.2f, 0, 6.8f };
    ASSERT_TRUE(f.crowd.AdjustMoveTarget(idx, f.Cell(6, 6), adjusted));
    EXPECT_TRUE(ag.pendingRequest);
    f.crowd.Update(kDt, nullptr, nullptr);
    EXPECT_FALSE(ag.pendingRequest);
    EXPECT_EQ(f.crowd.GetMoveRequestCount(), 0);
    EXPECT_FLOAT_EQ(ag.corridor.GetTarget()[0], 6.2f);
    EXPECT_FLOAT_EQ(ag.corridor.GetTarget()[2], 6.8f);
    // No new search: what is left is the tail of the old path.
    const std::vector<PolyRef> after = PathOf(ag.corridor);
    // Needed before the next line, which steps back from the end of the old path by the length of
    // the new one and would leave the vector if the new one were longer.
    ASSERT_LE(after.size(), before.size());
    EXPECT_TRUE(std::equal(after.begin(), after.end(), before.end() - after.size()));
}

TEST(CrowdManager, AdjustmentDuringTheSearchIsFollowed)
{
    // One search iteration per update keeps the request in flight for a while.
    CrowdFixture f(OpenField(), 8.0f, 4, 1);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(0.5f, 0.5f);
    ASSERT_TRUE(f.MoveTo(idx, 7.5f, 0.5f));
    f.crowd.Update(kDt, nullptr, nullptr);
    ASSERT_TRUE(f.Agent(idx).pendingRequest);

    // The position lies in cell (7, 1), while the adjustment passes the old target cell (7, 0).
    // The finished corridor must still end under the point itself.
    const float adjusted[3] = { 7.5f, 0, 1.5f };
    ASSERT_TRUE(f.crowd.AdjustMoveTarget(idx, f.Cell(7, 0), adjusted));
    // The bound of 40 updates turns a search that never finishes into a failed assertion instead
    // of an endless loop.
    for (int i = 0; i < 40 && f.Agent(idx).pendingRequest; ++i)
        f.crowd.Update(kDt, nullptr, nullptr);
    const CrowdAgent& ag = f.Agent(idx);
    ASSERT_FALSE(ag.pendingRequest);
    EXPECT_EQ(ag.corridor.GetLastPoly(), f.Cell(7, 1));
    EXPECT_FLOAT_EQ(ag.corridor.GetTarget()[0], 7.5f);
    EXPECT_FLOAT_EQ(ag.corridor.GetTarget()[2], 1.5f);
    EXPECT_FALSE(ag.corridor.IsPartial());
}

TEST(CrowdManager, UnreachableTargetGivesAPartialPath)
{
    CrowdFixture f(LinkedHalves(), 10.0f);
    ASSERT_TRUE(f.ok);
    // The link is the only way across the gap, so it is closed before the request is made and the
    // search ends on the near side.
    ASSERT_TRUE(NavStatusSucceed(f.mesh.mesh->SetOffMeshConnectionActivated(f.Link(), false)));
    const int idx = f.Add(1, 5);
    ASSERT_TRUE(f.MoveTo(idx, 9, 5));
    f.crowd.Update(kDt, nullptr, nullptr);
    const CrowdAgent& ag = f.Agent(idx);
    EXPECT_TRUE(ag.corridor.IsPartial());
    // Cell 1 is the reachable cell closest to x = 9. It ends at x = 4, so the corridor's target
    // cannot lie beyond that.
    EXPECT_EQ(ag.corridor.GetLastPoly(), f.Cell(1, 0));
    EXPECT_LE(ag.corridor.GetTarget()[0], 4.0f);
}

TEST(CrowdManager, SetCorridorPath)
{
    CrowdFixture f(LinkedHalves(), 10.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(1, 5);
    const CrowdAgent& ag = f.Agent(idx);
    const float target[3] = { 3, 0, 5 };

    // The agent's polygon inside the path: the corridor starts there.
    const PolyRef containing[] = { f.Cell(1, 0), f.Cell(0, 0), f.Cell(1, 0) };
    f.crowd.SetCorridorPath(idx, target, containing, 3, false);
    EXPECT_EQ(ag.state, kCrowdAgentStateWalking);
    // The agent stands at x = 1 in cell 0, the second entry, so the first entry is cut off and two
    // polygons remain.
    EXPECT_EQ(PathOf(ag.corridor), std::vector<PolyRef>({ f.Cell(0, 0), f.Cell(1, 0) }));
    EXPECT_FLOAT_EQ(ag.corridor.GetTarget()[0], 3.0f);

    // A path on the other half cannot be reached: rejected.
    const PolyRef elsewhere[] = { f.Cell(3, 0), f.Cell(4, 0) };
    f.crowd.SetCorridorPath(idx, target, elsewhere, 2, true);
    // A rejected path leaves the agent idle on a corridor of just its own polygon, marked invalid,
    // and does not move it.
    EXPECT_EQ(ag.state, kCrowdAgentStateIdle);
    EXPECT_FALSE(ag.corridor.IsValid());
    EXPECT_EQ(PathOf(ag.corridor), std::vector<PolyRef>({ f.Cell(0, 0) }));
    EXPECT_FLOAT_EQ(ag.corridor.GetPos()[0], 1.0f);

    // A path that starts next door is walked to the agent and kept.
    const PolyRef nextDoor[] = { f.Cell(1, 0) };
    f.crowd.SetCorridorPath(idx, target, nextDoor, 1, true);
    EXPECT_EQ(ag.state, kCrowdAgentStateWalking);
    EXPECT_EQ(PathOf(ag.corridor), std::vector<PolyRef>({ f.Cell(0, 0), f.Cell(1, 0) }));
    // The last argument of SetCorridorPath comes back as the corridor's partial state; the first
    // call in this test passed false.
    EXPECT_TRUE(ag.corridor.IsPartial());
    EXPECT_FLOAT_EQ(ag.corridor.GetPos()[0], 1.0f);

    // An empty path ends in the same state as a rejected one.
    f.crowd.SetCorridorPath(idx, target, nullptr, 0, false);
    EXPECT_EQ(ag.state, kCrowdAgentStateIdle);
    EXPECT_FALSE(ag.corridor.IsValid());
    EXPECT_EQ(PathOf(ag.corridor), std::vector<PolyRef>({ f.Cell(0, 0) }));

    // An idle agent does not keep drifting with what it wanted before.
    f.crowd.SetCorridorPath(idx, target, containing, 3, false);
    TestRunCrowd(f.crowd, 5);
    EXPECT_GT(f.Agent(idx).desiredSpeed, 0.0f);
    f.crowd.SetCorridorPath(idx, target, elsewhere, 2, false);
    // One second is allowed for braking; after that, five more updates must not change the
    // position at all.
    TestRunCrowd(f.crowd, 30);
    const float x = ag.pos[0];
    TestRunCrowd(f.crowd, 5);
    EXPECT_EQ(ag.pos[0], x);
    EXPECT_EQ(navVlen(ag.dvel), 0.0f);
}

TEST(CrowdManager, ResetPathStopsTheAgentAndDropsItsRequest)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(0.5f, 0.5f);
    ASSERT_TRUE(f.MoveTo(idx, 7.5f, 7.5f));
    TestRunCrowd(f.crowd, 10);
    const CrowdAgent& ag = f.Agent(idx);
    ASSERT_GT(ag.corridor.GetPathCount(), 1);

    // Stopping takes effect at once, without an Update: corners and desired velocity are cleared,
    // and the corridor shrinks to the polygon underfoot with the agent's own position as its
    // target.
    f.crowd.ResetPath(idx);
    EXPECT_EQ(ag.state, kCrowdAgentStateIdle);
    EXPECT_EQ(ag.ncorners, 0);
    EXPECT_EQ(navVlen(ag.dvel), 0.0f);
    EXPECT_EQ(ag.corridor.GetPathCount(), 1);
    EXPECT_EQ(ag.corridor.GetTarget()[0], ag.pos[0]);

    // A request taken back before the update is dropped without a path.
    ASSERT_TRUE(f.MoveTo(idx, 7.5f, 7.5f));
    f.crowd.ResetPath(idx);
    f.crowd.Update(kDt, nullptr, nullptr);
    // The reset leaves it to the next Update to clear the queue, so the count is checked only
    // after that step.
    EXPECT_EQ(f.crowd.GetMoveRequestCount(), 0);
    EXPECT_FALSE(ag.pendingRequest);
    EXPECT_EQ(ag.corridor.GetPathCount(), 1);
    EXPECT_EQ(ag.state, kCrowdAgentStateIdle);
}

TEST(CrowdManager, TwoAgentsOnOnePointSeparateBySlotOrder)
{
    // Both walking directions are tried because the sides depend on where the agents are heading.
    // With a fixed push along z, one of the two rounds would fail.
    for (float targetX : { 7.5f, 0.5f })
    {
        CrowdFixture f(OpenField(), 8.0f);
        ASSERT_TRUE(f.ok);
        // Both agents stand on exactly the same point, so there is no direction between them to
        // separate along. The fresh fixture gives the first agent slot 0 and the second slot 1.
        const int a = f.Add(4, 4);
        const int b = f.Add(4, 4);
        ASSERT_TRUE(f.MoveTo(a, targetX, 4));
        ASSERT_TRUE(f.MoveTo(b, targetX, 4));
        f.crowd.Update(kDt, nullptr, nullptr);
        // Each steps aside from its own desired velocity: the lower slot to its right, the other to its left.
        const float za = f.Agent(a).pos[2];
        const float zb = f.Agent(b).pos[2];
        if (targetX > 4)
        {
            EXPECT_LT(za, 4.0f);
            EXPECT_GT(zb, 4.0f);
        }
        else
        {
            EXPECT_GT(za, 4.0f);
            EXPECT_LT(zb, 4.0f);
        }
        // The two are pushed apart by the same amount, so their z values still average 4, for
        // example 3.9 and 4.1.
        EXPECT_NEAR(za + zb, 8.0f, 1e-4f);
    }
}

TEST(CrowdManager, AgentAtADeactivatedLinkWaitsUntilItIsActivated)
{
    CrowdFixture f(LinkedHalves(), 10.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(1, 5, TestAgentParams(0.5f));
    ASSERT_TRUE(f.MoveTo(idx, 9, 5));
    // The path is planned while the link is open, so it leads through the link. Had the link been
    // closed first, the search would have returned a partial path ending before the gap.
    f.crowd.Update(kDt, nullptr, nullptr);
    const CrowdAgent& ag = f.Agent(idx);
    const std::vector<PolyRef> path = PathOf(ag.corridor);
    ASSERT_NE(std::find(path.begin(), path.end(), f.Link()), path.end());

    ASSERT_TRUE(NavStatusSucceed(f.mesh.mesh->SetOffMeshConnectionActivated(f.Link(), false)));
    ASSERT_TRUE(f.RunUntilState(idx, kCrowdAgentStateWaitForOffMesh, 120));
    // The wait must hold, not just begin: for two seconds the agent keeps the state and asks for
    // no speed.
    for (int i = 0; i < 60; ++i)
    {
        f.crowd.Update(kDt, nullptr, nullptr);
        ASSERT_EQ(ag.state, kCrowdAgentStateWaitForOffMesh) << i;
        EXPECT_EQ(ag.desiredSpeed, 0.0f);
    }
    // The near half ends at x = 4, so the agent has stopped before the gap.
    EXPECT_LT(ag.pos[0], 4.0f);
    EXPECT_LT(navVlen(ag.vel), 0.001f);

    ASSERT_TRUE(NavStatusSucceed(f.mesh.mesh->SetOffMeshConnectionActivated(f.Link(), true)));
    // A single update is enough to notice the open link and step onto it, without a new request.
    f.crowd.Update(kDt, nullptr, nullptr);
    EXPECT_EQ(ag.state, kCrowdAgentStateOffMesh);
    TestRunCrowd(f.crowd, 200);
    EXPECT_NEAR(ag.pos[0], 9.0f, 0.01f);
    EXPECT_EQ(ag.state, kCrowdAgentStateWalking);
}

TEST(CrowdManager, OffMeshLinkTraversalIsAnimated)
{
    CrowdFixture f(LinkedHalves(), 10.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.AgentOnLink(true);
    ASSERT_GE(idx, 0);

    const CrowdAgent& ag = f.Agent(idx);
    const OffMeshLinkTraversal* anim = f.crowd.GetAgentTraversal(idx);
    // Lookup by slot and lookup by agent must lead to the same traversal record.
    EXPECT_EQ(anim, f.crowd.GetAgentTraversal(&ag));
    EXPECT_TRUE(anim->active);
    EXPECT_EQ(anim->polyRef, f.Link());
    EXPECT_FLOAT_EQ(anim->startPos[0], 3.5f);
    EXPECT_FLOAT_EQ(anim->endPos[0], 6.5f);
    // The traversal length is the distance between the link's ends, 6.5 - 3.5 = 3.
    EXPECT_FLOAT_EQ(anim->tmax, 3.0f);
    // The agent is caught a little before the link's start, so the first part of the movement
    // leads from where it stood to the start point.
    EXPECT_LT(anim->initPos[0], 3.5f);
    EXPECT_TRUE(f.LinkState() & kOffMeshOccupied);
    // The corridor is already on the far side while the agent itself is still crossing, so walking
    // can resume from there when the link ends.
    EXPECT_FLOAT_EQ(ag.corridor.GetPos()[0], 6.5f);
    EXPECT_EQ(PathOf(ag.corridor), std::vector<PolyRef>({ f.Cell(3, 0), f.Cell(4, 0) }));

    float lastX = ag.pos[0];
    int steps = 0;
    // Each update advances the traversal by 2 x 3.5 / 30, about 0.233. Twelve updates reach 2.8
    // and the thirteenth passes 3.0. One of them ran inside AgentOnLink, so this loop counts
    // twelve; the limit of 100 only guards against a traversal that never ends.
    while (ag.state == kCrowdAgentStateOffMesh && steps < 100)
    {
        f.crowd.Update(kDt, nullptr, nullptr);
        steps++;
        EXPECT_GE(ag.pos[0], lastX);
        lastX = ag.pos[0];
        if (ag.state == kCrowdAgentStateOffMesh)
        {
            EXPECT_EQ(navVlen(ag.vel), 0.0f);
            // The update that starts the traversal already advances it.
            EXPECT_NEAR(anim->t, (steps + 1) * kDt * 2.0f * 3.5f, 1e-4f);
        }
    }
    // 3 units at twice the speed take 13 updates, the first of them the one that started it.
    EXPECT_EQ(steps, 12);
    EXPECT_FLOAT_EQ(ag.pos[0], 6.5f);
    f.ExpectLinkCompletedAndTargetReached(idx);
}

TEST(CrowdManager, WithoutAutomaticTraversalTheLinkWaitsForCompletion)
{
    CrowdFixture f(LinkedHalves(), 10.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.AgentOnLink(false);
    ASSERT_GE(idx, 0);
    const CrowdAgent& ag = f.Agent(idx);
    const float x = ag.pos[0];
    // For a second nothing may happen: the agent keeps its place and the link stays occupied,
    // because the caller is now in charge of the crossing.
    TestRunCrowd(f.crowd, 30);
    EXPECT_EQ(ag.state, kCrowdAgentStateOffMesh);
    EXPECT_EQ(ag.pos[0], x);
    EXPECT_TRUE(f.LinkState() & kOffMeshOccupied);

    f.crowd.CompleteOffMeshLink(idx);
    f.ExpectLinkCompletedAndTargetReached(idx);
}

TEST(CrowdManager, RemovingAnAgentOnALinkFreesTheLinkAndTheSlot)
{
    CrowdFixture f(LinkedHalves(), 10.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.AgentOnLink(false);
    ASSERT_GE(idx, 0);
    ASSERT_TRUE(f.LinkState() & kOffMeshOccupied);

    // Removal has to release the link as well as the slot; otherwise the link would stay marked as
    // occupied by an agent that is gone.
    f.crowd.RemoveAgent(idx);
    EXPECT_FALSE(f.Agent(idx).active);
    EXPECT_EQ(f.Agent(idx).corridor.GetMaxPath(), 0);
    EXPECT_FALSE(f.LinkState() & kOffMeshOccupied);

    // A pending request goes with its agent and does not reach the next one in the slot.
    const int other = f.Add(1, 5);
    ASSERT_EQ(other, idx);
    ASSERT_TRUE(f.MoveTo(other, 9, 5));
    f.crowd.RemoveAgent(other);
    EXPECT_EQ(f.crowd.GetMoveRequestCount(), 0);
    // The freed slot is reused. If the removed agent's request were still queued under this index,
    // the new agent would start walking in the next update.
    ASSERT_EQ(f.Add(8, 5), idx);
    f.crowd.Update(kDt, nullptr, nullptr);
    EXPECT_EQ(f.Agent(idx).state, kCrowdAgentStateIdle);
    EXPECT_EQ(f.Agent(idx).corridor.GetPathCount(), 1);
    f.crowd.RemoveAgent(idx);
    // The slot is already empty here; a repeated removal must be accepted.
    f.crowd.RemoveAgent(idx);
}

TEST(CrowdManager, StoppedAgentHoldsButIsStillAvoided)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int a = f.Add(3, 4);
    const int b = f.Add(5, 4.3f);
    ASSERT_TRUE(f.MoveTo(a, 7.5f, 4));
    ASSERT_TRUE(f.MoveTo(b, 0.5f, 4));
    // The agent keeps its target while stopped. Clearing the stop is enough to make it want to
    // move again, without another request.
    f.crowd.SetAgentStopped(a);
    TestRunCrowd(f.crowd, 3);
    EXPECT_EQ(f.Agent(a).desiredSpeed, 0.0f);
    EXPECT_EQ(navVlen(f.Agent(a).dvel), 0.0f);
    // A stopped agent remains a neighbour, so the one coming towards it can still steer around it.
    ASSERT_GE(f.Agent(b).nneis, 1);
    EXPECT_EQ(f.Agent(b).neis[0].idx, a);

    f.crowd.ClearAgentStopped(a);
    f.crowd.Update(kDt, nullptr, nullptr);
    EXPECT_GT(f.Agent(a).desiredSpeed, 0.0f);
}

TEST(CrowdManager, SetPositionVelocityAndMoveAgent)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(0.5f, 0.5f);
    const CrowdAgent& ag = f.Agent(idx);

    const float moved[3] = { 2.5f, 0, 0.5f };
    // MoveAgent takes the corridor along immediately, unlike SetAgentPosition below, which changes
    // only the position and leaves the corridor behind until Update.
    f.crowd.MoveAgent(idx, moved);
    EXPECT_FLOAT_EQ(ag.pos[0], 2.5f);
    EXPECT_EQ(ag.corridor.GetFirstPoly(), f.Cell(2, 0));

    // A set position is taken up by the corridor in the next update.
    const float teleported[3] = { 3.5f, 0, 1.5f };
    f.crowd.SetAgentPosition(idx, teleported);
    EXPECT_FLOAT_EQ(ag.pos[0], 3.5f);
    EXPECT_EQ(ag.corridor.GetFirstPoly(), f.Cell(2, 0));
    f.crowd.Update(kDt, nullptr, nullptr);
    EXPECT_EQ(ag.corridor.GetFirstPoly(), f.Cell(3, 1));

    const float vel[3] = { 1, 0, 0 };
    f.crowd.SetAgentVelocity(idx, vel);
    EXPECT_EQ(ag.vel[0], 1.0f);

    f.crowd.MarkPathStale(idx);
    // A state snapshot of 0 is what marks the path as stale.
    EXPECT_EQ(ag.corridor.GetStateSnapshot(), 0u);
}

TEST(CrowdManager, UpdateRunsItsStepsInOrder)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(0.5f, 0.5f);
    ASSERT_TRUE(f.MoveTo(idx, 7.5f, 7.5f));

    RecordingContext off(false);
    // A step of zero length returns before planning, so the request is still open afterwards.
    f.crowd.Update(0.0f, nullptr, &off);
    EXPECT_TRUE(f.Agent(idx).pendingRequest);
    f.crowd.Update(kDt, nullptr, &off);
    // With timers switched off in the base class, the overrides are not called, although the
    // update ran in full.
    EXPECT_TRUE(off.events.empty());
    EXPECT_EQ(off.GetAccumulatedTime(1), -1);

    RecordingContext on(true);
    f.crowd.Update(kDt, nullptr, &on);
    // Each start is followed directly by its own stop, so no timed step contains another. Labels 1
    // and 3 appear twice because those steps run twice in one update.
    EXPECT_EQ(on.events, std::vector<int>({ 2, -2, 1, -1, 3, -3, 1, -1, 4, -4, 3, -3 }));
    // The recording context notes the calls but measures nothing, so no accumulated time is
    // available even with timers on.
    EXPECT_EQ(on.GetAccumulatedTime(2), -1);
}

TEST(CrowdManager, DeltaTimeZeroChangesNothing)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int idx = f.Add(0.5f, 0.5f);
    ASSERT_TRUE(f.MoveTo(idx, 7.5f, 7.5f));
    // The agent has to be moving before the check, or a step that wrongly applied its velocity
    // would leave the position unchanged anyway. A negative step is covered too.
    TestRunCrowd(f.crowd, 10);
    const CrowdAgent& ag = f.Agent(idx);
    const float pos[3] = { ag.pos[0], ag.pos[1], ag.pos[2] };
    f.crowd.Update(0.0f, nullptr, nullptr);
    f.crowd.Update(-1.0f, nullptr, nullptr);
    EXPECT_EQ(std::memcmp(pos, ag.pos, sizeof(pos)), 0);
}

TEST(CrowdManager, DebugRecordReceivesItsAgent)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const int a = f.Add(1, 4);
    const int b = f.Add(6, 4.2f);
    ASSERT_TRUE(f.MoveTo(a, 7.5f, 4));
    ASSERT_TRUE(f.MoveTo(b, 0.5f, 4));
    ObstacleAvoidanceDebugData vod;
    ASSERT_TRUE(vod.Init(512));
    CrowdAgentDebugInfo debug;
    std::memset(&debug, 0, sizeof(debug));
    // The index picks the agent to record. With two agents in the crowd, the end point below shows
    // whose data arrived: x = 0.5 is the target of this agent, 7.5 that of the other.
    debug.idx = b;
    debug.vod = &vod;
    f.crowd.Update(kDt, &debug, nullptr);
    EXPECT_GT(vod.GetSampleCount(), 0);
    EXPECT_FLOAT_EQ(debug.optStart[0], f.Agent(b).corridor.GetPos()[0]);
    EXPECT_FLOAT_EQ(debug.optEnd[0], 0.5f);
}

TEST(CrowdManager, TopologyOptimisationTakesOneAgentPerUpdate)
{
    TestTileDesc strip;
    // Twelve cells of 1 x 12 units in a row give long corridors, and the lanes at z = 3 and z = 9
    // keep the two agents well apart.
    strip.cellsX = 12;
    strip.cellsZ = 1;
    CrowdFixture f(strip, 12.0f);
    ASSERT_TRUE(f.ok);
    CrowdAgentParams params = TestAgentParams(0.4f, 0.1f);
    // The other update flags are dropped so that only topology optimisation is at work.
    params.updateFlags = kCrowdOptimizeTopology;
    const int a = f.Add(0.5f, 3, params);
    const int b = f.Add(0.5f, 9, params);
    ASSERT_TRUE(f.MoveTo(a, 11.5f, 3));
    ASSERT_TRUE(f.MoveTo(b, 11.5f, 9));

    // A quarter has an exact binary form, so the timers add up without rounding and can be
    // compared with EXPECT_EQ.
    const float dt = 0.25f;
    f.crowd.Update(dt, nullptr, nullptr);
    ASSERT_GT(f.Agent(a).corridor.GetPathCount(), 2);
    EXPECT_EQ(f.Agent(a).topologyOptTime, 0.25f);
    EXPECT_EQ(f.Agent(b).topologyOptTime, 0.25f);
    // Both reach 0.5 s: the first of equal timers goes.
    f.crowd.Update(dt, nullptr, nullptr);
    EXPECT_EQ(f.Agent(a).topologyOptTime, 0.0f);
    EXPECT_EQ(f.Agent(b).topologyOptTime, 0.5f);
    // The second agent was passed over and has waited longest, 0.75 s against 0.25 s, so it is
    // served now. One agent per update spreads the cost without leaving anyone out.
    f.crowd.Update(dt, nullptr, nullptr);
    EXPECT_EQ(f.Agent(a).topologyOptTime, 0.25f);
    EXPECT_EQ(f.Agent(b).topologyOptTime, 0.0f);
}

TEST(CrowdManager, AgentsOnAnotherLayerAreNoNeighbours)
{
    TestTileDesc ground;
    // The two tiles share the same place and differ in layer and height. Without portals, there is
    // no way from one to the other.
    ground.portalDirs = 0;
    TestTileDesc upper = ground;
    upper.layer = 1;
    upper.height = 5;
    TestMesh mesh;
    ASSERT_TRUE(NavStatusSucceed(mesh.Add(ground)));
    ASSERT_TRUE(NavStatusSucceed(mesh.Add(upper)));
    CrowdManager crowd;
    // A radius of 2 gives a vertical search of 3 units, less than the 5 between the floors, so
    // each agent can only land on its own floor.
    ASSERT_TRUE(crowd.Init(4, 2.0f, mesh.mesh, 100));
    const float p0[3] = { 2, 0, 2 };
    const float p1[3] = { 2, 5, 2 };
    const float p2[3] = { 2.6f, 0, 2 };
    ASSERT_EQ(crowd.AddAgent(p0, TestAgentParams()), 0);
    ASSERT_EQ(crowd.AddAgent(p1, TestAgentParams()), 1);
    ASSERT_EQ(crowd.AddAgent(p2, TestAgentParams()), 2);
    EXPECT_FLOAT_EQ(crowd.GetAgent(1)->pos[1], 5.0f);
    crowd.Update(kDt, nullptr, nullptr);
    const CrowdAgent* ag = crowd.GetAgent(0);
    ASSERT_EQ(ag->nneis, 1);
    EXPECT_EQ(ag->neis[0].idx, 2);
    // Neighbour distances are stored squared: the agents are 0.6 apart, and 0.6 x 0.6 = 0.36.
    EXPECT_FLOAT_EQ(ag->neis[0].dist, 0.36f);
    // The upper agent stands exactly above the first one, so only the height difference keeps them
    // from being neighbours.
    EXPECT_EQ(crowd.GetAgent(1)->nneis, 0);
}

TEST(CrowdManager, ParameterSetsAndFilters)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    for (int i = 0; i < kCrowdMaxObstacleAvoidanceParams; ++i)
    {
        const ObstacleAvoidanceParams* p = f.crowd.GetObstacleAvoidanceParams(i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->adaptiveDivs, 7);
        EXPECT_FLOAT_EQ(p->velBias, 0.7f);
    }
    EXPECT_EQ(f.crowd.GetObstacleAvoidanceParams(8), nullptr);
    EXPECT_EQ(f.crowd.GetObstacleAvoidanceParams(-1), nullptr);
    // A copy is edited, so set 0 itself stays as it was.
    ObstacleAvoidanceParams custom = *f.crowd.GetObstacleAvoidanceParams(0);
    custom.adaptiveDivs = 5;
    custom.adaptiveRings = 2;
    custom.adaptiveDepth = 1;
    f.crowd.SetObstacleAvoidanceParams(3, custom);
    // Index 8 is one past the last set and is ignored; set 7, checked below, keeps its default.
    f.crowd.SetObstacleAvoidanceParams(8, custom);
    EXPECT_EQ(f.crowd.GetObstacleAvoidanceParams(3)->adaptiveDivs, 5);
    EXPECT_EQ(f.crowd.GetObstacleAvoidanceParams(7)->adaptiveDivs, 7);

    // Quality 3 samples its smaller pattern once.
    CrowdAgentParams params = TestAgentParams();
    params.obstacleAvoidanceType = 3;
    const int idx = f.Add(1, 1, params);
    ASSERT_TRUE(f.MoveTo(idx, 7, 7));
    f.crowd.Update(kDt, nullptr, nullptr);
    // The pattern has one centre sample plus 5 divisions on each of 2 rings, and a depth of 1
    // evaluates it once: 1 + 5 x 2 = 11.
    EXPECT_EQ(f.crowd.GetVelocitySampleCount(), 11);

    params.includeFlags = 5;
    f.crowd.UpdateAgentParameters(idx, params);
    QueryFilter* filter = f.crowd.GetAgentFilter(idx);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetIncludeFlags(), 5u);
    EXPECT_EQ(f.crowd.GetAgentFilter(f.crowd.GetAgent(idx)), filter);
    // The returned filter is the one the agent uses, not a copy, so a cost written through the
    // pointer is found again by the next lookup.
    filter->SetAreaCost(3, 4.0f);
    EXPECT_EQ(f.crowd.GetAgentFilter(idx)->GetAreaCost(3), 4.0f);
    EXPECT_EQ(f.crowd.GetAgentFilter(99), nullptr);
}

TEST(CrowdManager, InitFailuresAndPurge)
{
    TestMesh mesh;
    TestTileDesc desc;
    ASSERT_TRUE(NavStatusSucceed(mesh.Add(desc)));
    CrowdManager crowd;
    EXPECT_FALSE(crowd.Init(4, 2.0f, nullptr, 100));
    EXPECT_FALSE(crowd.Init(0, 2.0f, mesh.mesh, 100));
    // A query that is null shows that the crowd is not running. The same check is used below after
    // a failed allocation and after Purge.
    EXPECT_EQ(crowd.GetNavMeshQuery(), nullptr);
    EXPECT_FALSE(crowd.Init(4, 0.0f, mesh.mesh, 100));
    bool ok;
    {
        // The failure is limited to this block. The result is carried out in a variable and
        // checked once allocation works again.
        TestAllocFailure noMemory(0);
        ok = crowd.Init(4, 2.0f, mesh.mesh, 100);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(crowd.GetNavMeshQuery(), nullptr);
    const float pos[3] = { 1, 0, 1 };
    EXPECT_EQ(crowd.AddAgent(pos, TestAgentParams()), -1);
    // Updating a crowd that never started must simply do nothing.
    crowd.Update(kDt, nullptr, nullptr);

    // The same object is initialised again, so the failed attempts must not have left anything
    // that stands in the way.
    ASSERT_TRUE(crowd.Init(4, 2.0f, mesh.mesh, 100));
    EXPECT_EQ(crowd.AddAgent(pos, TestAgentParams()), 0);
    crowd.Purge();
    EXPECT_EQ(crowd.GetAgentCount(), 0);
    EXPECT_EQ(crowd.GetNavMeshQuery(), nullptr);
    EXPECT_EQ(crowd.AddAgent(pos, TestAgentParams()), -1);
    crowd.Update(kDt, nullptr, nullptr);

    CrowdManager* created = CreateCrowdManager();
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->Init(2, 2.0f, mesh.mesh, 100));
    // A crowd from CreateCrowdManager is given back through DestroyCrowdManager, which must also
    // cope with one that is still initialised.
    DestroyCrowdManager(created);
}

TEST(CrowdManager, EveryFailedAllocationLeavesAWorkingCrowdOrNone)
{
    CrowdFixture f(OpenField(), 8.0f);
    ASSERT_TRUE(f.ok);
    const float pos[3] = { 1, 0, 1 };
    // Initialisation: a crowd that did not start takes no agents.
    for (int allowed = 0;; ++allowed)
    {
        CrowdManager crowd;
        bool ok;
        {
            // The limit rises by one each round, so the failure moves on to a later allocation
            // every time, until a round has enough and the loop ends.
            TestAllocFailure limit(allowed);
            ok = crowd.Init(1, 2.0f, f.mesh.mesh, 100);
        }
        if (!ok)
        {
            EXPECT_EQ(crowd.GetNavMeshQuery(), nullptr);
            EXPECT_EQ(crowd.AddAgent(pos, TestAgentParams()), -1);
            crowd.Update(kDt, nullptr, nullptr);
            continue;
        }
        // Makes sure the loop really met a number of failures; an initialisation that succeeded at
        // once would have tested nothing.
        EXPECT_GT(allowed, 10);
        break;
    }
    // Growth: a failed one keeps the agents there are.
    for (int allowed = 0;; ++allowed)
    {
        CrowdManager crowd;
        // With a capacity of 1, the second agent always forces the arrays to grow while the limit
        // is in force.
        ASSERT_TRUE(crowd.Init(1, 2.0f, f.mesh.mesh, 100));
        ASSERT_EQ(crowd.AddAgent(pos, TestAgentParams()), 0);
        int idx;
        {
            TestAllocFailure limit(allowed);
            idx = crowd.AddAgent(pos, TestAgentParams());
        }
        // Whatever failed, the first agent must still be there and the crowd must still be able to
        // update.
        EXPECT_TRUE(crowd.GetAgent(0)->active);
        crowd.Update(kDt, nullptr, nullptr);
        if (idx < 0)
        {
            // Without room for its corridor the agent is refused after the arrays grew.
            EXPECT_EQ(crowd.AddAgent(pos, TestAgentParams()), 1);
            continue;
        }
        EXPECT_EQ(idx, 1);
        EXPECT_EQ(crowd.GetAgentCount(), 2);
        break;
    }
}

namespace
{
// 2 x 2 tiles of 10 units in cells of 2, with four pillars round the centre.
struct CrossingRun
{
    CrossingRun()
        : mesh(TestParams(10.0f))
    {
        // Each row gives the tile's x and y and the missing cell's index, counted along x first.
        // In tile (0, 0), 18 = 3 + 3 x 5 is cell (3, 3), which covers 6 to 8 on both axes. The
        // four pillars lie symmetrically round (10, 10).
        const int holes[4][3] = { { 0, 0, 18 }, { 1, 0, 16 }, { 0, 1, 8 }, { 1, 1, 6 } };
        for (const auto& h : holes)
        {
            TestTileDesc desc;
            desc.x = h[0];
            desc.y = h[1];
            desc.cellsX = 5;
            desc.cellsZ = 5;
            desc.holes.assign(25, false);
            desc.holes[size_t(h[2])] = true;
            ok = NavStatusSucceed(mesh.Add(desc));
            // Leaving early keeps ok false, so the test stops at its first assertion instead of
            // running on half a mesh.
            if (!ok)
                return;
        }
        // Starting with 4 slots for twenty agents makes the run grow the crowd three times: 8, 16,
        // 32.
        ok = crowd.Init(4, 5.0f, mesh.mesh, 100);
    }

    // Ten agents cross from each side to the other; returns every position of every step.
    std::vector<float> Run(int steps, std::vector<float>& targets, bool& stayedOnMesh)
    {
        std::vector<int> ids;
        for (int i = 0; i < 10; ++i)
        {
            // The rows on each side are 1.8 apart and the two sides are shifted by 0.9, so agents
            // meet between each other's lanes. The last rows, 17.7 and 18.6, still lie on the
            // 20-unit mesh.
            const float z0 = 1.5f + 1.8f * i;
            const float z1 = 2.4f + 1.8f * i;
            const float from[2][2] = { { 1.5f, z0 }, { 18.5f, z1 } };
            for (int side = 0; side < 2; ++side)
            {
                const float pos[3] = { from[side][0], 0, from[side][1] };
                const int idx = crowd.AddAgent(pos, TestAgentParams());
                // The empty trace makes the caller's size check fail, so a refused agent cannot
                // pass unnoticed.
                if (idx < 0)
                    return {};
                // Mirrors x across the 20 units: 1.5 goes to 18.5 and back, while z stays the
                // same.
                const float target[3] = { 20.0f - from[side][0], 0, from[side][1] };
                PolyRef ref = 0;
                float nearest[3];
                crowd.GetNavMeshQuery()->FindNearestPoly(target, crowd.GetQueryExtents(), crowd.GetAgentFilter(idx),
                                                         &ref, nearest);
                crowd.RequestMoveTarget(idx, ref, nearest);
                ids.push_back(idx);
                // The point on the mesh is kept rather than the wished one, because that is where
                // the agent will arrive. Two numbers per agent are stored, x and then z.
                targets.push_back(nearest[0]);
                targets.push_back(nearest[2]);
            }
        }
        std::vector<float> trace;
        stayedOnMesh = true;
        for (int s = 0; s < steps; ++s)
        {
            crowd.Update(kDt, nullptr, nullptr);
            for (int idx : ids)
            {
                const CrowdAgent* ag = crowd.GetAgent(idx);
                // Three floats per agent in the order of ids, so agent i in step s starts at (s x
                // 20 + i) x 3. The distance check in the test relies on this layout.
                trace.insert(trace.end(), ag->pos, ag->pos + 3);
                // Once false, the flag stays false, so a single step off the mesh is remembered to
                // the end.
                stayedOnMesh = stayedOnMesh && TestIsOnMesh(crowd.GetNavMeshQuery(), ag->pos);
            }
        }
        return trace;
    }

    // The mesh is declared first so that it outlives the crowd built on it.
    TestMesh mesh;
    CrowdManager crowd;
    bool ok;
};
}

TEST(CrowdManager, TwentyAgentsCrossDeterministicallyAndArrive)
{
    // Ten seconds; the 17 units across take about five at 3.5 units a second, which leaves room
    // for detours and settling.
    const int steps = 300;
    std::vector<float> traces[2];
    std::vector<float> targets;
    for (int run = 0; run < 2; ++run)
    {
        // Each run builds its own mesh and crowd, so the second cannot inherit anything from the
        // first.
        CrossingRun crossing;
        ASSERT_TRUE(crossing.ok);
        std::vector<float> runTargets;
        bool onMesh = false;
        traces[run] = crossing.Run(steps, runTargets, onMesh);
        // 300 steps x 20 agents x 3 floats = 18000. Equal sizes are also a precondition of the
        // memcmp below, which reads the length of the first trace from both.
        ASSERT_EQ(traces[run].size(), size_t(steps) * 20 * 3);
        EXPECT_TRUE(onMesh);
        EXPECT_EQ(crossing.crowd.GetAgentCount(), 32);
        targets = runTargets;
    }
    // Compared bit for bit, without a tolerance: a tiny rounding difference in one step would grow
    // over the following ones.
    ASSERT_EQ(std::memcmp(traces[0].data(), traces[1].data(), traces[0].size() * sizeof(float)), 0);

    // Avoidance and collision resolution keep the agents (radius 0.4) from running into each other.
    float minDist = FLT_MAX;
    for (int st = 0; st < steps; ++st)
    {
        for (int i = 0; i < 20; ++i)
        {
            for (int j = i + 1; j < 20; ++j)
                minDist = navMin(minDist, navVdist2D(&traces[0][(size_t(st) * 20 + size_t(i)) * 3],
                                                     &traces[0][(size_t(st) * 20 + size_t(j)) * 3]));
        }
    }
    // Two radii of 0.4 would touch at 0.8, so a passing overlap of just under 0.1 is tolerated in
    // the crowd.
    EXPECT_GT(minDist, 0.7f);

    // Points at the last step, 299 x 60 = 17940 floats into the trace; the order of agents matches
    // the order of targets.
    const float* last = &traces[0][size_t(steps - 1) * 20 * 3];
    for (int i = 0; i < 20; ++i)
    {
        const float* p = &last[i * 3];
        EXPECT_NEAR(p[0], targets[size_t(i) * 2], 0.05f) << "agent " << i;
        EXPECT_NEAR(p[2], targets[size_t(i) * 2 + 1], 0.05f) << "agent " << i;
    }
}
