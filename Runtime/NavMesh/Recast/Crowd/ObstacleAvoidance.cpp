/*
 * Picks a velocity for one agent by scoring candidates against nearby circles and wall segments.
 * The caller empties the query with Reset, adds the obstacles and calls SampleVelocityAdaptive,
 * which lets Prepare derive directions and touch flags, then tries rings of candidates around the
 * biased desired velocity and narrows the pattern around the best one in each round. ProcessSample
 * turns a candidate into a penalty, where lower is better, reading parameters and inverses that
 * the sampling call has stored in members. An optional debug object records the scored samples.
 */
#include "Runtime/NavMesh/Recast/Crowd/ObstacleAvoidance.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"

#include <cfloat>
#include <cstring>

namespace
{
const int kMaxPatternDivs = 32;
const int kMaxPatternRings = 4;
const float kPi = 3.14159265358979323846f;

// Entry and exit times of circle 0 moving with v against the still circle 1; false when they never meet.
bool SweepCircleCircle(const float* c0, float r0, const float* v, const float* c1, float r1, float& tmin,
                       float& tmax)
{
    // Solves |s - v * t| = r0 + r1 for t, a quadratic with a = v.v, b = v.s and c = s.s - r * r.
    // With s = (5, 0, 0), v = (2, 0, 0) and r = 1: c = 24, d = 100 - 96 = 4, so the circles touch
    // at t = 2 and part at t = 3. Both times are negative when the meeting lies in the past.
    float s[3];
    navVsub(s, c1, c0);
    const float r = r0 + r1;
    const float c = navVdot2D(s, s) - r * r;
    float a = navVdot2D(v, v);
    // Almost no relative motion: the division by a below would blow up.
    if (a < 0.0001f)
        return false;
    const float b = navVdot2D(v, s);
    const float d = b * b - a * c;
    if (d < 0.0f)
        return false;
    a = 1.0f / a;
    const float rd = std::sqrt(d);
    tmin = (b - rd) * a;
    tmax = (b + rd) * a;
    return true;
}

float Perp2D(const float* u, const float* v)
{
    return u[2] * v[0] - u[0] * v[2];
}

// Ray ap + u * t (t in [0, 1]) against segment bp-bq.
bool IntersectRaySegment(const float* ap, const float* u, const float* bp, const float* bq, float& t)
{
    float v[3], w[3];
    navVsub(v, bq, bp);
    navVsub(w, ap, bp);
    float d = Perp2D(u, v);
    // Parallel lines have no single crossing, and d is about to be inverted.
    if (navAbs(d) < 1e-6f)
        return false;
    d = 1.0f / d;
    t = Perp2D(v, w) * d;
    if (t < 0 || t > 1)
        return false;
    // t places the hit along the ray, s along the segment; both must lie within 0 and 1.
    const float s = Perp2D(u, w) * d;
    return s >= 0 && s <= 1;
}

void NormalizeArray(float* arr, int n)
{
    if (n <= 0)
        return;
    float minPen = FLT_MAX;
    float maxPen = -FLT_MAX;
    for (int i = 0; i < n; ++i)
    {
        minPen = navMin(minPen, arr[i]);
        maxPen = navMax(maxPen, arr[i]);
    }
    const float span = maxPen - minPen;
    // Nearly equal values are only shifted to start at 0; dividing by their tiny span would blow
    // up noise to the full range.
    const float s = span > 0.001f ? 1.0f / span : 1.0f;
    for (int i = 0; i < n; ++i)
        arr[i] = (arr[i] - minPen) * s;
}

}

void ResetObstacleAvoidanceParams(ObstacleAvoidanceParams& params)
{
    // The first pattern is centred on 70% of the desired velocity, which leaves 30% of the top
    // speed as its radius.
    params.velBias = 0.7f;
    params.weightDesVel = 1.0f;
    params.weightCurVel = 0.0f;
    params.weightSide = 0.8f;
    params.weightToi = 1.0f;
    params.weightGoal = 0.0f;
    params.horizTime = 2.0f;
    params.gridSize = 0;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 3;
    params.adaptiveDepth = 3;
}

ObstacleAvoidanceDebugData::ObstacleAvoidanceDebugData()
    : m_NSamples(0)
    , m_MaxSamples(0)
    , m_Vel(nullptr)
    , m_SSize(nullptr)
    , m_Pen(nullptr)
    , m_VPen(nullptr)
    , m_VCPen(nullptr)
    , m_SPen(nullptr)
    , m_TPen(nullptr)
{
}

ObstacleAvoidanceDebugData::~ObstacleAvoidanceDebugData()
{
    Release();
}

