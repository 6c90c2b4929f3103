/*
 * Tests, grows, transforms and measures distances to axis-aligned boxes stored as centre and
 * half-size. Transforms move the centre and compute a new half-size from absolute matrix entries,
 * so the result encloses the turned box. Both distance functions share one clamping helper that
 * works relative to the centre.
 */
#include "Runtime/Geometry/AABB.h"

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

bool AABB::IsInside(const Vector3f& point) const
{
    // Points on the surface count as inside. The negated comparison also rejects NaN coordinates.
    for (int i = 0; i < 3; ++i)
        if (!(Abs(point[i] - m_Center[i]) <= m_Extent[i]))
            return false;
    return true;
}

void AABB::Encapsulate(const Vector3f& point)
{
    MinMaxAABB box(*this);
    box.Encapsulate(point);
    *this = box;
}

// e'_i = |R_i0| e.x + |R_i1| e.y + |R_i2| e.z.
template <class Matrix>
static Vector3f AbsTransformExtent(const Matrix& m, const Vector3f& e)
{
    // A quarter turn about z swaps the first two half-sizes: (1, 2, 3) becomes (2, 1, 3). Absolute
    // values keep opposite signs from cancelling.
    Vector3f result;
    for (int i = 0; i < 3; ++i)
        result[i] = Abs(m.Get(i, 0)) * e.x + Abs(m.Get(i, 1)) * e.y + Abs(m.Get(i, 2)) * e.z;
    return result;
}

AABB TransformAABB(const AABB& box, const Vector3f& position, const Quaternionf& rotation)
{
    Matrix3x3f m;
    QuaternionToMatrix(rotation, m);
    return AABB(m.MultiplyVector3(box.m_Center) + position, AbsTransformExtent(m, box.m_Extent));
}

AABB TransformAABBByMatrix(const AABB& box, const Matrix4x4f& m)
{
    return AABB(m.MultiplyPoint3(box.m_Center), AbsTransformExtent(m, box.m_Extent));
}

AABB InverseTransformAABB(const AABB& box, const Vector3f& position, const Quaternionf& rotation)
{
    // The conjugate undoes a unit rotation. The position is subtracted before rotating, the
    // reverse of TransformAABB.
    Matrix3x3f m;
    QuaternionToMatrix(Conjugate(rotation), m);
    return AABB(m.MultiplyVector3(box.m_Center - position), AbsTransformExtent(m, box.m_Extent));
}

// Clamps d (relative to the centre) onto the box and returns the squared distance moved.
static float ClampOntoBox(Vector3f& d, const Vector3f& extent)
{
    float sqrDistance = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        const float e = extent[i];
        if (d[i] < -e)
        {
            // With half-size 1 and d at -3, delta is -2, adding 4 to the sum.
            const float delta = d[i] + e;
            sqrDistance += delta * delta;
            d[i] = -e;
        }
        else if (d[i] > e)
        {
            const float delta = d[i] - e;
            sqrDistance += delta * delta;
            d[i] = e;
        }
    }
    return sqrDistance;
}

float SqrDistanceToAABB(const Vector3f& point, const AABB& box)
{
    Vector3f d = point - box.m_Center;
    return ClampOntoBox(d, box.m_Extent);
}

void CalculateClosestPoint(const Vector3f& point, const AABB& box, Vector3f& closest, float& sqrDistance)
{
    Vector3f d = point - box.m_Center;
    const float sum = ClampOntoBox(d, box.m_Extent);
    // An inside point is returned unchanged, avoiding rounding from subtracting and re-adding the
    // centre.
    closest = (sum == 0.0f) ? point : box.m_Center + d;
    sqrDistance = sum;
}
