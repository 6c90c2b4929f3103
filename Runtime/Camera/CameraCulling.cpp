// A camera's culling: its frustum planes, layer distances and the culling parameters of its scene.

#include "Runtime/Camera/Camera.h"

#include <algorithm>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/Private/CameraPrivate.h"
#include "Runtime/Camera/Private/CameraCulling.h"
#include "Runtime/Camera/Renderers/Culler.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoUtility.h"

// Turns a camera's state into culling parameters and fills its list of visible nodes from them.
// Cull empties the list, lets scripts react, then builds the parameters from the clip matrix, the
// frustum planes and the layer distances. The base far distance links the last two: added to a
// view distance, it gives the offset of a far plane at that distance. A counter shared through
// Culler stays raised while culling runs and drops when its scope object is released or destroyed.
void CameraCulling::CalculateFrustumPlanes(const Matrix4x4f& worldToClip, float farPlane, float& outBaseFarDistance,
                                    bool rebuildFromTransform, Plane* outPlanes) const
{
    ExtractProjectionPlanes(worldToClip, outPlanes);
    if (m_Camera.IsImplicitWorldToCameraMatrix() || rebuildFromTransform)
    {
        // Near and far are rebuilt from the view axis instead of the clip matrix. The z axis
        // points backwards here, so -z is the viewing direction.
        const Matrix4x4f cameraToWorld = m_Camera.GetCameraToWorldMatrix();
        const Vector3f p = cameraToWorld.GetPosition();
        const Vector3f z = cameraToWorld.GetAxisZ();
        const float zp = Dot(z, p);
        // Example: a camera at z = 10 looking along +z has axis (0, 0, -1) and zp = -10. Near 0.3
        // gives normal (0, 0, 1) with d = -10.3, which is zero at z = 10.3. Far 1000 gives d =
        // 1010, and the base distance is 10.
        outPlanes[kPlaneFrustumNear] = Plane(-z, zp - m_Camera.GetNear());
        outPlanes[kPlaneFrustumFar] = Plane(z, -zp + farPlane);
        outBaseFarDistance = -zp;
    }
    else
    {
        // Chosen so that base plus farPlane gives back the d of the extracted far plane.
        outBaseFarDistance = outPlanes[kPlaneFrustumFar].d - farPlane;
    }
}

void CameraCulling::CalculateLayerCullDistances(float* outDistances, float baseFarDistance) const
{
    const float* distances = m_Camera.GetLayerCullDistances();
    // A distance of 0 means the layer uses the camera's far plane. With base 10 and far 1000, a
    // layer set to 50 gets 60 and one left at 0 gets 1010.
    for (int i = 0; i < Camera::kNumLayers; ++i)
        outDistances[i] = (distances[i] == 0.0f ? m_Camera.GetFar() : distances[i]) + baseFarDistance;
}

void CameraCulling::CalculateCullingParameters(SceneCullingParameters& parameters, bool useOcclusion) const
{
    parameters.worldToClipMatrix = m_Camera.GetWorldToClipMatrix();
    parameters.position = m_Camera.GetPosition();
    Plane planes[kPlaneFrustumCount];
    float baseFarDistance = 0.0f;
    CalculateFrustumPlanes(parameters.worldToClipMatrix, m_Camera.GetFar(), baseFarDistance, false, planes);

    parameters.lodPosition = parameters.position;
    parameters.fieldOfView = m_Camera.GetFov();
    parameters.orthoSize = m_Camera.GetOrthographicSize();
    parameters.isOrthographic = m_Camera.GetOrthographic();
    parameters.cameraPixelHeight = (int)m_Camera.GetScreenViewportRect().height;
    for (int i = 0; i < kPlaneFrustumCount; ++i)
        parameters.cullingPlanes[i] = planes[i];
    parameters.cullingPlaneCount = kPlaneFrustumCount;
    parameters.layerCull = kLayerCullNone;
    parameters.lodMasks = NULL;
    parameters.occlusionBuffer = NULL;
    parameters.useOcclusionCulling = useOcclusion;
    parameters.cullingMask = m_Camera.GetCullingMask();
    // Spherical distances are copied raw: zeros stay zero and no base is added, unlike the planar
    // branch, whose values are plane offsets.
    if (m_Camera.GetLayerCullSpherical())
    {
        const float* distances = m_Camera.GetLayerCullDistances();
        std::copy(distances, distances + Camera::kNumLayers, parameters.layerCullDistances);
        parameters.layerCull = kLayerCullSpherical;
    }
    else
    {
        CalculateLayerCullDistances(parameters.layerCullDistances, baseFarDistance);
        parameters.layerCull = kLayerCullPlanar;
    }
}

void CameraCulling::Cull(bool force, bool useOcclusion)
{
    VisibleNodes& visible = m_Camera.GetVisibleNodes();
    // Emptied before the validity test, so a camera that cannot render does not keep nodes from an
    // earlier cull.
    visible.resize_uninitialized(0);
    if (!m_Camera.IsValidToRender())
        return;
    CameraPrivate::ScopedCullingInProgress culling;
    // Sent before the parameters are computed, so changes a script makes to the camera in this
    // message affect the current cull.
    CameraPrivate::SendCameraMessage(m_Camera, kPreCull);
    SceneCullingParameters parameters;
    CalculateCullingParameters(parameters, useOcclusion);
    if (parameters.cullingMask != 0)
    {
        if (MonoMethod* cullTerrains = GetCommonMethod(CommonScriptingClasses::kCullAllTerrains))
        {
            int mask = (int)parameters.cullingMask;
            // The runtime invoke takes value arguments by address, so mask must outlive the call.
            void* arguments[] = { &mask };
            CallStaticMonoMethod(cullTerrains, arguments);
        }
    }
    // With force set, a disabled or inactive camera is culled too, as on-demand and cube face
    // rendering need.
    if ((m_Camera.IsActive() && m_Camera.GetEnabled()) || force)
        m_Camera.GetCuller().Cull(parameters, &m_Camera.GetIntermediateRenderers(), visible);
}

CameraPrivate::ScopedCullingInProgress::ScopedCullingInProgress() : m_Raised(true) { Culler::CullingInProgress()++; }

CameraPrivate::ScopedCullingInProgress::~ScopedCullingInProgress() { Release(); }

// Lowers the counter at most once. After an early call, as in Camera::Render, the destructor finds
// m_Raised false and leaves the count alone.
void CameraPrivate::ScopedCullingInProgress::Release()
{
    if (m_Raised)
        Culler::CullingInProgress()--;
    m_Raised = false;
}
