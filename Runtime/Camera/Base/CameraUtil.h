#pragma once

#include "Runtime/Geometry/Plane.h"
#include "Runtime/Math/Rect.h"

class Matrix4x4f;

// x and y rounded to nearest (floor of value plus 0.5); width and height plus 0.5, truncated.
RectInt RoundRectToPixels(const Rectf& rect);

enum { kPlaneFrustumLeft, kPlaneFrustumRight, kPlaneFrustumBottom, kPlaneFrustumTop, kPlaneFrustumNear, kPlaneFrustumFar, kPlaneFrustumCount };

// The six clip planes of a projection (times view) matrix, normals of unit length, pointing in.
void ExtractProjectionPlanes(const Matrix4x4f& matrix, Plane* outPlanes);
