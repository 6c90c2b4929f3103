#pragma once

#include "Runtime/Camera/Renderers/CullResults.h"

class Camera;
class Matrix4x4f;

// A camera's culling: its frustum planes, layer distances and scene culling parameters, and the
// cull that fills its visible nodes.
class CameraCulling
{
public:
    explicit CameraCulling(Camera& camera) : m_Camera(camera) {}

    void CalculateFrustumPlanes(const Matrix4x4f& worldToClip, float farPlane, float& outBaseFarDistance,
                                bool rebuildFromTransform, Plane* outPlanes) const;
    void CalculateLayerCullDistances(float* outDistances, float baseFarDistance) const;
    void CalculateCullingParameters(SceneCullingParameters& parameters, bool useOcclusion) const;
    void Cull(bool force, bool useOcclusion);

private:
    Camera& m_Camera;
};