void ObstacleAvoidanceDebugData::Release()
{
    float** arrays[] = { &m_Vel, &m_SSize, &m_Pen, &m_VPen, &m_VCPen, &m_SPen, &m_TPen };
    for (float** arr : arrays)
    {
        NavFree(*arr);
        *arr = nullptr;
    }
    m_NSamples = 0;
    m_MaxSamples = 0;
}

bool ObstacleAvoidanceDebugData::Init(int maxSamples)
{
    // Frees the arrays of an earlier Init and zeroes both counts, so a failure below leaves an
    // empty object that ignores samples.
    Release();
    if (maxSamples <= 0)
        return false;
    m_Vel = NavAllocArray<float>(maxSamples * 3);
    m_SSize = NavAllocArray<float>(maxSamples);
    m_Pen = NavAllocArray<float>(maxSamples);
    m_VPen = NavAllocArray<float>(maxSamples);
    m_VCPen = NavAllocArray<float>(maxSamples);
    m_SPen = NavAllocArray<float>(maxSamples);
    m_TPen = NavAllocArray<float>(maxSamples);
    if (!m_Vel || !m_SSize || !m_Pen || !m_VPen || !m_VCPen || !m_SPen || !m_TPen)
    {
        Release();
        return false;
    }
    m_MaxSamples = maxSamples;
    return true;
}

void ObstacleAvoidanceDebugData::AddSample(const float* vel, float ssize, float pen, float vpen, float vcpen,
                                           float spen, float tpen)
{
    if (m_NSamples >= m_MaxSamples)
        return;
    navVcopy(&m_Vel[m_NSamples * 3], vel);
    m_SSize[m_NSamples] = ssize;
    m_Pen[m_NSamples] = pen;
    m_VPen[m_NSamples] = vpen;
    m_VCPen[m_NSamples] = vcpen;
    m_SPen[m_NSamples] = spen;
    m_TPen[m_NSamples] = tpen;
    m_NSamples++;
}

// Each array is scaled by its own range, so afterwards the parts no longer add up to the total
// penalty. Velocities and sample sizes keep their units.
void ObstacleAvoidanceDebugData::NormalizeSamples()
{
    NormalizeArray(m_Pen, m_NSamples);
    NormalizeArray(m_VPen, m_NSamples);
    NormalizeArray(m_VCPen, m_NSamples);
    NormalizeArray(m_SPen, m_NSamples);
    NormalizeArray(m_TPen, m_NSamples);
}

ObstacleAvoidanceQuery::ObstacleAvoidanceQuery()
    : m_InvHorizTime(0)
    , m_Vmax(0)
    , m_InvVmax(0)
    , m_MaxCircles(0)
    , m_Circles(nullptr)
    , m_NCircles(0)
    , m_MaxSegments(0)
    , m_Segments(nullptr)
    , m_NSegments(0)
{
    ResetObstacleAvoidanceParams(m_Params);
}

ObstacleAvoidanceQuery::~ObstacleAvoidanceQuery()
{
    Release();
}

void ObstacleAvoidanceQuery::Release()
{
    NavFree(m_Circles);
    m_Circles = nullptr;
    m_MaxCircles = 0;
    m_NCircles = 0;
    NavFree(m_Segments);
    m_Segments = nullptr;
    m_MaxSegments = 0;
    m_NSegments = 0;
}

bool ObstacleAvoidanceQuery::Init(int maxCircles, int maxSegments)
{
    Release();
    // Zero is a valid capacity: one element is still allocated, but the stored maximum stays 0 and
    // the add methods then drop everything.
    if (maxCircles < 0 || maxSegments < 0)
        return false;
    m_Circles = NavAllocArray<ObstacleCircle>(navMax(maxCircles, 1));
    m_Segments = NavAllocArray<ObstacleSegment>(navMax(maxSegments, 1));
    if (!m_Circles || !m_Segments)
    {
        Release();
        return false;
    }
    std::memset(m_Circles, 0, sizeof(ObstacleCircle) * size_t(navMax(maxCircles, 1)));
    std::memset(m_Segments, 0, sizeof(ObstacleSegment) * size_t(navMax(maxSegments, 1)));
    m_MaxCircles = maxCircles;
    m_MaxSegments = maxSegments;
    return true;
}

void ObstacleAvoidanceQuery::Reset()
{
    // Only the counts go back to zero; the buffers stay for the next agent.
    m_NCircles = 0;
    m_NSegments = 0;
}

void ObstacleAvoidanceQuery::AddCircle(const float* pos, float rad, const float* vel, const float* dvel)
{
    if (m_NCircles >= m_MaxCircles)
        return;
    ObstacleCircle& cir = m_Circles[m_NCircles++];
    navVcopy(cir.p, pos);
    cir.rad = rad;
    navVcopy(cir.vel, vel);
    navVcopy(cir.dvel, dvel);
}

