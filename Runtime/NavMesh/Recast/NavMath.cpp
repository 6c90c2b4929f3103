/*
 * Geometric tests on points, segments, triangles and polygons whose vertices are packed as three
 * floats each. Most of them work in the xz plane and ignore y; the closest point on a triangle is
 * found in full 3D. The polygon loops walk edges from vertex j to vertex i, starting with the one
 * that joins the last vertex to the first. No state is kept between calls.
 */
#include "Runtime/NavMesh/Recast/NavMath.h"

// Projects the point onto the line and clamps t to the segment. For p = (0, 0), q = (10, 0) and pt
// = (12, 3) in xz, t is 120 / 100, clamped to 1, and the result is 4 + 9 = 13. A segment of zero
// length gives t = 0, the distance to p.
float navDistancePtSegSqr2D(const float* pt, const float* p, const float* q, float& t)
{
    const float pqx = q[0] - p[0];
    const float pqz = q[2] - p[2];
    const float dx = pt[0] - p[0];
    const float dz = pt[2] - p[2];
    const float d = pqx * pqx + pqz * pqz;
    t = pqx * dx + pqz * dz;
    if (d > 0)
        t /= d;
    if (!(t > 0))
        t = 0;
    else if (t > 1)
        t = 1;
    const float ex = p[0] + t * pqx - pt[0];
    const float ez = p[2] + t * pqz - pt[2];
    return ex * ex + ez * ez;
}

// Expects a convex polygon whose inside has x >= 0 along an edge running from the origin toward
// +z. The comparison is strict, so points on the border count as inside.
bool navPointInPolygon(const float* pt, const float* verts, int nverts)
{
    for (int i = 0, j = nverts - 1; i < nverts; j = i++)
    {
        const float* a = &verts[j * 3];
        const float* b = &verts[i * 3];
        if ((pt[0] - a[0]) * (b[2] - a[2]) < (pt[2] - a[2]) * (b[0] - a[0]))
            return false;
    }
    return true;
}

bool navDistancePtPolyEdgesSqr(const float* pt, const float* verts, int nverts, float* ed, float* et)
{
    bool c = false;
    for (int i = 0, j = nverts - 1; i < nverts; j = i++)
    {
        const float* vi = &verts[i * 3];
        const float* vj = &verts[j * 3];
        // Each crossing of a ray toward +x flips the result, so winding does not matter and
        // concave shapes work. The first condition also guarantees that the divisor is not zero.
        if (((vi[2] > pt[2]) != (vj[2] > pt[2])) &&
            (pt[0] < (vj[0] - vi[0]) * (pt[2] - vi[2]) / (vj[2] - vi[2]) + vi[0]))
            c = !c;
        // Slot j describes the edge that starts at vertex j, so ed and et need nverts entries.
        ed[j] = navDistancePtSegSqr2D(pt, vj, vi, et[j]);
    }
    return c;
}

// Clips the segment against each edge of a convex polygon, wound as for navPointInPolygon. segMin
// or segMax stays -1 when that end of the segment was not cut.
bool navIntersectSegmentPoly2D(const float* p0, const float* p1, const float* verts, int nverts,
                               float& tmin, float& tmax, int& segMin, int& segMax)
{
    static const float kEps = 0.00000001f;
    tmin = 0;
    tmax = 1;
    segMin = -1;
    segMax = -1;

    float dir[3];
    navVsub(dir, p1, p0);

    for (int i = 0, j = nverts - 1; i < nverts; j = i++)
    {
        float edge[3], diff[3];
        navVsub(edge, &verts[i * 3], &verts[j * 3]);
        navVsub(diff, p0, &verts[j * 3]);
        const float n = edge[2] * diff[0] - edge[0] * diff[2];
        const float d = dir[2] * edge[0] - dir[0] * edge[2];
        if (navAbs(d) < kEps)
        {
            // Parallel: outside this edge rejects, otherwise the edge says nothing.
            if (n < 0)
                return false;
            continue;
        }
        // A negative d means the segment enters through this edge, a positive one that it leaves.
        // Going from x = -5 to 15 through a square from 0 to 10, the left edge gives -50 / -200 =
        // 0.25 and the right one 150 / 200 = 0.75.
        const float t = n / d;
        if (d < 0)
        {
            if (t > tmin)
            {
                tmin = t;
                segMin = j;
                if (tmin > tmax)
                    return false;
            }
        }
        else
        {
            if (t < tmax)
            {
                tmax = t;
                segMax = j;
                if (tmax < tmin)
                    return false;
            }
        }
    }
    return true;
}

