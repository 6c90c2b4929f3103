/*
 * Checks the choice of a velocity among circles and wall segments, and the limits on pattern
 * settings, obstacle lists and debug records. A Sampler pairs a query with default parameters; a
 * test adjusts these, adds obstacles and calls Sample, which writes the chosen velocity to nvel
 * and returns the number of candidates scored. Obstacles stay in the query between samples, so one
 * Sampler can be asked several questions about the same wall.
 */
#include "Runtime/NavMesh/Recast/Crowd/ObstacleAvoidance.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Tests/Runtime/NavMesh/Recast/Crowd/CrowdTestMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct Sampler
{
    Sampler()
    {
        // ASSERT macros return from the enclosing function and cannot be used in a constructor, so
        // a failed Init is reported with EXPECT.
        EXPECT_TRUE(query.Init(8, 8));
        ResetObstacleAvoidanceParams(params);
    }

    int Sample(const float* pos, const float* vel, const float* dvel, float* nvel, float vmax = 3.0f,
               ObstacleAvoidanceDebugData* debug = nullptr)
    {
        return query.SampleVelocityAdaptive(pos, 0.3f, vmax, vel, dvel, nvel, &params, debug);
    }

    ObstacleAvoidanceQuery query;
    ObstacleAvoidanceParams params;
};
}

TEST(ObstacleAvoidance, DefaultParams)
{
    ObstacleAvoidanceParams p;
    ResetObstacleAvoidanceParams(p);
    EXPECT_FLOAT_EQ(p.velBias, 0.7f);
    EXPECT_FLOAT_EQ(p.weightDesVel, 1.0f);
    EXPECT_FLOAT_EQ(p.weightCurVel, 0.0f);
    EXPECT_FLOAT_EQ(p.weightSide, 0.8f);
    EXPECT_FLOAT_EQ(p.weightToi, 1.0f);
    EXPECT_FLOAT_EQ(p.weightGoal, 0.0f);
    EXPECT_FLOAT_EQ(p.horizTime, 2.0f);
    EXPECT_EQ(p.gridSize, 0);
    EXPECT_EQ(p.adaptiveDivs, 7);
    EXPECT_EQ(p.adaptiveRings, 3);
    EXPECT_EQ(p.adaptiveDepth, 3);
}

TEST(ObstacleAvoidance, WithoutObstaclesTheResultApproachesTheDesiredVelocity)
{
    Sampler s;
    const float pos[3] = { 0, 0, 0 };
    const float vel[3] = { 0, 0, 0 };
    const float dvel[3] = { 2, 0, 1 };
    float coarse[3], fine[3];
    s.params.adaptiveDepth = 1;
    s.Sample(pos, vel, dvel, coarse);
    s.params.adaptiveDepth = 3;
    s.Sample(pos, vel, dvel, fine);
    EXPECT_EQ(fine[1], 0.0f);
    EXPECT_LT(navVdist(fine, dvel), navVdist(coarse, dvel));
    EXPECT_LT(navVdist(fine, dvel), 0.12f);
    // The first pass already beats the biased centre.
    float centre[3];
    // The pattern is centred on velBias times the desired velocity, here (1.4, 0, 0.7), which is
    // about 0.67 away from it. One pass must already find something closer.
    navVscale(centre, dvel, 0.7f);
    EXPECT_LT(navVdist(coarse, dvel), navVdist(centre, dvel));
}

