/*
 * Holds a camera's settings and passes the heavy work to helpers: culling, clearing and cube-face
 * calls build a short-lived helper around the camera, while its renderer and depth-texture helpers
 * live as long as it does. Setters that affect the projection store their value and raise dirty
 * flags instead of computing a matrix. The viewport is stored as fractions, turned into pixels on
 * request, and drives the aspect ratio unless one was set explicitly. A new depth or target can
 * make the camera leave and rejoin the render manager, whose pointer is tested before use because
 * it may be null.
 */
#include "Runtime/Camera/Camera.h"

#include <math.h>
#include <algorithm>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Camera/Private/CameraPrivate.h"
#include "Runtime/Camera/Private/CameraClear.h"
#include "Runtime/Camera/Private/CameraCubeFaces.h"
#include "Runtime/Camera/Private/CameraCulling.h"
#include "Runtime/Camera/Private/CameraDepthTextures.h"
#include "Runtime/Camera/Private/CameraRenderer.h"
#include "Runtime/Camera/Renderers/Culler.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Transform/Transform.h"

// The renderer and depth-texture helpers receive the camera before its settings have values, so
// ResetToDefaults runs first in the body and CreateRenderLoop gets a camera already filled in.
// m_CurrentTargetTexture is set here because ResetToDefaults leaves it alone.
Camera::Camera(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_RenderLoop(NULL), m_Renderer(new CameraRenderer(*this)), m_DepthTextures(new CameraDepthTextures(*this)),
      m_CurrentTargetTexture(NULL)
{
    ResetToDefaults();
    m_VisibleNodes.reserve(200);
    m_RenderLoop = CreateRenderLoop(*this);
}

// The camera leaves the manager first, so the manager does not keep a pointer to it during
// teardown. The render loop is a raw pointer and has to be deleted by hand; m_Renderer is freed by
// its unique_ptr after this body, so it outlives the render loop.
Camera::~Camera()
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->RemoveCamera(this);
    DeleteIntermediateRenderers();
    m_DepthTextures.reset();
    m_Culler.reset();
    DeleteRenderLoop(m_RenderLoop);
}

// Shared by the constructor and Reset, so a new setting needs its default only here.
void Camera::ResetToDefaults()
{
    m_ClearFlags = kSkybox;
    m_BackGroundColor = ColorRGBAf(49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f);
    m_NormalizedViewPortRect = Rectf(0.0f, 0.0f, 1.0f, 1.0f);
    m_CullingMask.m_Bits = 0xFFFFFFFFu;
    m_Depth = 0.0f;
    m_Velocity = Vector3f::zero;
    m_LastPosition = Vector3f::zero;
    m_OrthographicSize = 100.0f;
    m_FieldOfView = 60.0f;
    m_NearClip = 0.3f;
    m_FarClip = 1000.0f;
    m_RenderingPath = -1;
    // A distance of 0 means the far plane, so no layer starts with a range of its own.
    std::fill(m_LayerCullDistances, m_LayerCullDistances + kNumLayers, 0.0f);
    m_LayerCullSpherical = 0;
    m_Aspect = 1.0f;
    m_SortMode = 0;
    m_WorldToCameraMatrix = Matrix4x4f::identity;
    m_ProjectionMatrix = Matrix4x4f::identity;
    m_WorldToClipMatrix = Matrix4x4f::identity;
    // The identity matrices above are placeholders: all three are flagged stale. The implicit
    // flags mark the view, projection and aspect as derived rather than set by a caller.
    m_DirtyWorldToCameraMatrix = m_DirtyProjectionMatrix = m_DirtyWorldToClipMatrix = 1;
    m_ImplicitWorldToCameraMatrix = m_ImplicitProjectionMatrix = m_ImplicitAspect = 1;
    m_Orthographic = false;
    m_OcclusionCulling = 1;
    m_TargetTexture = CameraTargetTexture();
    m_HDR = false;
    m_UsingHDR = 0;
    m_CubemapFace = -1;
    m_ReplacementShader = PPtr<Shader>();
    m_ReplacementTag.clear();
    m_DepthTextureMode = 0;
}

void Camera::Reset()
{
    Super::Reset();
    ResetToDefaults();
}

void Camera::AddToManager()
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->AddCamera(this);
    // The window may have changed size since the aspect was last worked out; an explicit aspect is
    // kept.
    if (m_ImplicitAspect)
        ResetAspect();
    // Motion tracking restarts from the present position, so a position recorded before joining
    // does not linger as the last one.
    m_LastPosition = GetPosition();
    m_Velocity = Vector3f::zero;
}

void Camera::RemoveFromManager()
{
    // The member is tested directly because GetCuller would create a culler just to flush it.
    if (m_Culler)
        m_Culler->Flush();
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->RemoveCamera(this);
}

