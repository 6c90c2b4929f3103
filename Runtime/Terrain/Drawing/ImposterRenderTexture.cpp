/*
 * Pictures tree prototypes side by side in one render texture, using a hidden orthographic camera
 * turned like the viewer. The constructor lays out the rectangles and creates texture and camera;
 * UpdateImposters then compares the viewer's pitch and yaw with those last drawn, and on a large
 * enough turn renders the empty view once and has RenderImposter add each tree. The stored angles
 * also feed GetSquashValues. Trees and rectangles are paired by index, so the caller's vector must
 * keep its order after construction.
 */
#include "Runtime/Terrain/Drawing/ImposterRenderTexture.h"

#include <math.h>

#include <algorithm>
#include <limits>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/DrawUtil/DrawUtil.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"

namespace
{
// Fails the isfinite tests in NeedsRedraw, so the next update draws whatever the viewer's angles
// are.
const float kImposterNeverDrawn = std::numeric_limits<float>::infinity();
// A turn below 0.1 degree keeps the pictures.
const float kImposterRedrawAngle = 0.00174532924f;
const int kImposterRenderFlags = 10;

// Gives 512 for 300 and 1 for anything up to 1. The cap at 1 << 30 keeps the shift within an int.
int ImposterNextPowerOfTwo(int value)
{
    int power = 1;
    while (power < value && power < (1 << 30))
        power <<= 1;
    return power;
}

float ImposterSmoothstep(float x)
{
    const float y = std::min(std::max(x, 0.0f), 1.0f);
    return 3.0f * y * y - 2.0f * y * y * y;
}

Transform* ImposterCameraTransform(Camera* camera)
{
    Vorna::GameObject* go = camera != nullptr ? camera->GetGameObject() : nullptr;
    return go != nullptr ? go->QueryComponent<Transform>() : nullptr;
}
} // namespace

int ImposterRenderTexture::ComputeLayout(const std::vector<float>& aspectRatios, std::vector<Rectf>& areas)
{
    areas.clear();
    float total = 0.0f;
    for (float aspect : aspectRatios)
        total += float(kTextureHeight) * std::min(aspect, 1.0f) + 1.0f;
    // Nothing to picture (or nothing sensible): no texture.
    if (!(total > 0.0f))
        return 0;
    const int wanted = int(total + 0.5f);
    const int power = ImposterNextPowerOfTwo(wanted);
    // Takes the nearer power of two, the larger on a tie: 386 is 130 above 256 but 126 below 512,
    // so it becomes 512, while 300 becomes 256.
    int width = wanted - power / 2 < power - wanted ? power / 2 : power;
    width = std::min(std::max(width, 1), int(kMaxTextureWidth));
    const float texel = 1.0f / float(width);
    float x = 0.0f;
    for (float aspect : aspectRatios)
    {
        // Areas are fractions of the total, so they still fit when the width is capped: ten trees
        // of aspect 1 ask for 2570 pixels and get about 204 each out of 2048.
        const float f = float(kTextureHeight) * std::min(aspect, 1.0f) / total;
        // One texel is left out on both sides so that filtered sampling at the edge of a picture
        // does not pick up its neighbour.
        areas.push_back(Rectf(x + texel, 0.0f, f - 2.0f * texel, 1.0f));
        x += f;
    }
    return width;
}

float ImposterRenderTexture::DeltaAngleRad(float a, float b)
{
    const float twoPi = 2.0f * float(M_PI);
    float delta = b - a;
    // Brings the difference into one turn before halving the range: from 350 to 10 degrees, -340
    // becomes 20, and the other way 340 becomes -20.
    delta -= floorf(delta / twoPi) * twoPi;
    if (delta > float(M_PI))
        delta -= twoPi;
    return delta;
}

bool ImposterRenderTexture::NeedsRedraw(bool textureCreated, float lastPitch, float lastYaw, float pitch, float yaw)
{
    // The stored angles are those of the last drawing, not of the last frame, so slow turns add up
    // until they reach the limit. Pitch and yaw are tested separately.
    return !(textureCreated && std::isfinite(lastPitch) && fabsf(DeltaAngleRad(lastPitch, pitch)) < kImposterRedrawAngle && std::isfinite(lastYaw) &&
             fabsf(DeltaAngleRad(lastYaw, yaw)) < kImposterRedrawAngle);
}

