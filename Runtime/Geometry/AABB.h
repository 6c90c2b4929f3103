#pragma once

#include "Runtime/Math/Vector3.h"

class MinMaxAABB;
class Matrix4x4f;
struct Quaternionf;

// Axis-aligned box as centre and extents (half sizes).
class AABB
{
public:
    Vector3f m_Center;
    Vector3f m_Extent;

    constexpr AABB() {}
    constexpr AABB(const Vector3f& center, const Vector3f& extent) : m_Center(center), m_Extent(extent) {}
    explicit AABB(const MinMaxAABB& box);

    AABB& operator=(const MinMaxAABB& box);
    bool operator==(const AABB& b) const { return m_Center == b.m_Center && m_Extent == b.m_Extent; }
    bool operator!=(const AABB& b) const { return !(*this == b); }

    void SetCenterAndExtent(const Vector3f& c, const Vector3f& e) { m_Center = c; m_Extent = e; }
    const Vector3f& GetCenter() const { return m_Center; }
    const Vector3f& GetExtent() const { return m_Extent; }
    Vector3f GetMin() const { return m_Center - m_Extent; }
    Vector3f GetMax() const { return m_Center + m_Extent; }

    // Inclusive: a point on the surface is inside.
    bool IsInside(const Vector3f& point) const;
    // Grows the box to contain the point (through the min/max form and back).
    void Encapsulate(const Vector3f& point);

    static const AABB zero;
};

inline const AABB AABB::zero(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f));

// Axis-aligned box as minimum and maximum corners; a new one is empty (min +inf, max -inf).
class MinMaxAABB
{
public:
    Vector3f m_Min;
    Vector3f m_Max;

    MinMaxAABB() : m_Min(Vector3f::infinity), m_Max(-Vector3f::infinity) {}
    MinMaxAABB(const Vector3f& min, const Vector3f& max) : m_Min(min), m_Max(max) {}
    explicit MinMaxAABB(const AABB& box) : m_Min(box.GetMin()), m_Max(box.GetMax()) {}

    const Vector3f& GetMin() const { return m_Min; }
    const Vector3f& GetMax() const { return m_Max; }
    Vector3f GetCenter() const { return (m_Min + m_Max) * 0.5f; }
    Vector3f GetExtent() const { return (m_Max - m_Min) * 0.5f; }

    void Encapsulate(const Vector3f& point)
    {
        m_Min = min(m_Min, point);
        m_Max = max(m_Max, point);
    }
};

inline AABB::AABB(const MinMaxAABB& box) : m_Center(box.GetCenter()), m_Extent(box.GetExtent()) {}
inline AABB& AABB::operator=(const MinMaxAABB& box)
{
    m_Center = box.GetCenter();
    m_Extent = box.GetExtent();
    return *this;
}

// centre' = R c + position, extents' = |R| e.
AABB TransformAABB(const AABB& box, const Vector3f& position, const Quaternionf& rotation);
// centre' = M (c, 1), extents' = |upper-left 3x3 of M| e.
AABB TransformAABBByMatrix(const AABB& box, const Matrix4x4f& m);
// R is the rotation of the conjugate: centre' = R (c - position), extents' = |R| e.
AABB InverseTransformAABB(const AABB& box, const Vector3f& position, const Quaternionf& rotation);

// 0 inside the box.
float SqrDistanceToAABB(const Vector3f& point, const AABB& box);
void CalculateClosestPoint(const Vector3f& point, const AABB& box, Vector3f& closest, float& sqrDistance);
