#include "Runtime/Camera/Camera.h"

#include <math.h>
#include <algorithm>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Platform/System/SystemTime.h"
#include "Runtime/Camera/Base/CameraUtil.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/ObjectRenderSetup.h"
#include "Runtime/Camera/RenderLoops/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/Camera/VornaScene.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{

int BuiltinVectorIndex(const char* name)
{
    int index = -1;
    FindBuiltinVector(name, &index);
    return index;
}

int BuiltinMatrixIndex(const char* name)
{
    int index = -1;
    FindBuiltinMatrix(name, &index);
    return index;
}

void SetVector(BuiltinParamValues& values, int index, float x, float y, float z, float w)
{
    if (index >= 0)
        values.SetVectorParam(index, Vector4f(x, y, z, w));
}

void ActivateScreen(GfxDevice&)
{
    RenderTexture::SetActive(NULL);
}

// Rows of the view rotation of each cube face.
const float kCubeFaceBases[6][3][3] = {
    { { 0, 0, -1 }, { 0, -1, 0 }, { -1, 0, 0 } },
    { { 0, 0, 1 }, { 0, -1, 0 }, { 1, 0, 0 } },
    { { 1, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 } },
    { { 1, 0, 0 }, { 0, 0, -1 }, { 0, 1, 0 } },
    { { 1, 0, 0 }, { 0, -1, 0 }, { 0, 0, -1 } },
    { { -1, 0, 0 }, { 0, -1, 0 }, { 0, 0, 1 } },
};

bool MultisamplingActive();

Shader* FindSupportedShader(const char* name)
{
    ScriptMapper* mapper = GetScriptMapper();
    Shader* shader = mapper ? mapper->FindShader(name) : NULL;
    return shader != NULL && shader->IsSupported() ? shader : NULL;
}

const QualitySetting* CurrentQuality()
{
    const QualitySettings* quality = GetQualitySettingsPtr();
    return quality ? &quality->GetCurrent() : NULL;
}

int CurrentAntiAliasing()
{
    const QualitySetting* quality = CurrentQuality();
    return quality ? quality->antiAliasing : 0;
}

bool MultisamplingActive()
{
    return gGraphicsCaps.hasMultiSample && CurrentAntiAliasing() > 1;
}

Transform* TransformOf(const Camera& camera)
{
    Vorna::GameObject* gameObject = const_cast<Camera&>(camera).GetGameObject();
    return gameObject ? gameObject->QueryComponent<Transform>() : NULL;
}

void SendCameraMessage(Camera& camera, const MessageIdentifier& message)
{
    MessageData data;
    camera.SendMessageToGameObject(message, data);
}

// The culling-in-progress counter, raised and lowered in one pair.
class ScopedCullingInProgress
{
public:
    ScopedCullingInProgress() : m_Raised(true) { Culler::CullingInProgress()++; }
    ~ScopedCullingInProgress() { Release(); }
    void Release()
    {
        if (m_Raised)
            Culler::CullingInProgress()--;
        m_Raised = false;
    }

private:
    bool m_Raised;
};

float Fmod(float value, float modulus)
{
    return fmodf(value, modulus);
}
} // namespace

Camera::Camera(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Culler(NULL), m_RenderLoop(NULL), m_CurrentTargetTexture(NULL), m_DepthTexture(NULL),
      m_DepthNormalsTexture(NULL), m_SavedState()
{
    ResetToDefaults();
    m_VisibleNodes.reserve(200);
    m_RenderLoop = CreateRenderLoop(*this);
}

Camera::~Camera()
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->RemoveCamera(this);
    DeleteIntermediateRenderers();
    ReleaseDepthTextures();
    delete m_Culler;
    DeleteRenderLoop(m_RenderLoop);
}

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
    std::fill(m_LayerCullDistances, m_LayerCullDistances + kNumLayers, 0.0f);
    m_LayerCullSpherical = 0;
    m_Aspect = 1.0f;
    m_SortMode = 0;
    m_WorldToCameraMatrix = Matrix4x4f::identity;
    m_ProjectionMatrix = Matrix4x4f::identity;
    m_WorldToClipMatrix = Matrix4x4f::identity;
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

template<class TransferFunction>
void Camera::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_ClearFlags, "m_ClearFlags", kSimpleEditorMask);
    transfer.Transfer(m_BackGroundColor, "m_BackGroundColor", kSimpleEditorMask);
    transfer.Transfer(m_NormalizedViewPortRect, "m_NormalizedViewPortRect");
    transfer.Transfer(m_NearClip, "near clip plane");
    transfer.Transfer(m_FarClip, "far clip plane");
    transfer.Transfer(m_FieldOfView, "field of view", kSimpleEditorMask);
    transfer.Transfer(m_Orthographic, "orthographic");
    transfer.Align();
    transfer.Transfer(m_OrthographicSize, "orthographic size");
    transfer.Transfer(m_Depth, "m_Depth");
    transfer.Transfer(m_CullingMask, "m_CullingMask");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_TargetTexture, "m_TargetTexture");
    transfer.Transfer(m_HDR, "m_HDR");
}

IMPLEMENT_CLASS_HAS_POSTINIT(Camera)
IMPLEMENT_OBJECT_SERIALIZE(Camera)

void Camera::InitializeClass()
{
    RegisterFieldRename("Camera", "is ortho graphic", "orthographic");
}

void Camera::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, &Camera::OnTransformChanged, kMessageParameterInt);
}

void Camera::OnTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<Camera*>(receiver)->MarkViewDirty();
}