void ObstacleAvoidanceQuery::AddSegment(const float* p, const float* q, unsigned char flag)
{
    if (m_NSegments >= m_MaxSegments)
        return;
    ObstacleSegment& seg = m_Segments[m_NSegments++];
    navVcopy(seg.p, p);
    navVcopy(seg.q, q);
    seg.flag = flag;
    // Provisional, since the agent's position is not known here; Prepare sets the real value.
    seg.touch = 0;
}

void ObstacleAvoidanceQuery::Prepare(const float* pos, const float* dvel)
{
    for (int i = 0; i < m_NCircles; ++i)
    {
        ObstacleCircle& cir = m_Circles[i];
        navVsub(cir.dp, cir.p, pos);
        // Circles on top of the agent still get a direction.
        if (navVlenSqr(cir.dp) < 0.00001f)
            cir.dp[0] = 1.0f;
        navVnormalize(cir.dp);

        float dv[3];
        navVsub(dv, cir.dvel, dvel);
        // The turn from dp to the relative desired velocity picks one of the two perpendiculars as
        // np, the side to be penalised. Agents meeting head-on both take the first branch: dp =
        // (1, 0, 0) gives np = (0, 0, 1) and dp = (-1, 0, 0) gives (0, 0, -1), so they are pushed
        // to opposite sides and do not mirror each other.
        if (dv[0] * cir.dp[2] - cir.dp[0] * dv[2] < 0.01f)
            navVset(cir.np, -cir.dp[2], 0, cir.dp[0]);
        else
            navVset(cir.np, cir.dp[2], 0, -cir.dp[0]);
    }

    for (int i = 0; i < m_NSegments; ++i)
    {
        ObstacleSegment& seg = m_Segments[i];
        float t;
        // Touching means closer than 0.01 units horizontally.
        seg.touch = navDistancePtSegSqr2D(pos, seg.p, seg.q, t) < navSqr(0.01f) ? 1 : 0;
    }
}

float ObstacleAvoidanceQuery::ProcessSample(const float* vcand, float cs, const float* pos, float rad,
                                            const float* vel, const float* dvel, ObstacleAvoidanceDebugData* debug)
{
    // Starting at the horizon means that later hits do not count and a free path scores as a hit
    // at the horizon.
    float tmin = m_Params.horizTime;
    float side = 0;
    for (int i = 0; i < m_NCircles; ++i)
    {
        const ObstacleCircle& cir = m_Circles[i];
        float vab[3];
        // The change of velocity counts twice, as if the other agent did its half of the avoiding.
        // When vcand equals vel, this is the plain relative velocity.
        navVscale(vab, vcand, 2);
        navVsub(vab, vab, vel);
        navVsub(vab, vab, cir.vel);

        // Grows when the candidate heads towards the circle and to its np side, limited to 0 to 1
        // per circle. With dp = (1, 0, 0), np = (0, 0, 1) and vab = (1, 0, 0.25) it is min(1, 0.5)
        // = 0.5.
        side += navClamp(navMin(navVdot2D(cir.dp, vab) * 0.5f + 0.5f, navVdot2D(cir.np, vab) * 2), 0.0f, 1.0f);

        float htmin = 0, htmax = 0;
        if (!SweepCircleCircle(pos, rad, vab, cir.p, cir.rad, htmin, htmax))
            continue;
        // Already overlapping: the earlier they part, the better.
        if (htmin < 0.0f && htmax > 0.0f)
            htmin = -htmin * 0.5f;
        // Circles already passed still have a negative entry time here and are left out.
        if (htmin >= 0.0f && htmin < tmin)
            tmin = htmin;
    }

    for (int i = 0; i < m_NSegments; ++i)
    {
        const ObstacleSegment& seg = m_Segments[i];
        // The candidate velocity itself is the ray, so the hit parameter is a time and walls more
        // than one time unit away are not seen.
        float htmin = 0;
        if (seg.touch)
        {
            // A touched wall only counts for velocities that do not lead away from it.
            float sdir[3], snorm[3];
            navVsub(sdir, seg.q, seg.p);
            navVset(snorm, -sdir[2], 0, sdir[0]);
            if (navVdot2D(snorm, vcand) < 0.0f)
                continue;
            htmin = 0.0f;
        }
        else if (!IntersectRaySegment(pos, vcand, seg.p, seg.q, htmin))
        {
            continue;
        }
        // Walls are avoided less than agents.
        htmin *= 2.0f;
        if (htmin < tmin)
            tmin = htmin;
    }

    // The mean keeps the side term within 0 to 1 however many circles there are.
    if (m_NCircles)
        side /= float(m_NCircles);

    // Dividing by the top speed makes the velocity terms independent of how fast the agent is.
    const float vpen = m_Params.weightDesVel * (navVdist2D(vcand, dvel) * m_InvVmax);
    const float vcpen = m_Params.weightCurVel * (navVdist2D(vcand, vel) * m_InvVmax);
    const float spen = m_Params.weightSide * side;
    // The 0.1 bounds the term: an immediate hit costs 10 times the weight, a hit at 40% of the
    // horizon 2 times, and a free path 1 / 1.1, about 0.91 times.
    const float tpen = m_Params.weightToi * (1.0f / (0.1f + tmin * m_InvHorizTime));
    const float penalty = vpen + vcpen + spen + tpen;
    if (debug)
        debug->AddSample(vcand, cs, penalty, vpen, vcpen, spen, tpen);
    return penalty;
}