void Camera::DeleteIntermediateRenderers()
{
    ClearIntermediateRenderers(m_IntermediateRenderers, 0);
}

// Creates the culler on first use. The camera keeps ownership, so the reference must not be held
// beyond the camera's life.
Culler& Camera::GetCuller()
{
    if (m_Culler == NULL)
        m_Culler.reset(new Culler());
    return *m_Culler;
}

// The jobs of the classes beside the camera.

void Camera::CalculateCullingParameters(SceneCullingParameters& parameters, bool useOcclusion) const
{
    // The helper is built on a non-const camera, as Cull also needs, so this const method has to
    // cast; the helper lasts only for this call.
    CameraCulling(const_cast<Camera&>(*this)).CalculateCullingParameters(parameters, useOcclusion);
}

void Camera::CalculateFrustumPlanes(const Matrix4x4f& worldToClip, float farPlane, float& outBaseFarDistance,
                                    bool rebuildFromTransform, Plane* outPlanes) const
{
    CameraCulling(const_cast<Camera&>(*this)).CalculateFrustumPlanes(worldToClip, farPlane, outBaseFarDistance, rebuildFromTransform, outPlanes);
}

void Camera::CalculateLayerCullDistances(float* outDistances, float baseFarDistance) const
{
    CameraCulling(const_cast<Camera&>(*this)).CalculateLayerCullDistances(outDistances, baseFarDistance);
}

void Camera::Cull(bool force, bool useOcclusion) { CameraCulling(*this).Cull(force, useOcclusion); }
void Camera::Render(int flags, Shader* shader, const std::string& tag) { m_Renderer->Render(flags, shader, tag); }
void Camera::RenderOnDemand(int flags, Shader* shader, const std::string& tag) { m_Renderer->RenderOnDemand(flags, shader, tag); }
// False means the camera was destroyed during the render, so the result is returned without
// touching a member, and a caller must not use the camera after it.
bool Camera::DoRender(bool quiet, Shader* shader, const std::string& tag) { return m_Renderer->DoRender(quiet, shader, tag); }
void Camera::SetupRender(int renderFlags) { m_Renderer->SetupRender(renderFlags); }
void Camera::SetCameraShaderProperties() { m_Renderer->SetCameraShaderProperties(); }
int Camera::GetRenderingPath() const { return m_Renderer->GetRenderingPath(); }
bool Camera::UsesIntermediateImageFilterTexture() const { return m_Renderer->UsesIntermediateImageFilterTexture(); }
bool Camera::RendersStraightToFrameBuffer() const { return m_Renderer->RendersStraightToFrameBuffer(); }
void Camera::RenderFlaresAndScripts() { m_Renderer->RenderFlaresAndScripts(); }
void Camera::RenderGUILayer() { m_Renderer->RenderGUILayer(); }
void Camera::SetupCurrent(Camera* camera) { CameraRenderer::SetupCurrent(camera); }
// The save and restore calls reach the same renderer object, so whatever it keeps from the first
// is still there for the second.
void Camera::SaveRenderState() { m_Renderer->SaveRenderState(); }
void Camera::RestoreRenderState() { m_Renderer->RestoreRenderState(); }
void Camera::UpdateDepthTextures() { m_DepthTextures->Update(); }
void Camera::ReleaseDepthTextures() { m_DepthTextures->Release(); }
void Camera::RenderDepthTexture(RenderTexture*& slot, int colorFormat, Shader* shader, const ColorRGBAf& clearColor, const char* property)
{
    m_DepthTextures->RenderDepthTexture(slot, colorFormat, shader, clearColor, property);
}
RenderTexture* Camera::GetDepthTexture() const { return m_DepthTextures->GetDepth(); }
RenderTexture* Camera::GetDepthNormalsTexture() const { return m_DepthTextures->GetDepthNormals(); }

bool Camera::RenderToCubemap(RenderTexture* cube, int faceMask) { return CameraCubeFaces(*this).RenderToCubemap(cube, faceMask); }
bool Camera::RenderToCubemap(Cubemap* cubemap, int faceMask) { return CameraCubeFaces(*this).RenderToCubemap(cubemap, faceMask); }

Vorna::Material* Camera::GetSkyboxMaterial() const { return CameraClear(*this).GetSkyboxMaterial(); }

void Camera::ClearWithSkybox(UInt32 flags, const Rectf& rect, const ColorRGBAf& color, bool hasSkybox, float depth, int stencil)
{
    CameraClear::ClearWithSkybox(flags, rect, color, hasSkybox, depth, stencil);
}
void Camera::RenderSkybox() { CameraClear(*this).RenderSkybox(); }
void Camera::DoClear() { CameraClear(*this).DoClear(); }
void Camera::ClearWithSkyboxForScript(bool clearDepth, Camera* camera) { CameraClear::ClearWithSkyboxForScript(clearDepth, camera); }