TEST(ObstacleAvoidance, PatternParametersClamp)
{
    struct Case
    {
        unsigned char divs, rings, depth;
        int samples;
    };
    // Each pass scores divisions * rings + 1 candidates, the extra one being the centre: 7 * 4 + 1
    // = 29, and (7 * 3 + 1) * 3 = 66 for three passes. No candidate is lost to the speed limit
    // here, because the desired velocity is zero and the pattern stays well below 3.
    const Case cases[] = {
        { 0, 1, 1, 2 },    // divisions 0 act as 1
        { 7, 9, 1, 29 },   // rings 9 act as 4
        { 40, 1, 1, 33 },  // divisions at most 32
        { 7, 3, 3, 66 },   // the defaults, three passes
        { 5, 2, 0, 0 },    // no pass: the biased centre
    };
    const float pos[3] = { 0, 0, 0 };
    const float vel[3] = { 0, 0, 0 };
    const float dvel[3] = { 0, 0, 0 };
    for (const Case& cs : cases)
    {
        Sampler s;
        s.params.adaptiveDivs = cs.divs;
        s.params.adaptiveRings = cs.rings;
        s.params.adaptiveDepth = cs.depth;
        // The start value of 9 shows that the result is written even when no pass runs.
        float nvel[3] = { 9, 9, 9 };
        EXPECT_EQ(s.Sample(pos, vel, dvel, nvel), cs.samples) << int(cs.divs) << " " << int(cs.rings);
        EXPECT_EQ(navVlen(nvel), 0.0f);
    }

    // Rings 9 and 4 give the same answer.
    const float dv[3] = { 1, 0, 2 };
    float a[3], b[3];
    Sampler s4, s9;
    s4.params.adaptiveRings = 4;
    s9.params.adaptiveRings = 9;
    EXPECT_EQ(s4.Sample(pos, vel, dv, a), s9.Sample(pos, vel, dv, b));
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[2], b[2]);
}

TEST(ObstacleAvoidance, CandidatesBeyondTheMaximumSpeedAreSkipped)
{
    Sampler s;
    s.params.adaptiveDepth = 1;
    const float pos[3] = { 0, 0, 0 };
    const float vel[3] = { 0, 0, 0 };
    const float dvel[3] = { 3, 0, 0 };
    float nvel[3];
    // Centre 2.1 and a ring of 0.6 against a maximum of 2: the centre and part of each ring are out.
    const int n = s.Sample(pos, vel, dvel, nvel, 2.0f);
    EXPECT_GT(n, 0);
    // One full pass of the default pattern would score 7 * 3 + 1 = 22 candidates, so a smaller
    // count proves that some were skipped.
    EXPECT_LT(n, 22);
    EXPECT_LE(navVlen(nvel), 2.001f);
}

TEST(ObstacleAvoidance, TouchedWallOnlyPenalisesVelocitiesTowardIt)
{
    // The agent stands 0.005 below a wall along x; the wall's normal points at +z.
    const float pos[3] = { 0, 0, -0.005f };
    const float vel[3] = { 0, 0, 0 };
    const float p[3] = { -5, 0, 0 };
    const float q[3] = { 5, 0, 0 };

    const float away[3] = { 0, 0, -1 };
    float free[3], withWall[3];
    Sampler open, walled;
    open.Sample(pos, vel, away, free);
    walled.query.AddSegment(p, q, 1);
    walled.Sample(pos, vel, away, withWall);
    // Exact equality is intended: a touched wall must add no penalty at all to a velocity that
    // leaves it, so both searches take the same steps.
    EXPECT_EQ(free[0], withWall[0]);
    EXPECT_EQ(free[2], withWall[2]);

    // Along the wall it slides, leaning slightly away.
    const float along[3] = { 1, 0, 0 };
    float slide[3];
    walled.Sample(pos, vel, along, slide);
    EXPECT_GT(slide[0], 0.5f);
    EXPECT_LT(slide[2], 0.0f);
    // AddSegment is not told where the agent is, so touch is only known after a Sample call.
    EXPECT_EQ(walled.query.GetObstacleSegment(0)->touch, 1);
}

TEST(ObstacleAvoidance, AgentsHeadingAtEachOtherPickOppositeSides)
{
    const float pa[3] = { 0, 0, 0 };
    const float pb[3] = { 4, 0, 0 };
    const float va[3] = { 1, 0, 0 };
    const float vb[3] = { -1, 0, 0 };
    float na[3], nb[3];

    Sampler a;
    // Each agent sees the other as a circle whose current and desired velocities are the same.
    a.query.AddCircle(pb, 0.3f, vb, vb);
    a.Sample(pa, va, va, na);
    Sampler b;
    b.query.AddCircle(pa, 0.3f, va, va);
    b.Sample(pb, vb, vb, nb);

    // Agent a turns to -z and b to +z, so they pass each other; turning to the same z side would
    // keep them on a collision course.
    EXPECT_LT(na[2], 0.0f);
    EXPECT_GT(nb[2], 0.0f);
    EXPECT_GT(na[0], 0.0f);
    EXPECT_LT(nb[0], 0.0f);
    // The side vectors np are mirrored because each agent sees the other from the opposite
    // direction. They are worked out during Sample, which knows the agent's position.
    EXPECT_EQ(a.query.GetObstacleCircle(0)->np[2], 1.0f);
    EXPECT_EQ(b.query.GetObstacleCircle(0)->np[2], -1.0f);
}

