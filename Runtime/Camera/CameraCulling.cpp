// The camera's culling: its frustum planes, layer distances and the culling parameters of its scene.

#include "Runtime/Camera/Camera.h"

#include <algorithm>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/CameraPrivate.h"
#include "Runtime/Camera/Renderers/Culler.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoUtility.h"

void Camera::CalculateFrustumPlanes(const Matrix4x4f& worldToClip, float farPlane, float& outBaseFarDistance,
                                    bool rebuildFromTransform, Plane* outPlanes) const
{
    ExtractProjectionPlanes(worldToClip, outPlanes);
    if (m_ImplicitWorldToCameraMatrix || rebuildFromTransform)
    {
        const Matrix4x4f cameraToWorld = GetCameraToWorldMatrix();
        const Vector3f p = cameraToWorld.GetPosition();
        const Vector3f z = cameraToWorld.GetAxisZ();
        const float zp = Dot(z, p);
        outPlanes[kPlaneFrustumNear] = Plane(-z, zp - GetNear());
        outPlanes[kPlaneFrustumFar] = Plane(z, -zp + farPlane);
        outBaseFarDistance = -zp;
    }
    else
    {
        outBaseFarDistance = outPlanes[kPlaneFrustumFar].d - farPlane;
    }
}

void Camera::CalculateLayerCullDistances(float* outDistances, float baseFarDistance) const
{
    for (int i = 0; i < kNumLayers; ++i)
        outDistances[i] = (m_LayerCullDistances[i] == 0.0f ? m_FarClip : m_LayerCullDistances[i]) + baseFarDistance;
}

void Camera::CalculateCullingParameters(SceneCullingParameters& parameters, bool useOcclusion) const
{
    parameters.worldToClipMatrix = GetWorldToClipMatrix();
    parameters.position = GetPosition();
    Plane planes[kPlaneFrustumCount];
    float baseFarDistance = 0.0f;
    CalculateFrustumPlanes(parameters.worldToClipMatrix, m_FarClip, baseFarDistance, false, planes);

    parameters.lodPosition = parameters.position;
    parameters.fieldOfView = m_FieldOfView;
    parameters.orthoSize = m_OrthographicSize;
    parameters.isOrthographic = m_Orthographic;
    parameters.cameraPixelHeight = (int)GetScreenViewportRect().height;
    for (int i = 0; i < kPlaneFrustumCount; ++i)
        parameters.cullingPlanes[i] = planes[i];
    parameters.cullingPlaneCount = kPlaneFrustumCount;
    parameters.layerCull = kLayerCullNone;
    parameters.lodMasks = NULL;
    parameters.occlusionBuffer = NULL;
    parameters.useOcclusionCulling = useOcclusion;
    parameters.cullingMask = m_CullingMask.m_Bits;
    if (m_LayerCullSpherical)
    {
        std::copy(m_LayerCullDistances, m_LayerCullDistances + kNumLayers, parameters.layerCullDistances);
        parameters.layerCull = kLayerCullSpherical;
    }
    else
    {
        CalculateLayerCullDistances(parameters.layerCullDistances, baseFarDistance);
        parameters.layerCull = kLayerCullPlanar;
    }
}

void Camera::Cull(bool force, bool useOcclusion)
{
    m_VisibleNodes.resize_uninitialized(0);
    if (!IsValidToRender())
        return;
    CameraPrivate::ScopedCullingInProgress culling;
    CameraPrivate::SendCameraMessage(*this, kPreCull);
    SceneCullingParameters parameters;
    CalculateCullingParameters(parameters, useOcclusion);
    if (parameters.cullingMask != 0)
    {
        if (MonoMethod* cullTerrains = GetCommonMethod(CommonScriptingClasses::kCullAllTerrains))
        {
            int mask = (int)parameters.cullingMask;
            void* arguments[] = { &mask };
            CallStaticMonoMethod(cullTerrains, arguments);
        }
    }
    if ((IsActive() && GetEnabled()) || force)
        GetCuller().Cull(parameters, &m_IntermediateRenderers, m_VisibleNodes);
}

CameraPrivate::ScopedCullingInProgress::ScopedCullingInProgress() : m_Raised(true) { Culler::CullingInProgress()++; }

CameraPrivate::ScopedCullingInProgress::~ScopedCullingInProgress() { Release(); }

void CameraPrivate::ScopedCullingInProgress::Release()
{
    if (m_Raised)
        Culler::CullingInProgress()--;
    m_Raised = false;
}