// Checks corners and edges in turn, reusing the dot products, and returns at the first region that
// holds p. Only a projection inside the triangle reaches the end.
void navClosestPtPointTriangle(float* closest, const float* p, const float* a, const float* b, const float* c)
{
    float ab[3], ac[3], ap[3];
    navVsub(ab, b, a);
    navVsub(ac, c, a);
    navVsub(ap, p, a);
    const float d1 = navVdot(ab, ap);
    const float d2 = navVdot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f)
    {
        navVcopy(closest, a);
        return;
    }

    float bp[3];
    navVsub(bp, p, b);
    const float d3 = navVdot(ab, bp);
    const float d4 = navVdot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3)
    {
        navVcopy(closest, b);
        return;
    }

    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f)
    {
        const float v = d1 / (d1 - d3);
        navVmad(closest, a, ab, v);
        return;
    }

    float cp[3];
    navVsub(cp, p, c);
    const float d5 = navVdot(ab, cp);
    const float d6 = navVdot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6)
    {
        navVcopy(closest, c);
        return;
    }

    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f)
    {
        const float w = d2 / (d2 - d6);
        navVmad(closest, a, ac, w);
        return;
    }

    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
    {
        // d4 - d3 measures along bc from b and d5 - d6 from c back, so w is the fraction of the
        // way from b to c.
        const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        navVlerp(closest, b, c, w);
        return;
    }

    const float denom = 1.0f / (va + vb + vc);
    const float v = vb * denom;
    const float w = vc * denom;
    closest[0] = a[0] + ab[0] * v + ac[0] * w;
    closest[1] = a[1] + ab[1] * v + ac[1] * w;
    closest[2] = a[2] + ab[2] * v + ac[2] * w;
}

bool navClosestHeightPointTriangle(const float* p, const float* a, const float* b, const float* c, float& h)
{
    static const float kEps = 0.0001f;
    float v0[3], v1[3], v2[3];
    navVsub(v0, c, a);
    navVsub(v1, b, a);
    navVsub(v2, p, a);

    const float dot00 = navVdot2D(v0, v0);
    const float dot01 = navVdot2D(v0, v1);
    const float dot02 = navVdot2D(v0, v2);
    const float dot11 = navVdot2D(v1, v1);
    const float dot12 = navVdot2D(v1, v2);

    const float denom = dot00 * dot11 - dot01 * dot01;
    // Zero when the triangle has no area seen from above, where no height can be interpolated; h
    // is then left untouched.
    if (denom == 0.0f)
        return false;
    const float invDenom = 1.0f / denom;
    // u weighs b, v weighs c.
    const float u = (dot00 * dot12 - dot01 * dot02) * invDenom;
    const float v = (dot11 * dot02 - dot01 * dot12) * invDenom;

    // The tolerance keeps points on an edge from being rejected through rounding.
    if (u >= -kEps && v >= -kEps && (u + v) <= 1.0f + kEps)
    {
        h = a[1] + (b[1] - a[1]) * u + (c[1] - a[1]) * v;
        return true;
    }
    return false;
}

namespace
{
void ProjectPoly(const float* axis, const float* poly, int npoly, float& rmin, float& rmax)
{
    rmin = rmax = navVdot2D(axis, &poly[0]);
    for (int i = 1; i < npoly; ++i)
    {
        const float d = navVdot2D(axis, &poly[i * 3]);
        rmin = navMin(rmin, d);
        rmax = navMax(rmax, d);
    }
}

bool OverlapRange(float amin, float amax, float bmin, float bmax, float eps)
{
    // Ranges must overlap by at least eps, so polygons that merely share an edge do not count: for
    // 0 to 1 against 1 to 2, 0.9999 < 1 means separated.
    return !((amin + eps) > bmax || (amax - eps) < bmin);
}

bool SeparatedByEdgesOf(const float* poly, int npoly, const float* other, int nother)
{
    static const float kEps = 0.0001f;
    for (int i = 0, j = npoly - 1; i < npoly; j = i++)
    {
        const float* va = &poly[j * 3];
        const float* vb = &poly[i * 3];
        // Perpendicular to the edge in xz and not normalized, so projections scale with the edge's
        // length.
        const float n[3] = { vb[2] - va[2], 0, -(vb[0] - va[0]) };
        float amin, amax, bmin, bmax;
        ProjectPoly(n, poly, npoly, amin, amax);
        ProjectPoly(n, other, nother, bmin, bmax);
        if (!OverlapRange(amin, amax, bmin, bmax, kEps))
            return true;
    }
    return false;
}
}

// Convex polygons are apart exactly when an edge normal of one of them separates them, so both
// sets of edges must be tried.
bool navOverlapPolyPoly2D(const float* polya, int npolya, const float* polyb, int npolyb)
{
    return !SeparatedByEdgesOf(polya, npolya, polyb, npolyb) &&
           !SeparatedByEdgesOf(polyb, npolyb, polya, npolya);
}
