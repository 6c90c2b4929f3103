/*
 * Answers overlap questions between boxes, spheres, planes and rays, with two small geometry
 * helpers at the end. The plane tests reject a volume only when it lies wholly behind one plane,
 * so a volume outside near a corner where planes meet can still pass. The frustum forms hand six
 * planes to the general loops, and no call depends on an earlier one.
 */
#include "Runtime/Geometry/Intersection.h"

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Math/Matrix4x4.h"

bool IntersectAABBSphere(const AABB& box, const Vector3f& center, float radius)
{
    return SqrDistanceToAABB(center, box) < radius * radius;
}

bool IntersectAABBAABB(const AABB& a, const AABB& b)
{
    const Vector3f distance = Abs(b.m_Center - a.m_Center);
    const Vector3f reach = a.m_Extent + b.m_Extent;
    return distance.x < reach.x && distance.y < reach.y && distance.z < reach.z;
}

static inline bool IsAABBBehindPlane(const AABB& box, const Plane& plane)
{
    const Vector3f& n = plane.normal;
    const Vector3f& e = box.m_Extent;
    const float distance = plane.GetDistanceToPoint(box.m_Center);
    // Reach of the box along the normal. With normal (0, 1, 0), d 0, centre y -3 and extent y 2
    // the sum below is -3 + 2 = -1, so the box is behind. Distance and reach scale together, so
    // the normal need not have unit length.
    const float radius = Abs(n.x) * e.x + Abs(n.y) * e.y + Abs(n.z) * e.z;
    return distance + radius < 0.0f;
}

bool IntersectAABBPlaneBounds(const AABB& box, const Plane* planes, int planeCount)
{
    for (int i = 0; i < planeCount; ++i)
        if (IsAABBBehindPlane(box, planes[i]))
            return false;
    return true;
}

bool IntersectAABBFrustum(const AABB& box, const Plane* frustum)
{
    return IntersectAABBPlaneBounds(box, frustum, 6);
}

bool IntersectAABBPlaneBoundsMasked(const AABB& box, const Plane* planes, std::uint32_t planeMask)
{
    // Ends once the highest set bit is shifted out, so planes must reach that far; a zero mask
    // gives true.
    for (int i = 0; planeMask != 0; ++i, planeMask >>= 1)
        if ((planeMask & 1) && IsAABBBehindPlane(box, planes[i]))
            return false;
    return true;
}

bool IntersectAABBPlaneBoundsMasked(const AABB& box, const Plane* planes, int planeCount)
{
    if (planeCount <= 0)
        return true;
    // Six planes give 0x3F. Shifting a 32-bit value by 32 is undefined, hence the separate case.
    const std::uint32_t mask = planeCount >= 32 ? 0xFFFFFFFFu : ((1u << planeCount) - 1u);
    return IntersectAABBPlaneBoundsMasked(box, planes, mask);
}

bool IntersectSpherePlaneBounds(const Vector3f& center, float radius, const Plane* planes, int planeCount)
{
    // The radius is not scaled by the normal, so unlike the box test this needs unit normals.
    for (int i = 0; i < planeCount; ++i)
        if (planes[i].GetDistanceToPoint(center) + radius < 0.0f)
            return false;
    return true;
}

bool IntersectSpherePlaneBounds(const Vector3f& center, float radius, const Plane* frustum)
{
    return IntersectSpherePlaneBounds(center, radius, frustum, 6);
}

bool IntersectRayAABB(const Ray& ray, const AABB& box, float* tNearOut, float* tFarOut)
{
    float tNear = -HUGE_VALF;
    float tFar = HUGE_VALF;
    for (int i = 0; i < 3; ++i)
    {
        const float k = 1.0f / ray.m_Direction[i];
        const float delta = box.m_Center[i] - ray.m_Origin[i];
        // Origin 0, direction 1, centre 5 and extent 1 give t from 4 to 6. A negative direction
        // swaps t1 and t2, so they are ordered below.
        const float t1 = k * (delta + box.m_Extent[i]);
        const float t2 = k * (delta - box.m_Extent[i]);
        // A ray along a face plane gives NaN here; FloatMin/FloatMax then leave the interval alone.
        tNear = FloatMax(tNear, FloatMin(t1, t2));
        tFar = FloatMin(tFar, FloatMax(t1, t2));
        // A negative tFar means the box is behind the origin. The outputs are written only on a
        // hit.
        if (tNear > tFar || tFar < 0.0f)
            return false;
    }
    if (tNearOut)
        *tNearOut = tNear;
    if (tFarOut)
        *tFarOut = tFar;
    return true;
}

bool IntersectRayAABB(const Ray& ray, const AABB& box, float* tNear)
{
    return IntersectRayAABB(ray, box, tNear, nullptr);
}

void GetFrustumPoints(const Matrix4x4f& m, Vector3f* points)
{
    static const Vector3f kCorners[8] = {
        Vector3f(-1.0f, -1.0f, -1.0f), Vector3f(1.0f, -1.0f, -1.0f), Vector3f(1.0f, 1.0f, -1.0f), Vector3f(-1.0f, 1.0f, -1.0f),
        Vector3f(-1.0f, -1.0f, 1.0f),  Vector3f(1.0f, -1.0f, 1.0f),  Vector3f(1.0f, 1.0f, 1.0f),  Vector3f(-1.0f, 1.0f, 1.0f),
    };
    for (int i = 0; i < 8; ++i)
        m.ProjectPoint(kCorners[i], points[i]);
}

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    return Magnitude(Cross(b - a, c - a)) * 0.5f;
}