void Camera::CheckConsistency()
{
    Super::CheckConsistency();
    KeepFieldInRange<UInt32>(*this, m_ClearFlags, kSkybox, kDontClear, kSkybox, "m_ClearFlags");
    if (m_RenderingPath > 2 || m_RenderingPath < -1)
        ReportOutOfRangeField(*this, "m_RenderingPath", m_RenderingPath, m_RenderingPath > 2 ? 2 : -1, __FILE__, __LINE__);
    if (m_RenderingPath > 2)
        m_RenderingPath = 2;
    else if (m_RenderingPath < 0)
        m_RenderingPath = -1;
    if (!m_Orthographic && m_NearClip < 0.01f)
        m_NearClip = 0.01f;
    if (m_FarClip < m_NearClip + 0.01f)
        m_FarClip = m_NearClip + 0.01f;
}

void Camera::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    if (IsAddedToManager() && (awakeMode & 1) == 0)
    {
        if (RenderManager* manager = GetRenderManagerPtr())
        {
            manager->RemoveCamera(this);
            manager->AddCamera(this);
        }
    }
    m_DirtyWorldToCameraMatrix = m_DirtyProjectionMatrix = m_DirtyWorldToClipMatrix = 1;
    if (m_ImplicitAspect)
        ResetAspect();
    ConvertLegacyClearFlags();
    if (m_HDR)
    {
        if (CurrentAntiAliasing() > 0 && GetRenderingPath() == 1)
            LogMessage("HDR and MultisampleAntiAliasing (in Forward Rendering Path) is not supported. This camera will render without HDR buffers. Disable Antialiasing in the Quality settings if you want to use HDR.",
                       0, __FILE__, __LINE__, kWarning, GetInstanceID());
        const int hdrFormat = IsGfxDevice() ? GetGfxDevice().GetDefaultHDRRTFormat() : kRTFormatARGBHalf;
        if (hdrFormat < 0 || hdrFormat >= kRTFormatCount || !gGraphicsCaps.supportsRenderTextureFormat[hdrFormat])
            LogMessage("HDR RenderTexture format is not supported on this platform. This camera will render without HDR buffers.", 0,
                       __FILE__, __LINE__, kWarning, GetInstanceID());
    }
}

void Camera::ConvertLegacyClearFlags()
{
    if (m_ClearFlags >= 1 && m_ClearFlags <= 4)
        return;
    Vorna::GameObject* gameObject = GetGameObject();
    Skybox* skybox = gameObject ? gameObject->QueryComponent<Skybox>() : NULL;
    RenderSettings* settings = GetRenderSettingsPtr();
    if (skybox && skybox->GetEnabled() && settings && settings->GetSkyboxMaterial() && !m_Orthographic)
        m_ClearFlags = kSkybox;
    else if (m_ClearFlags == 256)
        m_ClearFlags = kDepthOnly;
    else if (m_ClearFlags == 16384 || m_ClearFlags == 16640)
        m_ClearFlags = kSolidColor;
    else if (m_ClearFlags == 0)
        m_ClearFlags = kDontClear;
    else
        m_ClearFlags = kSkybox;
}

void Camera::AddToManager()
{
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->AddCamera(this);
    if (m_ImplicitAspect)
        ResetAspect();
    m_LastPosition = GetPosition();
    m_Velocity = Vector3f::zero;
}

void Camera::RemoveFromManager()
{
    if (m_Culler)
        m_Culler->Flush();
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->RemoveCamera(this);
}

void Camera::DeleteIntermediateRenderers()
{
    ClearIntermediateRenderers(m_IntermediateRenderers, 0);
}

Culler& Camera::GetCuller()
{
    if (m_Culler == NULL)
        m_Culler = new Culler();
    return *m_Culler;
}

// Settings.

void Camera::SetNormalizedViewportRect(const Rectf& rect)
{
    m_NormalizedViewPortRect = rect;
    if (m_ImplicitAspect)
        ResetAspect();
}