// Settings.

void Camera::SetNormalizedViewportRect(const Rectf& rect)
{
    m_NormalizedViewPortRect = rect;
    // An explicit aspect survives a viewport change; only an implicit one follows the new shape.
    // ResetAspect also marks the projection dirty.
    if (m_ImplicitAspect)
        ResetAspect();
}

void Camera::SetDepth(float depth)
{
    // Stored before the camera is removed and added again, so that AddCamera sees the new depth.
    // An inactive or disabled camera just keeps the value.
    m_Depth = depth;
    if (IsActive() && GetEnabled())
    {
        if (RenderManager* manager = GetRenderManagerPtr())
        {
            manager->RemoveCamera(this);
            manager->AddCamera(this);
        }
    }
}

// This setter and the four below mark the projection and the world-to-clip matrix stale together,
// since the second is built from the first.
void Camera::SetFov(float fov) { m_FieldOfView = fov; MarkProjectionDirty(); }
void Camera::SetNear(float value) { m_NearClip = value; MarkProjectionDirty(); }
void Camera::SetFar(float value) { m_FarClip = value; MarkProjectionDirty(); }
void Camera::SetOrthographicSize(float size) { m_OrthographicSize = size; MarkProjectionDirty(); }
void Camera::SetOrthographic(bool orthographic) { m_Orthographic = orthographic; MarkProjectionDirty(); }

// Clearing the implicit flag stops viewport changes and AddToManager from overwriting this value,
// until ResetAspect turns it back on.
void Camera::SetAspect(float aspect)
{
    m_Aspect = aspect;
    m_ImplicitAspect = 0;
    MarkProjectionDirty();
}

void Camera::ResetAspect()
{
    const Rectf viewport = GetScreenViewportRect();
    // Uses the clipped pixel viewport: 400 by 600 pixels gives about 0.667. A viewport of zero
    // height gets 1 instead of a division by zero.
    m_Aspect = viewport.height != 0.0f ? viewport.width / viewport.height : 1.0f;
    m_ImplicitAspect = 1;
    MarkProjectionDirty();
}

void Camera::SetLayerCullDistances(const float* distances)
{
    std::copy(distances, distances + kNumLayers, m_LayerCullDistances);
}

Shader* Camera::GetReplacementShader() const
{
    return m_ReplacementShader.Resolve();
}

void Camera::SetReplacementShader(Shader* shader, const std::string& tag)
{
    m_ReplacementShader = shader;
    m_ReplacementTag = tag;
}

// Stricter than a nonzero instance ID: an ID that no longer resolves counts as having no target.
bool Camera::HasTargetTexture() const
{
    return GetTargetTexture() != NULL;
}

RenderTexture* Camera::GetTargetTexture() const
{
    // ID 0 means no target and skips the lookup. Other IDs are resolved at each call, so the
    // result can turn null between calls.
    return m_TargetTexture.instanceID != 0 ? static_cast<RenderTexture*>(ResolvePPtr(m_TargetTexture.instanceID, ClassID(RenderTexture))) : NULL;
}

void Camera::SetTargetTextureInstanceID(SInt32 instanceID)
{
    if (instanceID == m_TargetTexture.instanceID)
        return;
    RenderManager* manager = GetRenderManagerPtr();
    // Read before the camera is removed below, because removal may change which camera is current.
    Camera* current = manager ? manager->GetCurrentCamera() : NULL;
    // Must be asked before the new ID is stored, as it resolves whatever ID the member holds.
    const bool hadTarget = HasTargetTexture();
    m_TargetTexture.instanceID = instanceID;
    if (IsAddedToManager() && manager)
    {
        manager->RemoveCamera(this);
        manager->AddCamera(this);
        // The current camera is put back only for a switch from one live texture to another. When
        // either the old or the new target is missing, the manager's own choice after the re-add
        // stands.
        if (current == this && hadTarget && HasTargetTexture())
            manager->SetCurrentCamera(this);
    }
}

// Viewport.

void Camera::GetTargetSize(float& width, float& height) const
{
    RenderManager* manager = GetRenderManagerPtr();
    const Rectf window = manager ? manager->GetWindowRect() : Rectf(0.0f, 0.0f, 128.0f, 128.0f);
    width = window.width;
    height = window.height;
}

Rectf Camera::GetScreenViewportRect() const
{
    float width, height;
    GetTargetSize(width, height);
    const Rectf& n = m_NormalizedViewPortRect;
    Rectf rect(n.x * width, n.y * height, n.width * width, n.height * height);
    // With a size of 800 by 600 and a normalized rect of (0.5, 0, 1, 1), the pixel rect is (400,
    // 0, 800, 600), and clipping leaves it 400 by 600.
    rect.Intersect(Rectf(0.0f, 0.0f, width, height));
    return rect;
}

