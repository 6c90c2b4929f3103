/*
 * Rounds float rectangles to whole pixels and turns a projection or view-projection matrix into
 * six frustum planes; neither function keeps state.
 */
#include "Runtime/Camera/Base/CameraUtil.h"

#include <math.h>

#include "Runtime/Math/Matrix4x4.h"

RectInt RoundRectToPixels(const Rectf& rect)
{
    RectInt result;
    // floorf rounds the same way below zero: -0.6 becomes -1, where a plain cast of -0.1 would
    // give 0.
    result.x = (int)floorf(rect.x + 0.5f);
    result.y = (int)floorf(rect.y + 0.5f);
    result.width = (int)(rect.width + 0.5f);
    result.height = (int)(rect.height + 0.5f);
    return result;
}

void ExtractProjectionPlanes(const Matrix4x4f& m, Plane* outPlanes)
{
    // Row r of the matrix is (m(r,0), m(r,1), m(r,2), m(r,3)); each plane is row 4 plus or minus another.
    static const int kRow[kPlaneFrustumCount] = { 0, 0, 1, 1, 2, 2 };
    // The signs pair with kRow in the order of the kPlaneFrustum enum. An identity matrix gives
    // the left plane normal (1, 0, 0) and d 1, so x >= -1 is inside.
    static const float kSign[kPlaneFrustumCount] = { 1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f };
    for (int i = 0; i < kPlaneFrustumCount; ++i)
    {
        const int r = kRow[i];
        const float s = kSign[i];
        Vector3f normal(m.Get(3, 0) + s * m.Get(r, 0), m.Get(3, 1) + s * m.Get(r, 1), m.Get(3, 2) + s * m.Get(r, 2));
        float d = m.Get(3, 3) + s * m.Get(r, 3);
        const float length = Magnitude(normal);
        if (length > 0.0f)
        {
            // d must shrink by the same length as the normal, or the plane would move.
            normal = normal / length;
            d /= length;
        }
        outPlanes[i] = Plane(normal, d);
    }
}