void Camera::SetDepth(float depth)
{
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

void Camera::SetFov(float fov) { m_FieldOfView = fov; MarkProjectionDirty(); }
void Camera::SetNear(float value) { m_NearClip = value; MarkProjectionDirty(); }
void Camera::SetFar(float value) { m_FarClip = value; MarkProjectionDirty(); }
void Camera::SetOrthographicSize(float size) { m_OrthographicSize = size; MarkProjectionDirty(); }
void Camera::SetOrthographic(bool orthographic) { m_Orthographic = orthographic; MarkProjectionDirty(); }

void Camera::SetAspect(float aspect)
{
    m_Aspect = aspect;
    m_ImplicitAspect = 0;
    MarkProjectionDirty();
}

void Camera::ResetAspect()
{
    const Rectf viewport = GetScreenViewportRect();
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

bool Camera::HasTargetTexture() const
{
    return GetTargetTexture() != NULL;
}

RenderTexture* Camera::GetTargetTexture() const
{
    return m_TargetTexture.instanceID != 0 ? static_cast<RenderTexture*>(ResolvePPtr(m_TargetTexture.instanceID, ClassID(RenderTexture))) : NULL;
}

bool Camera::UsesIntermediateImageFilterTexture() const
{
    return !MultisamplingActive() && m_RenderLoop->m_ImageFilters.HasOpaqueFilters();
}

bool Camera::RendersStraightToFrameBuffer() const
{
    return MultisamplingActive() || (m_ClearFlags != kSkybox && m_ClearFlags != kSolidColor);
}

void Camera::SetTargetTextureInstanceID(SInt32 instanceID)
{
    if (instanceID == m_TargetTexture.instanceID)
        return;
    RenderManager* manager = GetRenderManagerPtr();
    Camera* current = manager ? manager->GetCurrentCamera() : NULL;
    const bool hadTarget = HasTargetTexture();
    m_TargetTexture.instanceID = instanceID;
    if (IsAddedToManager() && manager)
    {
        manager->RemoveCamera(this);
        manager->AddCamera(this);
        if (current == this && hadTarget && HasTargetTexture())
            manager->SetCurrentCamera(this);
    }
}

// Matrices.

const Matrix4x4f& Camera::GetProjectionMatrix() const
{
    if (m_DirtyProjectionMatrix && m_ImplicitProjectionMatrix)
    {
        if (m_Orthographic)
            m_ProjectionMatrix.SetOrtho(-m_OrthographicSize * m_Aspect, m_OrthographicSize * m_Aspect, -m_OrthographicSize,
                                        m_OrthographicSize, m_NearClip, m_FarClip);
        else
            m_ProjectionMatrix.SetPerspective(m_FieldOfView, m_Aspect, m_NearClip, m_FarClip);
        m_DirtyProjectionMatrix = 0;
    }
    return m_ProjectionMatrix;
}

const Matrix4x4f& Camera::GetWorldToCameraMatrix() const
{
    if (m_DirtyWorldToCameraMatrix && m_ImplicitWorldToCameraMatrix)
    {
        m_WorldToCameraMatrix.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
        if (Transform* transform = TransformOf(*this))
            m_WorldToCameraMatrix *= transform->GetInverseWorldMatrixWithoutScale();
        m_DirtyWorldToCameraMatrix = 0;
    }
    return m_WorldToCameraMatrix;
}

const Matrix4x4f& Camera::GetWorldToClipMatrix() const
{
    if (m_DirtyWorldToClipMatrix || m_DirtyProjectionMatrix || m_DirtyWorldToCameraMatrix)
    {
        MultiplyMatrices4x4(GetProjectionMatrix(), GetWorldToCameraMatrix(), m_WorldToClipMatrix);
        m_DirtyWorldToClipMatrix = 0;
    }
    return m_WorldToClipMatrix;
}

Matrix4x4f Camera::GetCameraToWorldMatrix() const
{
    Matrix4x4f result;
    InvertMatrix4x4(GetWorldToCameraMatrix(), result);
    return result;
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4f& matrix)
{
    m_WorldToCameraMatrix = matrix;
    m_ImplicitWorldToCameraMatrix = 0;
    m_DirtyWorldToClipMatrix = 1;
}

void Camera::SetProjectionMatrix(const Matrix4x4f& matrix)
{
    m_ProjectionMatrix = matrix;
    m_ImplicitProjectionMatrix = 0;
    m_DirtyWorldToClipMatrix = 1;
}

void Camera::ResetWorldToCameraMatrix()
{
    m_ImplicitWorldToCameraMatrix = 1;
    MarkViewDirty();
}

void Camera::ResetProjectionMatrix()
{
    m_ImplicitProjectionMatrix = 1;
    MarkProjectionDirty();
}

namespace
{
bool HasOffDiagonal3x3(const Matrix4x4f& m)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != c && m.Get(r, c) != 0.0f)
                return true;
    return false;
}

// Row 4 plus sign times row 3, as the plane (xyz, w).
void DepthPlane(const Matrix4x4f& m, float sign, Vector3f& normal, float& w)
{
    normal = Vector3f(m.Get(3, 0) + sign * m.Get(2, 0), m.Get(3, 1) + sign * m.Get(2, 1), m.Get(3, 2) + sign * m.Get(2, 2));
    w = m.Get(3, 3) + sign * m.Get(2, 3);
}
} // namespace

float Camera::GetProjectionNear() const
{
    if (m_ImplicitProjectionMatrix || HasOffDiagonal3x3(m_ProjectionMatrix))
        return m_NearClip;
    Vector3f normal;
    float w;
    DepthPlane(m_ProjectionMatrix, 1.0f, normal, w);
    const float length = Magnitude(normal);
    return length > 0.0f ? -w / length : m_NearClip;
}

float Camera::GetProjectionFar() const
{
    if (m_ImplicitProjectionMatrix || HasOffDiagonal3x3(m_ProjectionMatrix))
        return m_FarClip;
    Vector3f normal;
    float w;
    DepthPlane(m_ProjectionMatrix, -1.0f, normal, w);
    const float length = Magnitude(normal);
    return length > 0.0f ? w / length : m_FarClip;
}

Matrix4x4f Camera::GetProjectionMatrixWithPlanes(float nearPlane, float farPlane) const
{
    Matrix4x4f result;
    if (!m_ImplicitProjectionMatrix)
    {
        // An explicit projection keeps its x and y rows; only its depth mapping changes.
        result = m_ProjectionMatrix;
        const float c = -(farPlane + nearPlane) / (farPlane - nearPlane);
        const float d = -(2.0f * farPlane * nearPlane) / (farPlane - nearPlane);
        result.Get(2, 2) = c;
        result.Get(2, 3) = d;
        return result;
    }
    if (m_Orthographic)
        result.SetOrtho(-m_OrthographicSize * m_Aspect, m_OrthographicSize * m_Aspect, -m_OrthographicSize, m_OrthographicSize,
                        nearPlane, farPlane);
    else
        result.SetPerspective(m_FieldOfView, m_Aspect, nearPlane, farPlane);
    return result;
}

Matrix4x4f Camera::GetSkyboxProjectionMatrix(float nearPlane) const
{
    return GetProjectionMatrixWithPlanes(nearPlane, m_FarClip);
}

Vector3f Camera::GetPosition() const
{
    Transform* transform = TransformOf(*this);
    return transform ? transform->GetPosition() : Vector3f::zero;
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
    if (width == 0.0f || height == 0.0f)
        SetNormalizedViewportRect(Rectf());
    else
        SetNormalizedViewportRect(Rectf(rect.x / width, rect.y / height, rect.width / width, rect.height / height));
}

