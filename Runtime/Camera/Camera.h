#pragma once

#include <memory>
#include <string>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BitField.h"

class CameraCubeFaces;
class CameraDepthTextures;
class CameraRenderer;
class Cubemap;
class Culler;
class RenderLoop;
class RenderTexture;
class Shader;
struct MessageData;
struct Ray;
namespace Vorna { class Material; }

// A reference to the render texture a camera draws into, serialized as "PPtr<RenderTexture>".
struct CameraTargetTexture
{
    SInt32 instanceID = 0;

    static const char* GetTypeString() { return "PPtr<RenderTexture>"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer) { transfer.TransferPPtr(instanceID); }
};

// A view of the scene: where it looks from (its transform), how it projects, where it draws,
// what it clears, which layers it sees and how it culls. Its culling, rendering, depth textures,
// cube faces and clears are jobs of classes beside it, which its members of those names reach.
class Camera : public Behaviour
{
    REGISTER_DERIVED_CLASS(Camera, Behaviour)
    DECLARE_OBJECT_SERIALIZE(Camera)

public:
    enum ClearMode
    {
        kSkybox = 1,
        kSolidColor = 2,
        kDepthOnly = 3,
        kDontClear = 4,
    };
    // Bits of the render flags.
    enum
    {
        kRenderFlagAlwaysRunAfterSteps = 1,
        kRenderFlagSetRenderTarget = 2,
        kRenderFlagPrepareImageFilters = 4,
        kRenderFlagDontRestoreRenderState = 8,
    };
    enum { kNumLayers = 32 };
    // Bits of the depth texture mode.
    enum { kDepthTextureModeDepth = 1, kDepthTextureModeDepthNormals = 2 };

    Camera(MemLabelId label, ObjectCreationMode mode);
    ~Camera() override;

    void Reset() override;
    void CheckConsistency() override;
    void AwakeAfterLoad(int awakeMode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    static void InitializeClass();
    static void PostInitializeClass();
    static void CleanupClass() {}

    // Settings.
    UInt32 GetClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(UInt32 flags) { m_ClearFlags = flags; }
    const ColorRGBAf& GetBackgroundColor() const { return m_BackGroundColor; }
    void SetBackgroundColor(const ColorRGBAf& color) { m_BackGroundColor = color; }
    const Rectf& GetNormalizedViewportRect() const { return m_NormalizedViewPortRect; }
    void SetNormalizedViewportRect(const Rectf& rect);
    UInt32 GetCullingMask() const { return m_CullingMask.m_Bits; }
    void SetCullingMask(UInt32 mask) { m_CullingMask.m_Bits = mask; }
    float GetDepth() const { return m_Depth; }
    void SetDepth(float depth);
    float GetFov() const { return m_FieldOfView; }
    void SetFov(float fov);
    float GetNear() const { return m_NearClip; }
    void SetNear(float value);
    float GetFar() const { return m_FarClip; }
    void SetFar(float value);
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size);
    bool GetOrthographic() const { return m_Orthographic != 0; }
    void SetOrthographic(bool orthographic);
    float GetAspect() const { return m_Aspect; }
    void SetAspect(float aspect);
    void ResetAspect();
    bool IsImplicitAspect() const { return m_ImplicitAspect != 0; }
    int GetRenderingPathSetting() const { return m_RenderingPath; }
    void SetRenderingPathSetting(int path) { m_RenderingPath = path; }
    bool GetHDR() const { return m_HDR; }
    bool IsUsingHDR() const { return m_UsingHDR != 0; }
    void SetHDR(bool hdr) { m_HDR = hdr; }
    int GetTransparencySortMode() const { return m_SortMode; }
    void SetTransparencySortMode(int mode) { m_SortMode = mode; }
    const float* GetLayerCullDistances() const { return m_LayerCullDistances; }
    // Exactly 32 values.
    void SetLayerCullDistances(const float* distances);
    bool GetLayerCullSpherical() const { return m_LayerCullSpherical != 0; }
    void SetLayerCullSpherical(bool spherical) { m_LayerCullSpherical = spherical; }
    bool GetUseOcclusionCulling() const { return m_OcclusionCulling != 0; }
    void SetUseOcclusionCulling(bool use) { m_OcclusionCulling = use; }
    int GetDepthTextureMode() const { return m_DepthTextureMode; }
    void SetDepthTextureMode(int mode) { m_DepthTextureMode = mode; }
    const Vector3f& GetVelocity() const { return m_Velocity; }
    const Vector3f& GetLastPosition() const { return m_LastPosition; }
    Shader* GetReplacementShader() const;
    const std::string& GetReplacementShaderTag() const { return m_ReplacementTag; }
    void SetReplacementShader(Shader* shader, const std::string& tag);
    int GetCubemapFace() const { return m_CubemapFace; }

