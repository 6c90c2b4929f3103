/*
 * Fills the camera data used to cull lights for shadows, testing the frustum's shape to choose the
 * matrix the planes come from.
 */
#include "Runtime/Camera/RenderLoops/Private/ShadowCullSetup.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Shadows.h"
#include "Runtime/Geometry/Intersection.h"

void SetupShadowCullData(Camera& camera, const Vector3f& cameraPosition, ShadowCullData& out)
{
    out.camera = &camera;
    out.cameraPosition = cameraPosition;
    const Matrix4x4f cameraToWorld = camera.GetCameraToWorldMatrix();
    out.viewDirection = -cameraToWorld.GetAxisZ();
    out.farClipDistance = camera.GetFar();

    Matrix4x4f worldToClip = camera.GetWorldToClipMatrix();
    const float n = camera.GetProjectionNear();
    const float f = camera.GetProjectionFar();
    Matrix4x4f clipToWorld;
    InvertMatrix4x4(worldToClip, clipToWorld);
    Vector3f corners[8];
    GetFrustumPoints(clipToWorld, corners);
    // In a plain perspective, scaling a near corner away from the camera by f / n lands on its far
    // corner: n 0.5 and f 100 give a factor of 200. The squared 0.01 tolerates a miss of a tenth
    // of the edge's length; one corner beyond that selects the standard projection.
    for (int i = 0; i < 4; i++)
    {
        const Vector3f& a = corners[i];
        const Vector3f& b = corners[i + 4];
        const Vector3f v = cameraPosition + (a - cameraPosition) * (f / n);
        if (SqrMagnitude(v - b) > 0.01f * SqrMagnitude(b - a))
        {
            worldToClip = camera.GetProjectionMatrixWithPlanes(camera.GetNear(), camera.GetFar()) * camera.GetWorldToCameraMatrix();
            break;
        }
    }
    float baseFarDistance = 0.0f;
    camera.CalculateFrustumPlanes(worldToClip, camera.GetFar(), baseFarDistance, true, out.lightCullPlanes);
}