ImposterRenderTexture::ImposterRenderTexture(const std::vector<ImposterTree>& trees)
    : m_Trees(trees), m_Camera(nullptr), m_Texture(nullptr), m_Supported(false), m_LastPitch(kImposterNeverDrawn), m_LastYaw(kImposterNeverDrawn),
      m_CameraMatrix(Matrix4x4f::identity)
{
    if (!RenderTexture::IsEnabled())
        return;
    // Set before the layout is known, so with no trees IsSupported is true while GetTexture still
    // returns null.
    m_Supported = true;
    std::vector<float> aspects;
    for (const ImposterTree& tree : trees)
        aspects.push_back(tree.treeAspectRatio);
    const int width = ComputeLayout(aspects, m_Areas);
    if (width == 0)
        return;

    m_Texture = static_cast<RenderTexture*>(Object::CreateObjectByClassID(RenderTexture::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // Reset comes before the setters, since it would put the defaults back over them, and
    // AwakeAfterLoad comes last so that it sees the finished settings.
    m_Texture->Reset();
    m_Texture->SetHideFlags(4);
    m_Texture->SetWidth(width);
    m_Texture->SetHeight(kTextureHeight);
    m_Texture->SetColorFormat(0);
    m_Texture->SetDepthFormat(1);
    m_Texture->SetCubemap(false);
    m_Texture->SetName("Tree Imposter Texture");
    m_Texture->SetMipMap(gGraphicsCaps.hasMipmappedRenderTextures);
    m_Texture->SetMipMapBias(-1.0f);
    m_Texture->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);

    const char* const components[] = { "Camera", nullptr };
    Vorna::GameObject* go = CreateGameObjectWithHideFlags("Imposter Camera", true, 13, components);
    m_Camera = go != nullptr ? go->QueryComponent<Camera>() : nullptr;
    if (m_Camera == nullptr)
        return;
    m_Camera->SetTargetTextureInstanceID(m_Texture->GetInstanceID());
    m_Camera->SetClearFlags(2);
    m_Camera->SetBackgroundColor(ColorRGBAf(0.2f, 0.2f, 0.2f, 0.0f));
    m_Camera->SetOrthographic(true);
    // No layer is drawn by this camera; RenderImposter draws the tree meshes itself after the
    // camera has rendered. Being disabled, the camera works only through RenderOnDemand.
    m_Camera->SetCullingMask(0);
    m_Camera->SetEnabled(false);
}

ImposterRenderTexture::~ImposterRenderTexture()
{
    if (m_Camera != nullptr)
        if (Vorna::GameObject* go = m_Camera->GetGameObject())
            DestroyObjectImmediate(go);
    if (m_Texture != nullptr)
    {
        // The texture is released as the active target before it is destroyed, so rendering is not
        // left pointing at it.
        if (RenderTexture::GetActive() == m_Texture)
            RenderTexture::SetActive(nullptr);
        DestroyObjectImmediate(m_Texture);
    }
}

void ImposterRenderTexture::InvalidateAngles()
{
    m_LastPitch = kImposterNeverDrawn;
    m_LastYaw = kImposterNeverDrawn;
}

void ImposterRenderTexture::GetSquashValues(float& tilt, float& squash) const
{
    float degrees = m_LastPitch * float(180.0 / M_PI);
    // Brings upward pitches stored near a full turn back below zero: 330 becomes -30.
    if (degrees > 90.0f)
        degrees -= 360.0f;
    tilt = 1.0f - cosf(degrees * float(M_PI / 180.0));
    const float steepness = fabsf(degrees);
    // The smoothstep starts again from 0 at 40 degrees, so the floor of 0.1 holds until almost 50.
    squash = steepness < 40.0f ? 0.1f : std::max(0.1f, ImposterSmoothstep((steepness - 40.0f) / 50.0f));
}

bool ImposterRenderTexture::UpdateImposters(Camera& camera)
{
    Transform* own = ImposterCameraTransform(m_Camera);
    Vorna::GameObject* viewer = camera.GetGameObject();
    Transform* viewerTransform = viewer != nullptr ? viewer->QueryComponent<Transform>() : nullptr;
    // False is also the answer when there is nothing to draw with, so it does not tell that case
    // from pictures that are still current.
    if (m_Texture == nullptr || own == nullptr || viewerTransform == nullptr)
        return false;
    const Vector3f euler = QuaternionToEuler(viewerTransform->GetRotation());
    if (!NeedsRedraw(m_Texture->IsCreated(), m_LastPitch, m_LastYaw, euler.x, euler.y))
        return false;
    m_LastPitch = euler.x;
    m_LastYaw = euler.y;
    // Roll is dropped, so tilting the viewer sideways neither turns the pictures nor causes a
    // redraw.
    own->SetRotation(EulerToQuaternion(Vector3f(euler.x, euler.y, 0.0f)));
    // Read after the new rotation is set and before RenderImposter starts moving the camera from
    // tree to tree.
    m_CameraMatrix = m_Camera->GetCameraToWorldMatrix();

    RenderManager* manager = GetRenderManagerPtr();
    Camera* current = manager != nullptr ? manager->GetCurrentCamera() : nullptr;
    // The previous update left the viewport on the last tree's area and the clear flags at 4, so
    // both are set back before the whole texture is rendered.
    m_Camera->SetNormalizedViewportRect(Rectf(0.0f, 0.0f, 1.0f, 1.0f));
    m_Camera->SetClearFlags(2);
    m_Camera->RenderOnDemand(kImposterRenderFlags, nullptr, "");
    for (size_t i = 0; i < m_Trees.size() && i < m_Areas.size(); ++i)
        RenderImposter(m_Areas[i], m_Trees[i]);
    if (manager != nullptr)
        manager->SetCurrentCamera(current);
    return true;
}

void ImposterRenderTexture::RenderImposter(const Rectf& area, const ImposterTree& tree)
{
    if (tree.imposterMaterials.empty())
        return;
    Transform* own = ImposterCameraTransform(m_Camera);
    if (own == nullptr)
        return;
    const Vector3f forward = own->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f));
    // Aims at the tree's middle and backs away along the view. With height 10, width 6 and visible
    // height 9 the target is y = 4 and the distance 32. The projection is orthographic, so
    // distance does not alter the size.
    own->SetPosition(Vector3f(0.0f, tree.treeVisibleHeight - tree.treeHeight * 0.5f, 0.0f) + forward * (-2.0f * (tree.treeWidth + tree.treeHeight)));
    m_Camera->SetClearFlags(4);
    m_Camera->SetNormalizedViewportRect(area);
    m_Camera->SetAspect(std::min(tree.treeAspectRatio, 1.0f));
    // Orthographic size is half the view's height, so the larger dimension just fits: 5 for a tree
    // 10 high and 6 wide.
    m_Camera->SetOrthographicSize(std::max(tree.treeHeight, tree.treeWidth) * 0.5f);
    m_Camera->RenderOnDemand(kImposterRenderFlags, nullptr, "");

    Mesh* mesh = tree.mesh;
    static FastPropertyName colorName, cutoffName, bendName;
    if (colorName.index == -1)
    {
        colorName.Init("_Color");
        cutoffName.Init("_HalfOverCutoff");
        bendName.Init("_TerrainEngineBendTree");
    }
    for (size_t j = 0; j < tree.imposterMaterials.size(); ++j)
    {
        Vorna::Material* material = tree.imposterMaterials[j];
        if (material == nullptr)
            continue;
        // The colour and cutoff lists may be shorter than the material list; the rest get white
        // and 1.
        material->SetColor(colorName, j < tree.colors.size() ? tree.colors[j] : ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f));
        material->SetFloat(cutoffName, j < tree.inverseAlphaCutoffs.size() ? tree.inverseAlphaCutoffs[j] : 1.0f);
        material->SetMatrix(bendName, Matrix4x4f::identity);
        // Materials beyond the mesh's sub-meshes get their properties but have nothing to draw.
        if (mesh == nullptr || int(j) >= mesh->GetSubMeshCount())
            continue;
        for (int pass = 0; pass < material->GetPassCount(); ++pass)
            if (const ChannelAssigns* channels = material->SetPass(pass))
                DrawMeshWithMatrix(*channels, *mesh, Matrix4x4f::identity, int(j), kNoScaleTransform);
    }
}