    // The off-screen target.
    SInt32 GetTargetTextureInstanceID() const { return m_TargetTexture.instanceID; }
    void SetTargetTextureInstanceID(SInt32 instanceID);
    // The target texture reference resolves to a live render texture.
    bool HasTargetTexture() const;
    RenderTexture* GetTargetTexture() const;
    // What the camera renders into this frame: its image filters' texture, its target texture,
    // or null for the screen.
    RenderTexture* GetCurrentTargetTexture() const { return m_CurrentTargetTexture; }
    void SetCurrentTargetTexture(RenderTexture* texture) { m_CurrentTargetTexture = texture; }
    // The camera renders through its image filters' first texture: it has opaque-stage filters
    // and multisampling is not active.
    bool UsesIntermediateImageFilterTexture() const;
    // Multisampling is active, or the clear flags are neither skybox nor solid colour.
    bool RendersStraightToFrameBuffer() const;
    RenderTexture* GetDepthTexture() const;
    RenderTexture* GetDepthNormalsTexture() const;

    // Matrices.
    const Matrix4x4f& GetProjectionMatrix() const;
    const Matrix4x4f& GetWorldToCameraMatrix() const;
    const Matrix4x4f& GetWorldToClipMatrix() const;
    Matrix4x4f GetCameraToWorldMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4f& matrix);
    void SetProjectionMatrix(const Matrix4x4f& matrix);
    void ResetWorldToCameraMatrix();
    void ResetProjectionMatrix();
    bool IsImplicitWorldToCameraMatrix() const { return m_ImplicitWorldToCameraMatrix != 0; }
    bool IsImplicitProjectionMatrix() const { return m_ImplicitProjectionMatrix != 0; }
    float GetProjectionNear() const;
    float GetProjectionFar() const;
    Matrix4x4f GetProjectionMatrixWithPlanes(float nearPlane, float farPlane) const;
    Matrix4x4f GetSkyboxProjectionMatrix(float nearPlane) const;
    Vector3f GetPosition() const;

    // Viewport.
    Rectf GetScreenViewportRect() const;
    Rectf GetRenderRectangle() const;
    void SetPixelRect(const Rectf& rect);
    bool IsValidToRender() const;

    // Conversions: screen is target pixels from the bottom left, viewport 0..1 over the pixel
    // viewport, z the distance along the view direction.
    Vector3f WorldToScreenPoint(const Vector3f& point, bool* canProject = NULL) const;
    Vector3f ScreenToWorldPoint(const Vector3f& point, bool* canProject = NULL) const;
    Vector3f WorldToViewportPoint(const Vector3f& point) const;
    Vector3f ViewportToWorldPoint(const Vector3f& point) const;
    Vector3f ViewportToScreenPoint(const Vector3f& point) const;
    Vector3f ScreenToViewportPoint(const Vector3f& point) const;
    Ray ScreenPointToRay(const Vector3f& point) const;
    Ray ViewportPointToRay(const Vector3f& point) const;
    float GetFarPlaneWorldWidth() const;

    Vorna::Material* GetSkyboxMaterial() const;
    void CopyFrom(const Camera& other);

    // Culling.
    Culler& GetCuller();
    void CalculateCullingParameters(SceneCullingParameters& parameters, bool useOcclusion) const;
    // Six planes from the matrix; near and far rebuilt from the transform for an implicit view
    // (or when asked). The base far distance is what the layer distances add to.
    void CalculateFrustumPlanes(const Matrix4x4f& worldToClip, float farPlane, float& outBaseFarDistance,
                                bool rebuildFromTransform, Plane* outPlanes) const;
    // Each layer's entry (the far plane for 0) plus the base far distance.
    void CalculateLayerCullDistances(float* outDistances, float baseFarDistance) const;
    VisibleNodes& GetVisibleNodes() { return m_VisibleNodes; }
    IntermediateRenderers& GetIntermediateRenderers() { return m_IntermediateRenderers; }

    // Rendering.
    void Cull(bool force, bool useOcclusion);
    void Render(int renderFlags, Shader* replacementShader, const std::string& replacementTag);
    void RenderOnDemand(int renderFlags, Shader* replacementShader, const std::string& replacementTag);
    void SetupRender(int renderFlags);
    // False when the camera was destroyed while it rendered.
    bool DoRender(bool suppressMessages, Shader* replacementShader, const std::string& replacementTag);
    void SetCameraShaderProperties();
    void UpdateDepthTextures();
    void ReleaseDepthTextures();
    // Each face of the mask rendered into the cube render texture; false for a texture that is
    // not a cube or a device without cube render textures.
    bool RenderToCubemap(RenderTexture* cube, int faceMask);
    // Each face of the mask rendered into a temporary texture and read into that face of the
    // ARGB32 or RGB24 cubemap, which is then uploaded with mipmaps.
    bool RenderToCubemap(Cubemap* cubemap, int faceMask);
    void ClearWithSkybox(UInt32 clearFlags, const Rectf& rect, const ColorRGBAf& color, bool hasSkybox, float depth, int stencil);
    void RenderSkybox();
    void DoClear();
    // GL.ClearWithSkybox: the camera's matrices, depth and stencil cleared when asked, then its skybox.
    static void ClearWithSkyboxForScript(bool clearDepth, Camera* camera);
    // 0 vertex lit or 1 forward; the setting resolved for the device.
    int GetRenderingPath() const;
    void RenderFlaresAndScripts();
    // The game object's enabled GUI layer draws its elements.
    void RenderGUILayer();
    static void SetupCurrent(Camera* camera);

    RenderLoop& GetRenderLoop() { return *m_RenderLoop; }
    Culler* GetCullerIfCreated() const { return m_Culler.get(); }

    void SaveRenderState();
    void RestoreRenderState();