bool Camera::IsValidToRender() const
{
    const Rectf& r = m_NormalizedViewPortRect;
    if (!(r.width > 0.00001f) || !(r.height > 0.00001f))
        return false;
    if (r.x >= 1.0f || r.x + r.width <= 0.0f || r.y >= 1.0f || r.y + r.height <= 0.0f)
        return false;
    if (!(m_NearClip < m_FarClip))
        return false;
    if (m_Orthographic)
        return fabsf(m_OrthographicSize) >= 0.000001f;
    return m_NearClip > 0.0f && fabsf(m_FieldOfView) >= 0.000001f;
}

// Conversions.

Vector3f Camera::WorldToScreenPoint(const Vector3f& point, bool* canProject) const
{
    const RectInt viewport = RoundRectToPixels(GetScreenViewportRect());
    Vector3f clip;
    const bool ok = GetWorldToClipMatrix().ProjectPoint(point, clip);
    if (canProject)
        *canProject = ok;
    if (!ok)
        return Vector3f::zero;
    const Vector3f axisZ = GetCameraToWorldMatrix().GetAxisZ();
    return Vector3f(viewport.x + (clip.x + 1.0f) * viewport.width * 0.5f, viewport.y + (clip.y + 1.0f) * viewport.height * 0.5f,
                    -Dot(axisZ, point - GetPosition()));
}

Vector3f Camera::ScreenToWorldPoint(const Vector3f& point, bool* canProject) const
{
    const RectInt viewport = RoundRectToPixels(GetScreenViewportRect());
    if (canProject)
        *canProject = false;
    Matrix4x4f clipToWorld;
    InvertMatrix4x4(GetWorldToClipMatrix(), clipToWorld);
    const Vector3f ndc(viewport.width != 0 ? (point.x - viewport.x) * 2.0f / viewport.width - 1.0f : -1.0f,
                       viewport.height != 0 ? (point.y - viewport.y) * 2.0f / viewport.height - 1.0f : -1.0f, 0.95f);
    Vector3f world;
    if (!clipToWorld.ProjectPoint(ndc, world))
        return Vector3f::zero;
    const Vector3f position = GetPosition();
    const Vector3f axisZ = GetCameraToWorldMatrix().GetAxisZ();
    const float distance = -Dot(axisZ, world - position);
    if (fabsf(distance) < 0.000001f)
        return Vector3f::zero;
    if (canProject)
        *canProject = true;
    const Matrix4x4f& projection = GetProjectionMatrix();
    const bool perspective = projection.Get(3, 0) != 0.0f || projection.Get(3, 1) != 0.0f || projection.Get(3, 2) != 0.0f ||
                             projection.Get(3, 3) != 1.0f;
    if (perspective)
        return position + (world - position) * (point.z / distance);
    return world + axisZ * (distance - point.z);
}

Vector3f Camera::ViewportToScreenPoint(const Vector3f& point) const
{
    const Rectf r = GetScreenViewportRect();
    return Vector3f(point.x * r.width + r.x, point.y * r.height + r.y, point.z);
}