int ObstacleAvoidanceQuery::SampleVelocityAdaptive(const float* pos, float rad, float vmax, const float* vel,
                                                   const float* dvel, float* nvel,
                                                   const ObstacleAvoidanceParams* params,
                                                   ObstacleAvoidanceDebugData* debug)
{
    // Has to run before any candidate is scored, as ProcessSample reads dp, np and touch.
    Prepare(pos, dvel);
    std::memcpy(&m_Params, params, sizeof(ObstacleAvoidanceParams));
    // A horizon or top speed of zero gets the largest float as its inverse in place of a division
    // by zero.
    m_InvHorizTime = m_Params.horizTime > 0 ? 1.0f / m_Params.horizTime : FLT_MAX;
    m_Vmax = vmax;
    m_InvVmax = vmax > 0 ? 1.0f / vmax : FLT_MAX;

    navVset(nvel, 0, 0, 0);
    if (debug)
        debug->Reset();

    // Room for the centre point plus the largest number of rings and divisions, as x and z pairs.
    // The clamps below keep the pattern within it.
    float pat[(kMaxPatternDivs * kMaxPatternRings + 1) * 2];
    int npat = 0;
    const int ndivs = navClamp(int(m_Params.adaptiveDivs), 1, kMaxPatternDivs);
    const int nrings = navClamp(int(m_Params.adaptiveRings), 1, kMaxPatternRings);
    const int depth = int(m_Params.adaptiveDepth);
    const float da = (1.0f / float(ndivs)) * kPi * 2;
    // Turning the pattern to the desired direction makes the first point of the outer ring lie
    // straight ahead.
    const float baseAngle = std::atan2(dvel[2], dvel[0]);

    pat[0] = 0;
    pat[1] = 0;
    npat = 1;
    for (int j = 0; j < nrings; ++j)
    {
        // Rings run from the outside in; three rings have radii 1, 2/3 and 1/3. Odd rings are
        // turned by half a step so that their points fall between those of their neighbours. The
        // defaults give 1 + 3 * 7 = 22 points.
        const float r = float(nrings - j) / float(nrings);
        float a = baseAngle + ((j & 1) ? 0.5f * da : 0.0f);
        for (int i = 0; i < ndivs; ++i)
        {
            pat[npat * 2 + 0] = std::cos(a) * r;
            pat[npat * 2 + 1] = std::sin(a) * r;
            npat++;
            a += da;
        }
    }

    // With vmax = 10 and a bias of 0.7 the radius is 3 and the centre 0.7 * dvel. If dvel is at
    // top speed, the first outer point is 7 + 3 = 10 straight ahead, dvel itself.
    float cr = vmax * (1.0f - m_Params.velBias);
    float res[3];
    navVset(res, dvel[0] * m_Params.velBias, 0, dvel[2] * m_Params.velBias);
    // The small slack keeps candidates right at top speed from being lost to rounding.
    const float vmaxSqr = navSqr(vmax + 0.001f);
    int ns = 0;
    for (int k = 0; k < depth; ++k)
    {
        float minPenalty = FLT_MAX;
        // Stays zero when every candidate of the round is too fast, so the next round searches
        // around standing still.
        float bvel[3] = { 0, 0, 0 };
        for (int i = 0; i < npat; ++i)
        {
            float vcand[3];
            navVset(vcand, res[0] + pat[i * 2 + 0] * cr, 0, res[2] + pat[i * 2 + 1] * cr);
            if (navSqr(vcand[0]) + navSqr(vcand[2]) > vmaxSqr)
                continue;
            const float penalty = ProcessSample(vcand, cr / 10, pos, rad, vel, dvel, debug);
            ns++;
            // On equal penalties the earlier candidate wins, which favours the centre and then the
            // outer ring.
            if (penalty < minPenalty)
            {
                minPenalty = penalty;
                navVcopy(bvel, vcand);
            }
        }
        // The next round searches around this winner at half the radius. The defaults score at
        // most 3 * 22 = 66 samples.
        navVcopy(res, bvel);
        cr *= 0.5f;
    }
    navVcopy(nvel, res);
    return ns;
}
