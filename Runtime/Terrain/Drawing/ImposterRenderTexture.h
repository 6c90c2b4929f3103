#pragma once

#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"

class Camera;
class Mesh;
class RenderTexture;
namespace Vorna { class Material; }

// What the imposters read of one tree prototype's render record.
struct ImposterTree
{
    float treeAspectRatio = 1.0f;
    float treeWidth = 0.0f;
    float treeHeight = 0.0f;
    float treeVisibleHeight = 0.0f;
    PPtr<Mesh> mesh;
    std::vector<PPtr<Vorna::Material> > imposterMaterials;
    std::vector<ColorRGBAf> colors;
    std::vector<float> inverseAlphaCutoffs;
};

// One render texture holding a picture of every tree prototype side by side, seen the way the
// camera looks, redrawn by a private orthographic camera when the camera turns.
class ImposterRenderTexture
{
public:
    enum { kTextureHeight = 256, kMaxTextureWidth = 2048 };

    // The trees stay the caller's and outlive the texture.
    explicit ImposterRenderTexture(const std::vector<ImposterTree>& trees);
    ~ImposterRenderTexture();
    ImposterRenderTexture(const ImposterRenderTexture&) = delete;
    ImposterRenderTexture& operator=(const ImposterRenderTexture&) = delete;

    // The texture width for the aspect ratios and each one's rectangle; 0 without any.
    static int ComputeLayout(const std::vector<float>& aspectRatios, std::vector<Rectf>& areas);
    // Whether a camera at (pitch, yaw) radians needs the pictures drawn again.
    static bool NeedsRedraw(bool textureCreated, float lastPitch, float lastYaw, float pitch, float yaw);
    // b - a wrapped into (-pi, pi].
    static float DeltaAngleRad(float a, float b);

    // True when the pictures were drawn.
    bool UpdateImposters(Camera& camera);
    void InvalidateAngles();
    void GetSquashValues(float& tilt, float& squash) const;

    bool IsSupported() const { return m_Supported; }
    RenderTexture* GetTexture() const { return m_Texture; }
    Camera* GetCamera() const { return m_Camera; }
    const std::vector<Rectf>& GetAreas() const { return m_Areas; }
    const Matrix4x4f& GetCameraMatrix() const { return m_CameraMatrix; }
    float GetLastPitch() const { return m_LastPitch; }
    float GetLastYaw() const { return m_LastYaw; }

private:
    void RenderImposter(const Rectf& area, const ImposterTree& tree);

    const std::vector<ImposterTree>& m_Trees;
    std::vector<Rectf> m_Areas;
    Camera* m_Camera;
    RenderTexture* m_Texture;
    bool m_Supported;
    float m_LastPitch;
    float m_LastYaw;
    Matrix4x4f m_CameraMatrix;
};
