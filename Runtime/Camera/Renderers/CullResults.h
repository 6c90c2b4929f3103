#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"

enum
{
    kMaxCullingPlanes = 10,
    kCullingLayerCount = 32,
};

// Indices of the planes a camera fills, in this order.
enum CullingPlaneIndex
{
    kCullingPlaneLeft = 0,
    kCullingPlaneRight = 1,
    kCullingPlaneBottom = 2,
    kCullingPlaneTop = 3,
    kCullingPlaneNear = 4,
    kCullingPlaneFar = 5,
};

enum LayerCullMode
{
    kLayerCullNone = 0,
    // Each entry is the far plane's distance term for its layer.
    kLayerCullPlanar = 1,
    // Each entry is a radius around the position; 0 is unlimited.
    kLayerCullSpherical = 2,
};

// What culling needs to know about one view.
struct SceneCullingParameters
{
    SceneCullingParameters();

    Vector3f lodPosition;
    float fieldOfView;
    float orthoSize;
    int cameraPixelHeight;
    Plane cullingPlanes[kMaxCullingPlanes];
    int cullingPlaneCount;
    UInt32 cullingMask;
    float layerCullDistances[kCullingLayerCount];
    int layerCull;
    bool isOrthographic;
    bool useOcclusionCulling;
    // Set and cleared by the scene during a pass.
    const UInt8* lodMasks;
    void* occlusionBuffer;
    Matrix4x4f worldToClipMatrix;
    Vector3f position;
};

// One visible renderer: its placement (copied once every callback of the pass has run), the
// renderer and its level-of-detail fade (0.999 when not fading).
struct VisibleNode : public RendererTransformInfo
{
    void SetTransformInfo(const RendererTransformInfo& info) { static_cast<RendererTransformInfo&>(*this) = info; }

    BaseRenderer* renderer;
    float lodFade;
};

typedef dynamic_array<VisibleNode> VisibleNodes;