Vector3f Camera::ScreenToViewportPoint(const Vector3f& point) const
{
    const Rectf r = GetScreenViewportRect();
    return Vector3f(r.width != 0.0f ? (point.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (point.y - r.y) / r.height : 0.0f, point.z);
}

Vector3f Camera::WorldToViewportPoint(const Vector3f& point) const
{
    return ScreenToViewportPoint(WorldToScreenPoint(point));
}

Vector3f Camera::ViewportToWorldPoint(const Vector3f& point) const
{
    return ScreenToWorldPoint(ViewportToScreenPoint(point));
}

Ray Camera::ScreenPointToRay(const Vector3f& point) const
{
    bool okA = false, okB = false;
    const Vector3f a = ScreenToWorldPoint(Vector3f(point.x, point.y, m_NearClip), &okA);
    const Vector3f b = ScreenToWorldPoint(Vector3f(point.x, point.y, m_NearClip + 1.0f), &okB);
    if (!okA || !okB)
        return Ray(GetPosition(), Vector3f(0.0f, 0.0f, 1.0f));
    const Vector3f direction = b - a;
    const float length = Magnitude(direction);
    return Ray(a, length > 1e-5f ? direction / length : Vector3f::zero);
}

Ray Camera::ViewportPointToRay(const Vector3f& point) const
{
    return ScreenPointToRay(ViewportToScreenPoint(point));
}

float Camera::GetFarPlaneWorldWidth() const
{
    const Rectf r = GetScreenViewportRect();
    const Vector3f left = ScreenToWorldPoint(Vector3f(r.x, r.y, m_FarClip));
    const Vector3f right = ScreenToWorldPoint(Vector3f(r.x + r.width, r.y, m_FarClip));
    return Magnitude(right - left);
}

Vorna::Material* Camera::GetSkyboxMaterial() const
{
    Vorna::GameObject* gameObject = const_cast<Camera*>(this)->GetGameObject();
    Skybox* skybox = gameObject ? gameObject->QueryComponent<Skybox>() : NULL;
    if (skybox && skybox->GetEnabled())
    {
        if (Vorna::Material* material = skybox->GetMaterial())
            return material;
    }
    RenderSettings* settings = GetRenderSettingsPtr();
    return settings ? settings->GetSkyboxMaterial() : NULL;
}

void Camera::CopyFrom(const Camera& other)
{
    Transform* mine = TransformOf(*this);
    Transform* theirs = TransformOf(other);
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
    SetTargetTextureInstanceID(other.m_TargetTexture.instanceID);
    m_ReplacementShader = other.m_ReplacementShader;
    m_ReplacementTag = other.m_ReplacementTag;
    m_DepthTextureMode = other.m_DepthTextureMode;
    // The transform change above marked the view dirty; the copied flags stand.
    m_DirtyWorldToCameraMatrix = other.m_DirtyWorldToCameraMatrix;
    m_DirtyWorldToClipMatrix = other.m_DirtyWorldToClipMatrix;
}

// Culling.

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
    ScopedCullingInProgress culling;
    SendCameraMessage(*this, kPreCull);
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

// Rendering.

void Camera::Render(int renderFlags, Shader* replacementShader, const std::string& replacementTag)
{
    if (!IsValidToRender())
        return;
    const bool explicitShader = replacementShader != NULL;
    Shader* shader = explicitShader ? replacementShader : GetReplacementShader();
    const std::string& tag = explicitShader ? replacementTag : m_ReplacementTag;

    ScopedCullingInProgress culling;
    const Vector3f position = GetPosition();
    const TimeManager* time = GetTimeManagerPtr();
    m_Velocity = (position - m_LastPosition) * (time ? time->GetInvDeltaTime() : 0.0f);
    m_LastPosition = position;

    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(this);
    UpdateDepthTextures();
    SetupRender(explicitShader ? renderFlags : renderFlags | kRenderFlagPrepareImageFilters);
    if (!DoRender(explicitShader, shader, tag))
        return;
    const bool afterSteps = (renderFlags & kRenderFlagAlwaysRunAfterSteps) || GetEnabled();
    if (afterSteps)
    {
        if (shader == NULL)
            RenderFlaresAndScripts();
        if (!explicitShader && !m_RenderLoop->m_ImageFilters.RunStage(*this, GetTargetTexture(), false))
            return;
    }
    m_CurrentTargetTexture = GetTargetTexture();
    if (afterSteps && !explicitShader)
        RenderGUILayer();
    culling.Release();
    DeleteIntermediateRenderers();
    CleanupAfterRenderLoop(*m_RenderLoop);
    ReleaseDepthTextures();
}

bool Camera::DoRender(bool suppressMessages, Shader* replacementShader, const std::string& replacementTag)
{
    if (!IsValidToRender())
        return true;
    if (!suppressMessages)
        SendCameraMessage(*this, kPreRender);
    GfxDevice& device = GetGfxDevice();
    RenderTexture* active = device.GetActiveRenderTexture();
    device.SetSRGBWrite(active != NULL ? active->GetSRGBReadWrite() : GetActiveColorSpace() == kLinearColorSpace);
    ClearWithSkybox(m_ClearFlags, GetRenderRectangle(), ColorInActiveSpace(m_BackGroundColor),
                    replacementShader == NULL && GetSkyboxMaterial() != NULL, 1.0f, 0);
    device.SetSRGBWrite(false);
    if (replacementShader != NULL)
        RenderWithReplacementShader(*m_RenderLoop, m_VisibleNodes, replacementShader, replacementTag);
    else if (!DoRenderLoop(*m_RenderLoop, GetRenderingPath(), m_VisibleNodes))
        return false;
    device.SetNormalizationBackface(kNormalizationDisabled, false);
    if (!suppressMessages)
        SendCameraMessage(*this, kPostRender);
    return true;
}

void Camera::SetupRender(int renderFlags)
{
    GfxDevice& device = GetGfxDevice();
    RenderManager* manager = GetRenderManagerPtr();
    const RectInt viewport = RoundRectToPixels(GetScreenViewportRect());
    if (manager)
    {
        int* current = manager->GetCurrentViewPortWriteable();
        current[0] = viewport.x;
        current[1] = viewport.y;
        current[2] = viewport.width;
        current[3] = viewport.height;
    }
    ImageFilters& filters = m_RenderLoop->m_ImageFilters;
    const bool usesIntermediate = UsesIntermediateImageFilterTexture();
    if (renderFlags & kRenderFlagPrepareImageFilters)
        filters.Prepare(usesIntermediate, m_HDR && m_UsingHDR);
    RenderTexture* target = GetTargetTexture();
    if (!usesIntermediate && target == NULL && RendersStraightToFrameBuffer())
        m_CurrentTargetTexture = NULL;
    else
        m_CurrentTargetTexture = filters.GetFirstTexture() != NULL ? filters.GetFirstTexture() : target;
    if (renderFlags & kRenderFlagSetRenderTarget)
    {
        int rect[4] = { viewport.x, viewport.y, viewport.width, viewport.height };
        if (m_CurrentTargetTexture != NULL)
        {
            RenderTexture::SetActive(m_CurrentTargetTexture, m_CurrentTargetTexture->IsCubemap() ? m_CubemapFace : -1);
            const RectInt r = RoundRectToPixels(GetRenderRectangle());
            rect[0] = r.x;
            rect[1] = r.y;
            rect[2] = r.width;
            rect[3] = r.height;
        }
        else
            ActivateScreen(device);
        FlipScreenRectIfNeeded(device, rect);
        device.SetViewport(rect[0], rect[1], rect[2], rect[3]);
    }
    device.SetProjectionMatrix(GetProjectionMatrix());
    device.SetViewMatrix(GetWorldToCameraMatrix());
    SetCameraShaderProperties();
    const int hdrFormat = device.GetDefaultHDRRTFormat();
    m_UsingHDR = hdrFormat >= 0 && hdrFormat < kRTFormatCount && gGraphicsCaps.supportsRenderTextureFormat[hdrFormat] &&
                 CurrentAntiAliasing() == 0;
}

void Camera::SetCameraShaderProperties()
{
    GfxDevice& device = GetGfxDevice();
    BuiltinParamValues& values = device.GetBuiltinParamValues();
    static const int kCameraPos = BuiltinVectorIndex("_WorldSpaceCameraPos");
    static const int kTime = BuiltinVectorIndex("_Time");
    static const int kSinTime = BuiltinVectorIndex("_SinTime");
    static const int kCosTime = BuiltinVectorIndex("_CosTime");
    static const int kPiTime = BuiltinVectorIndex("_PiTime");
    static const int kProjectionParams = BuiltinVectorIndex("_ProjectionParams");
    static const int kScreenParams = BuiltinVectorIndex("_ScreenParams");
    static const int kZBufferParams = BuiltinVectorIndex("_ZBufferParams");
    static const int kColorSpaceGrey = BuiltinVectorIndex("vorna_ColorSpaceGrey");
    static const int kWorldToCamera = BuiltinMatrixIndex("_WorldToCamera");
    static const int kCameraToWorld = BuiltinMatrixIndex("_CameraToWorld");

    const Vector3f position = GetPosition();
    SetVector(values, kCameraPos, position.x, position.y, position.z, 0.0f);
    Transform* transform = TransformOf(*this);
    const Matrix4x4f cameraToWorld = transform ? transform->GetWorldMatrixWithoutScale() : Matrix4x4f::identity;
    const Matrix4x4f worldToCamera = transform ? transform->GetInverseWorldMatrixWithoutScale() : Matrix4x4f::identity;
    if (kWorldToCamera >= 0)
        values.SetMatrixParam(kWorldToCamera, worldToCamera);
    if (kCameraToWorld >= 0)
        values.SetMatrixParam(kCameraToWorld, cameraToWorld);
    if (Lumaform::PropertySheet* global = GetGlobalPropertySheet())
    {
        Matrix4x4f flipY;
        flipY.SetScale(Vector3f(1.0f, -1.0f, 1.0f));
        FastPropertyName reflection;
        reflection.Init("_Reflection");
        global->SetMatrix(reflection, cameraToWorld * flipY);
    }

    const TimeManager* time = GetTimeManagerPtr();
    const float t = time ? (float)time->GetCurTime() : 0.0f;
    const float pi = 3.14159265358979f;
    SetVector(values, kTime, t / 20.0f, t, 2.0f * t, 3.0f * t);
    SetVector(values, kSinTime, sinf(t / 8.0f), sinf(t / 4.0f), sinf(t / 2.0f), sinf(t));
    SetVector(values, kCosTime, cosf(t / 8.0f), cosf(t / 4.0f), cosf(t / 2.0f), cosf(t));
    SetVector(values, kPiTime, Fmod(t, pi), Fmod(2.0f * t, pi), Fmod(3.0f * t, pi), Fmod(4.0f * t, pi));

    const float nearPlane = GetProjectionNear();
    const float farPlane = GetProjectionFar();
    SetVector(values, kProjectionParams, device.GetInvertProjectionMatrix() ? -1.0f : 1.0f, nearPlane, farPlane, 1.0f / farPlane);
    const Rectf viewport = GetScreenViewportRect();
    SetVector(values, kScreenParams, viewport.width, viewport.height, 1.0f + 1.0f / viewport.width, 1.0f + 1.0f / viewport.height);
    const float ratio = farPlane / nearPlane;
    SetVector(values, kZBufferParams, 1.0f - ratio, ratio, (1.0f - ratio) / farPlane, 1.0f / nearPlane);
    const float grey = GetActiveColorSpace() == kLinearColorSpace ? GammaToLinearSpace(0.5f) : 0.5f;
    SetVector(values, kColorSpaceGrey, grey, grey, grey, 0.5f);
}

int Camera::GetRenderingPath() const
{
    int path = m_RenderingPath;
    if (path == -1)
    {
        const PlayerSettings* settings = GetPlayerSettingsPtr();
        path = settings ? settings->m_RenderingPath : 1;
    }
    if (path == 1 || path == 2)
        return gGraphicsCaps.shaderCaps >= 20 && gGraphicsCaps.hasShaderShadows ? 1 : 0;
    return path;
}

void Camera::UpdateDepthTextures()
{
    static const int kSoftParticles = GetShaderKeywordIndex("SOFTPARTICLES_ON");
    g_ShaderKeywords.Disable(kSoftParticles);
    const int mode = m_DepthTextureMode;
    if (mode == 0 || !RenderTexture::IsEnabled() || gGraphicsCaps.shaderCaps < 20 || !gGraphicsCaps.supportsRenderTextureFormat[kRTFormatDepth])
        return;
    const QualitySetting* quality = CurrentQuality();
    if (quality != NULL && quality->softParticles && (mode & kDepthTextureModeDepth))
        g_ShaderKeywords.Enable(kSoftParticles);
    if (!IsValidToRender())
        return;
    bool rendered = false;
    if (mode & kDepthTextureModeDepth)
    {
        RenderDepthTexture(m_DepthTexture, kRTFormatDepth, FindSupportedShader("Hidden/Camera-DepthTexture"), ColorRGBAf(1, 1, 1, 1),
                           "_CameraDepthTexture");
        rendered = true;
    }
    if (mode & kDepthTextureModeDepthNormals)
    {
        RenderDepthTexture(m_DepthNormalsTexture, kRTFormatARGB32, FindSupportedShader("Hidden/Camera-DepthNormalTexture"),
                           ColorRGBAf(0.5f, 0.5f, 1, 1), "_CameraDepthNormalsTexture");
        rendered = true;
    }
    if (rendered)
        RenderTexture::SetActive(NULL);
}

void Camera::RenderDepthTexture(RenderTexture*& slot, int colorFormat, Shader* shader, const ColorRGBAf& clearColor, const char* property)
{
    if (shader == NULL)
        return;
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    if (pool == NULL)
        return;
    if (slot != NULL)
        pool->ReleaseTempBuffer(slot);
    slot = pool->GetTempBuffer(-1, -1, kDepthFormat24, colorFormat, false, false, RenderBufferManager::kColorSpaceNeverSRGB);
    if (slot == NULL)
        return;
    RenderTexture::SetActive(slot);
    GfxDevice& device = GetGfxDevice();
    device.Clear(kGfxClearAll, clearColor.GetPtr(), 1.0f, 0);
    SetupRender(0);
    {
        ScopedCullingInProgress culling;
        RenderWithReplacementShader(*m_RenderLoop, m_VisibleNodes, shader, "RenderType");
    }
    device.SetNormalizationBackface(kNormalizationDisabled, false);
    FastPropertyName name;
    name.Init(property);
    RenderTexture::SetGlobalShaderProperty(name.index, slot);
}

void Camera::ReleaseDepthTextures()
{
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    for (RenderTexture** slot : { &m_DepthTexture, &m_DepthNormalsTexture })
    {
        if (*slot != NULL && pool != NULL)
            pool->ReleaseTempBuffer(*slot);
        *slot = NULL;
    }
}

bool Camera::RenderToCubemap(RenderTexture* cube, int faceMask)
{
    if (cube == NULL || !cube->IsCubemap())
    {
        LogMessageString("Render texture must be a cubemap", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    if (!RenderTexture::IsEnabled() || !gGraphicsCaps.hasRenderToCubemap)
        return false;
    return RenderCubeFaces(cube, faceMask, 0);
}

bool Camera::RenderToCubemap(Cubemap* cubemap, int faceMask)
{
    if (cubemap == NULL)
    {
        LogMessageString("Cubemap is null", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    const int format = cubemap->GetTextureFormat();
    if (format != kTexFormatARGB32 && format != kTexFormatRGB24)
    {
        LogMessageString("Unsupported cubemap format - needs to be ARGB32 or RGB24", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return false;
    }
    if (!RenderTexture::IsEnabled())
        return false;
    Renderer::ProcessChangedTransforms();
    RenderBufferManager* pool = GetRenderBufferManagerPtr();
    const int size = cubemap->GetDataWidth();
    RenderTexture* temporary =
        pool != NULL ? pool->GetTempBuffer(size, size, kDepthFormat24, kRTFormatARGB32, false, true, RenderBufferManager::kColorSpaceFollowActive)
                     : NULL;
    if (temporary == NULL)
    {
        LogMessageString("Error while rendering to cubemap - failed to get temporary render texture", 0, __FILE__, __LINE__, kError,
                         GetInstanceID());
        return false;
    }
    const SInt32 cubemapID = cubemap->GetInstanceID();
    const SInt32 temporaryID = temporary->GetInstanceID();
    const bool alive = RenderCubeFaces(temporary, faceMask, cubemapID);
    // Scripts run while the faces render and may destroy the textures.
    if (RenderTexture* still = CastByClassID<RenderTexture>(Object::InstanceIDToObjectThreadSafe(temporaryID)))
        pool->ReleaseTempBuffer(still);
    cubemap = CastByClassID<Cubemap>(Object::InstanceIDToObjectThreadSafe(cubemapID));
    if (cubemap != NULL)
        cubemap->UpdateImageDataWithMips();
    return alive;
}

bool Camera::RenderCubeFaces(RenderTexture* target, int faceMask, SInt32 cubemapID)
{
    GfxDevice& device = GetGfxDevice();
    SaveRenderState();
    RenderManager* manager = GetRenderManagerPtr();
    if (manager)
        manager->SetCurrentCamera(this);
    const SInt32 oldTarget = m_TargetTexture.instanceID;
    const SInt32 targetID = target->GetInstanceID();
    m_TargetTexture.instanceID = targetID;
    const float fov = m_FieldOfView;
    const float aspect = m_Aspect;
    const UInt8 implicitAspect = m_ImplicitAspect;
    const int path = m_RenderingPath;
    const SInt32 self = GetInstanceID();
    m_Aspect = 1.0f;
    m_ImplicitAspect = 0;
    m_FieldOfView = 90.0f;
    MarkProjectionDirty();

    const Vector3f position = GetPosition();
    Matrix4x4f translation;
    translation.SetTranslate(-position);
    for (int face = 0; face < 6; ++face)
    {
        if (!(faceMask & (1 << face)))
            continue;
        target = CastByClassID<RenderTexture>(Object::InstanceIDToObjectThreadSafe(targetID));
        if (target == NULL)
            break;
        m_CubemapFace = face;
        RenderTexture::SetActive(target, target->IsCubemap() ? face : -1);
        device.SetUserBackfaceMode(true);
        Matrix4x4f basis = Matrix4x4f::identity;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                basis.Get(row, column) = kCubeFaceBases[face][row][column];
        SetWorldToCameraMatrix(basis * translation);
        Cull(true, GetUseOcclusionCulling());
        Render(kRenderFlagAlwaysRunAfterSteps, NULL, std::string());
        // A script may destroy the camera while it renders.
        if (Object::InstanceIDToObjectThreadSafe(self) == NULL)
        {
            device.SetUserBackfaceMode(false);
            return false;
        }
        if (cubemapID != 0)
        {
            Cubemap* cubemap = CastByClassID<Cubemap>(Object::InstanceIDToObjectThreadSafe(cubemapID));
            target = CastByClassID<RenderTexture>(Object::InstanceIDToObjectThreadSafe(targetID));
            if (cubemap == NULL || target == NULL)
                break;
            RenderTexture::SetActive(target);
            cubemap->ReadPixels(face, 0, 0, target->GetWidth(), target->GetHeight(), 0, 0, false, false);
        }
    }
    ResetWorldToCameraMatrix();
    m_FieldOfView = fov;
    m_Aspect = aspect;
    m_ImplicitAspect = implicitAspect;
    m_RenderingPath = path;
    m_CubemapFace = -1;
    MarkProjectionDirty();
    m_TargetTexture.instanceID = oldTarget;
    RestoreRenderState();
    device.SetUserBackfaceMode(false);
    return true;
}

void Camera::ClearWithSkybox(UInt32 clearFlags, const Rectf& rect, const ColorRGBAf& color, bool hasSkybox, float depth, int stencil)
{
    UInt32 bits;
    if (clearFlags == kDepthOnly)
        bits = kGfxClearDepth | kGfxClearStencil;
    else if (clearFlags == kDontClear)
        return;
    else if (clearFlags == kSkybox)
        bits = hasSkybox ? (kGfxClearDepth | kGfxClearStencil) : kGfxClearAll;
    else
        bits = kGfxClearAll;
    GfxDevice& device = GetGfxDevice();
    const RectInt r = RoundRectToPixels(rect);
    int scissor[4] = { r.x, r.y, r.width, r.height };
    FlipScreenRectIfNeeded(device, scissor);
    device.SetScissorRect(scissor[0], scissor[1], scissor[2], scissor[3]);
    const uint64_t start = mach_absolute_time();
    device.Clear(bits, color.GetPtr(), depth, stencil);
    device.GetFrameStats().AddClearTime(mach_absolute_time() - start);
    device.DisableScissor();
}

void Camera::RenderSkybox()
{
    if (m_ClearFlags != kSkybox)
        return;
    if (Vorna::Material* material = GetSkyboxMaterial())
        Skybox::RenderSkybox(material, *this);
}

void Camera::DoClear()
{
    ClearWithSkybox(m_ClearFlags, GetRenderRectangle(), m_BackGroundColor, GetSkyboxMaterial() != NULL, 1.0f, 0);
    RenderSkybox();
}

void Camera::ClearWithSkyboxForScript(bool clearDepth, Camera* camera)
{
    Vorna::Material* material = camera ? camera->GetSkyboxMaterial() : NULL;
    if (material == NULL)
        return;
    GfxDevice& device = GetGfxDevice();
    device.SetProjectionMatrix(camera->GetProjectionMatrix());
    device.SetViewMatrix(camera->GetWorldToCameraMatrix());
    if (clearDepth)
    {
        const float black[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
        device.Clear(kGfxClearDepth | kGfxClearStencil, black, 1.0f, 0);
    }
    Skybox::RenderSkybox(material, *camera);
}

void Camera::RenderFlaresAndScripts()
{
    if (GetCameraLayerHooks().renderFlareLayer != NULL)
        GetCameraLayerHooks().renderFlareLayer(*this);
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->InvokeOnRenderObject();
}

CameraLayerHooks& GetCameraLayerHooks()
{
    static CameraLayerHooks s_Hooks = {};
    return s_Hooks;
}

void Camera::RenderGUILayer()
{
    if (GetCameraLayerHooks().renderGUILayer != NULL)
        GetCameraLayerHooks().renderGUILayer(*this);
}

void Camera::RenderOnDemand(int renderFlags, Shader* replacementShader, const std::string& replacementTag)
{
    renderFlags |= kRenderFlagAlwaysRunAfterSteps;
    Renderer::ProcessChangedTransforms();
    if (!(renderFlags & kRenderFlagDontRestoreRenderState))
        SaveRenderState();
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(this);
    if (m_ImplicitAspect)
        ResetAspect();
    Cull(true, GetUseOcclusionCulling());
    GfxDevice& device = GetGfxDevice();
    if (device.NeedsStandaloneFrame())
    {
        device.BeginFrameForStandaloneRender();
        Render(renderFlags, replacementShader, replacementTag);
        device.EndFrame();
    }
    else
    {
        Render(renderFlags, replacementShader, replacementTag);
    }
    if (!(renderFlags & kRenderFlagDontRestoreRenderState))
        RestoreRenderState();
}

void Camera::SetupCurrent(Camera* camera)
{
    RenderManager* manager = GetRenderManagerPtr();
    if (camera)
    {
        if (manager)
            manager->SetCurrentCamera(camera);
        camera->SetupRender(kRenderFlagAlwaysRunAfterSteps | kRenderFlagSetRenderTarget);
    }
    else
    {
        if (manager)
            manager->SetCurrentCamera(NULL);
        ActivateScreen(GetGfxDevice());
    }
}

void Camera::SaveRenderState()
{
    GfxDevice& device = GetGfxDevice();
    device.GetViewport(m_SavedState.viewport);
    RenderTexture* active = device.GetActiveRenderTexture();
    m_SavedState.activeTexture = active ? active->GetInstanceID() : 0;
    RenderManager* manager = GetRenderManagerPtr();
    Camera* current = manager ? manager->GetCurrentCamera() : NULL;
    m_SavedState.currentCamera = current ? current->GetInstanceID() : 0;
    DeviceMatrices matrices;
    SaveDeviceMatrices(matrices);
    m_SavedState.matrices[0] = matrices.world;
    m_SavedState.matrices[1] = matrices.view;
    m_SavedState.matrices[2] = matrices.projection;
}

void Camera::RestoreRenderState()
{
    GfxDevice& device = GetGfxDevice();
    Camera* saved = PPtr<Camera>(m_SavedState.currentCamera).Resolve();
    if (RenderManager* manager = GetRenderManagerPtr())
        manager->SetCurrentCamera(saved);
    if (saved)
        saved->SetupRender(0);
    RenderTexture::SetActive(m_SavedState.activeTexture != 0 ? PPtr<RenderTexture>(m_SavedState.activeTexture).Resolve() : NULL);
    device.SetViewport(m_SavedState.viewport[0], m_SavedState.viewport[1], m_SavedState.viewport[2], m_SavedState.viewport[3]);
    DeviceMatrices matrices;
    matrices.world = m_SavedState.matrices[0];
    matrices.view = m_SavedState.matrices[1];
    matrices.projection = m_SavedState.matrices[2];
    LoadDeviceMatrices(matrices);
}

void AddIntermediateRenderer(IntermediateRenderer* renderer, Camera* camera)
{
    if (camera != NULL)
        camera->GetIntermediateRenderers().push_back(renderer);
    else
        Vorna::GetScene().AddIntermediateRenderer(renderer);
}