private:
    friend class CameraCubeFaces;
    friend class CameraRenderer;

    void MarkProjectionDirty() { m_DirtyProjectionMatrix = 1; m_DirtyWorldToClipMatrix = 1; }
    void MarkViewDirty() { m_DirtyWorldToCameraMatrix = 1; m_DirtyWorldToClipMatrix = 1; }
    void ConvertLegacyClearFlags();
    void ResetToDefaults();
    // Target texture size, else the render manager's window size.
    void GetTargetSize(float& width, float& height) const;
    static void OnTransformChanged(Object* receiver, int messageID, MessageData& data);
    void DeleteIntermediateRenderers();
    void RenderDepthTexture(RenderTexture*& slot, int colorFormat, Shader* shader, const ColorRGBAf& clearColor, const char* property);

    VisibleNodes m_VisibleNodes;
    UInt32 m_ClearFlags;
    ColorRGBAf m_BackGroundColor;
    Rectf m_NormalizedViewPortRect;
    IntermediateRenderers m_IntermediateRenderers;
    BitField m_CullingMask;
    float m_Depth;
    Vector3f m_Velocity;
    Vector3f m_LastPosition;
    float m_OrthographicSize;
    float m_FieldOfView;
    float m_NearClip;
    float m_FarClip;
    int m_RenderingPath;
    float m_LayerCullDistances[kNumLayers];
    UInt8 m_LayerCullSpherical;
    float m_Aspect;
    int m_SortMode;
    std::unique_ptr<Culler> m_Culler;
    RenderLoop* m_RenderLoop;
    std::unique_ptr<CameraRenderer> m_Renderer;
    std::unique_ptr<CameraDepthTextures> m_DepthTextures;
    mutable Matrix4x4f m_WorldToCameraMatrix;
    mutable Matrix4x4f m_ProjectionMatrix;
    mutable Matrix4x4f m_WorldToClipMatrix;
    mutable UInt8 m_DirtyWorldToCameraMatrix;
    mutable UInt8 m_DirtyProjectionMatrix;
    mutable UInt8 m_DirtyWorldToClipMatrix;
    UInt8 m_ImplicitWorldToCameraMatrix;
    UInt8 m_ImplicitProjectionMatrix;
    UInt8 m_ImplicitAspect;
    bool m_Orthographic;
    UInt8 m_OcclusionCulling;
    CameraTargetTexture m_TargetTexture;
    bool m_HDR;
    UInt8 m_UsingHDR;
    int m_CubemapFace;
    PPtr<Shader> m_ReplacementShader;
    std::string m_ReplacementTag;
    int m_DepthTextureMode;
    RenderTexture* m_CurrentTargetTexture;
};

int RegisterClass_Camera();

// The screen-overlay steps the layers above fill; a null member draws nothing.
struct CameraLayerHooks
{
    void (*renderGUILayer)(Camera& camera);
    void (*renderFlareLayer)(Camera& camera);
};
CameraLayerHooks& GetCameraLayerHooks();

// Queues a one-frame renderer for the camera, or for every camera without one.
void AddIntermediateRenderer(IntermediateRenderer* renderer, Camera* camera);
