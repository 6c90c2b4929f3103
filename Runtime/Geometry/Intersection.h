#pragma once

#include <cstdint>

#include "Runtime/Math/Vector3.h"

class AABB;
class Matrix4x4f;
struct Plane;
struct Ray;

// Squared distance from the centre to the box below radius squared.
bool IntersectAABBSphere(const AABB& box, const Vector3f& center, float radius);
// Strict on every axis: boxes that only touch do not intersect.
bool IntersectAABBAABB(const AABB& a, const AABB& b);

// False as soon as the box lies wholly on the negative side of one plane.
bool IntersectAABBPlaneBounds(const AABB& box, const Plane* planes, int planeCount);
bool IntersectAABBFrustum(const AABB& box, const Plane* frustum);
// Only the planes whose bit is set (bit i stands for plane i).
bool IntersectAABBPlaneBoundsMasked(const AABB& box, const Plane* planes, std::uint32_t planeMask);
// The same with the mask of the low planeCount bits.
bool IntersectAABBPlaneBoundsMasked(const AABB& box, const Plane* planes, int planeCount);

bool IntersectSpherePlaneBounds(const Vector3f& center, float radius, const Plane* planes, int planeCount);
bool IntersectSpherePlaneBounds(const Vector3f& center, float radius, const Plane* frustum);

// Slab test; tNear is negative when the ray starts inside the box.
bool IntersectRayAABB(const Ray& ray, const AABB& box, float* tNear);
bool IntersectRayAABB(const Ray& ray, const AABB& box, float* tNear, float* tFar);

// The corners of [-1, 1]^3 through m with the perspective divide: near (z = -1) corners, then far.
void GetFrustumPoints(const Matrix4x4f& m, Vector3f* points);

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c);