TEST(ObstacleAvoidance, CoincidentCircleStillGetsADirection)
{
    Sampler s;
    const float pos[3] = { 1, 0, 1 };
    const float vel[3] = { 0, 0, 0 };
    const float dvel[3] = { 1, 0, 0 };
    s.query.AddCircle(pos, 0.3f, vel, vel);
    float nvel[3];
    s.Sample(pos, vel, dvel, nvel);
    const ObstacleCircle* cir = s.query.GetObstacleCircle(0);
    // With both centres at one point the direction between them has zero length, and normalising
    // it would divide by zero. A fixed +x direction is expected in its place, which keeps the
    // result finite.
    EXPECT_FLOAT_EQ(cir->dp[0], 1.0f);
    EXPECT_TRUE(std::isfinite(nvel[0]) && std::isfinite(nvel[2]));
}

TEST(ObstacleAvoidance, FullQueryIgnoresMore)
{
    ObstacleAvoidanceQuery query;
    ASSERT_TRUE(query.Init(1, 1));
    const float p[3] = { 0, 0, 0 };
    for (int i = 0; i < 3; ++i)
    {
        // Zero-length segments and coincident circles will do here, since the obstacles are only
        // counted and never sampled.
        query.AddCircle(p, 1, p, p);
        query.AddSegment(p, p, 1);
    }
    EXPECT_EQ(query.GetObstacleCircleCount(), 1);
    EXPECT_EQ(query.GetObstacleSegmentCount(), 1);
    query.Reset();
    EXPECT_EQ(query.GetObstacleCircleCount(), 0);
    EXPECT_EQ(query.GetObstacleSegmentCount(), 0);

    bool ok;
    {
        // The inner scope limits the failing allocator to this one Init call.
        TestAllocFailure noMemory(0);
        ok = query.Init(8, 8);
    }
    EXPECT_FALSE(ok);
}

TEST(ObstacleAvoidance, DebugDataRecordsAndRescalesSamples)
{
    Sampler s;
    ObstacleAvoidanceDebugData debug;
    ASSERT_TRUE(debug.Init(256));
    const float pos[3] = { 0, 0, 0 };
    const float other[3] = { 2, 0, 0 };
    const float vel[3] = { 0, 0, 0 };
    const float dvel[3] = { 1.5f, 0, 0 };
    s.query.AddCircle(other, 0.3f, vel, vel);
    float nvel[3];
    const int n = s.Sample(pos, vel, dvel, nvel, 3.0f, &debug);
    // The default pattern gives at most 66 samples, so a record of 256 holds them all and the
    // counts must agree.
    ASSERT_EQ(debug.GetSampleCount(), n);
    debug.NormalizeSamples();
    // Both start at the opposite end of the 0 to 1 scale, so only real samples can bring them to
    // the expected values.
    float minPen = 1, maxPen = 0;
    for (int i = 0; i < n; ++i)
    {
        minPen = navMin(minPen, debug.GetSamplePenalty(i));
        maxPen = navMax(maxPen, debug.GetSamplePenalty(i));
        EXPECT_GE(debug.GetSampleTimeOfImpactPenalty(i), 0.0f);
        EXPECT_LE(debug.GetSampleTimeOfImpactPenalty(i), 1.0f);
    }
    EXPECT_EQ(minPen, 0.0f);
    EXPECT_FLOAT_EQ(maxPen, 1.0f);

    // A record that is too small keeps what fits.
    ObstacleAvoidanceDebugData small;
    ASSERT_TRUE(small.Init(5));
    s.Sample(pos, vel, dvel, nvel, 3.0f, &small);
    // A full record does not stop the search; it only drops the samples after the fifth.
    EXPECT_EQ(small.GetSampleCount(), 5);
}