Rectf Camera::GetRenderRectangle() const
{
    return GetScreenViewportRect();
}

void Camera::SetPixelRect(const Rectf& rect)
{
    float width, height;
    GetTargetSize(width, height);
    // An empty target would divide by zero. Otherwise (200, 150, 400, 300) in 800 by 600 is stored
    // as (0.25, 0.25, 0.5, 0.5).
    if (width == 0.0f || height == 0.0f)
        SetNormalizedViewportRect(Rectf());
    else
        SetNormalizedViewportRect(Rectf(rect.x / width, rect.y / height, rect.width / width, rect.height / height));
}

bool Camera::IsValidToRender() const
{
    const Rectf& r = m_NormalizedViewPortRect;
    // Written as negated comparisons so that a NaN size is rejected too; the near and far test
    // below does the same.
    if (!(r.width > 0.00001f) || !(r.height > 0.00001f))
        return false;
    // Rejects a viewport wholly outside the 0 to 1 square: x -0.5 with width 0.5 ends exactly at 0
    // and is refused, while width 0.6 still shows a strip.
    if (r.x >= 1.0f || r.x + r.width <= 0.0f || r.y >= 1.0f || r.y + r.height <= 0.0f)
        return false;
    if (!(m_NearClip < m_FarClip))
        return false;
    // An orthographic view may have a near plane at or behind the camera; a perspective one needs
    // it above 0. fabsf lets negative sizes and angles through and refuses only values close to
    // zero.
    if (m_Orthographic)
        return fabsf(m_OrthographicSize) >= 0.000001f;
    return m_NearClip > 0.0f && fabsf(m_FieldOfView) >= 0.000001f;
}

void Camera::CopyFrom(const Camera& other)
{
    Transform* mine = CameraPrivate::TransformOf(*this);
    Transform* theirs = CameraPrivate::TransformOf(other);
    // Without both transforms the placement is left as it is, and the settings below are still
    // copied.
    if (mine && theirs)
    {
        mine->SetLocalScale(theirs->GetLocalScale());
        mine->SetPosition(theirs->GetPosition());
        mine->SetRotation(theirs->GetRotation());
    }
    Vorna::GameObject* gameObject = GetGameObject();
    const Vorna::GameObject* otherObject = other.GetGameObject();
    if (gameObject && otherObject)
        gameObject->SetLayer(otherObject->GetLayer());

    m_ClearFlags = other.m_ClearFlags;
    m_BackGroundColor = other.m_BackGroundColor;
    m_NormalizedViewPortRect = other.m_NormalizedViewPortRect;
    m_CullingMask = other.m_CullingMask;
    m_Depth = other.m_Depth;
    m_Velocity = other.m_Velocity;
    m_LastPosition = other.m_LastPosition;
    m_OrthographicSize = other.m_OrthographicSize;
    m_FieldOfView = other.m_FieldOfView;
    m_NearClip = other.m_NearClip;
    m_FarClip = other.m_FarClip;
    m_Aspect = other.m_Aspect;
    // Cached matrices travel with their dirty and implicit flags; copying one without the other
    // could present a stale matrix as current.
    m_WorldToCameraMatrix = other.m_WorldToCameraMatrix;
    m_ProjectionMatrix = other.m_ProjectionMatrix;
    m_WorldToClipMatrix = other.m_WorldToClipMatrix;
    m_DirtyWorldToCameraMatrix = other.m_DirtyWorldToCameraMatrix;
    m_DirtyProjectionMatrix = other.m_DirtyProjectionMatrix;
    m_DirtyWorldToClipMatrix = other.m_DirtyWorldToClipMatrix;
    m_ImplicitWorldToCameraMatrix = other.m_ImplicitWorldToCameraMatrix;
    m_ImplicitProjectionMatrix = other.m_ImplicitProjectionMatrix;
    m_ImplicitAspect = other.m_ImplicitAspect;
    m_Orthographic = other.m_Orthographic;
    // Goes through the setter so that a registered camera rejoins the manager when the target
    // differs. The depth is copied earlier, so it is already in place by then.
    SetTargetTextureInstanceID(other.m_TargetTexture.instanceID);
    m_ReplacementShader = other.m_ReplacementShader;
    m_ReplacementTag = other.m_ReplacementTag;
    m_DepthTextureMode = other.m_DepthTextureMode;
    // The transform change above marked the view dirty; the copied flags stand.
    m_DirtyWorldToCameraMatrix = other.m_DirtyWorldToCameraMatrix;
    m_DirtyWorldToClipMatrix = other.m_DirtyWorldToClipMatrix;
}
