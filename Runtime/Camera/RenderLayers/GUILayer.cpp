/*
 * Draws the registered GUI elements over a camera's scene and finds the one under a screen point.
 * The camera enters through the hook set by InstallGUILayerHooks, and RenderCameraGUILayer then
 * picks what to draw: all elements, or, for the held camera with a picture at hand, that picture
 * and the elements above its depth. Without a picture, one is grabbed from the window during the
 * draw. The registry is shared by all layers and exists between InitializeClass and CleanupClass.
 */
#include "Runtime/Camera/RenderLayers/GUILayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/HeldFrame.h"
#include "Runtime/Camera/RenderLayers/DrawGUITexture/DrawGUITexture.h"
#include "Runtime/Camera/RenderLayers/GUIElement.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ViewportUtil.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture/RenderTexture.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
GUIElementRegistry* s_Registry = nullptr;

// The range test must come first, because shifting a 32-bit value by 32 or more is undefined.
// Layer 5 tests mask bit 0x20.
bool LayerAdmitted(UInt32 mask, UInt32 layer)
{
    return layer < 32 && (mask & (1u << layer)) != 0;
}

PPtr<Vorna::Material> s_PictureMaterial;

Vorna::Material* PictureMaterial()
{
    EngineSetupHooks& hooks = GetEngineSetupHooks();
    Object* resource =
        hooks.getBuiltinResource != nullptr ? hooks.getBuiltinResource(Shader::GetClassIDStatic(), "Internal-BlitCopy.shader") : nullptr;
    Shader* shader = CastByClassID<Shader>(resource);
    // The kept material is reused while it still resolves and still has the shader just looked up;
    // otherwise a new one takes its place. A null result makes DrawHeldFrame draw nothing.
    Vorna::Material* kept = s_PictureMaterial.Resolve();
    if (kept != nullptr && kept->GetShader() == shader)
        return kept;
    Vorna::Material* material = shader != nullptr ? Vorna::Material::CreateMaterial(*shader, 13) : nullptr;
    s_PictureMaterial = material;
    return material;
}

// The window's pixels into the held frame's texture, from the framebuffer's corner whatever the
// camera's viewport.
void GrabHeldFrame()
{
    if (RenderTexture* texture = HeldFrame::GetPictureTexture())
    {
        texture->GrabPixels(0, 0, texture->GetWidth(), texture->GetHeight());
        // Reported after the grab, and not at all without a texture, so the picture is not
        // announced before its pixels have been taken.
        HeldFrame::PictureMade();
    }
}

// The held frame over the whole window, texel for pixel and opaque: copied by the device where it
// can (a copy of the pixels, without shading each one), else drawn as one quad.
void DrawHeldFrame(RenderTexture& picture)
{
    Vorna::Material* material = PictureMaterial();
    if (material == nullptr)
        return;
    GfxDevice& device = GetGfxDevice();
    // The viewport and the matrices are replaced below and put back at the end, because the
    // elements above the held depth are drawn right after the picture.
    int viewport[4];
    device.GetViewport(viewport);
    DeviceMatrices saved;
    SaveDeviceMatrices(saved);
    const float width = (float)picture.GetWidth(), height = (float)picture.GetHeight();
    device.SetViewport(0, 0, picture.GetWidth(), picture.GetHeight());
    LoadPixelMatrix(Rectf(0.0f, 0.0f, width, height), true, false);
    device.SetWorldMatrix(Matrix4x4f::identity);
    const Rectf window(0.0f, 0.0f, width, height);
    if (device.CopyColorSurfaceToTarget(picture.GetColorSurfaceHandle()))
        CountGUIPixels(window);
    else
    {
        // y grows upwards here, as the grabbed rows do: the rectangle's top (its largest y) takes
        // the texture's top row.
        DrawGUITexture(window, &picture, Rectf(0, 1, 1, -1), 0, 0, 0, 0, ColorRGBA32(255, 255, 255, 255), material);
    }
    device.SetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    LoadDeviceMatrices(saved);
}

void RenderCameraGUILayer(Camera& camera)
{
    Vorna::GameObject* gameObject = camera.GetGameObject();
    GUILayer* layer = gameObject != nullptr ? gameObject->QueryComponent<GUILayer>() : nullptr;
    const bool enabled = layer != nullptr && layer->GetEnabled();
    // A held camera needs the picture whether or not its layer is enabled. An enabled layer grabs
    // it partway through its own draw; without one no element would be drawn, so the window is
    // grabbed at once.
    if (HeldFrame::IsHeldCamera(camera))
    {
        if (RenderTexture* picture = HeldFrame::GetPicture())
        {
            DrawHeldFrame(*picture);
            if (enabled)
                layer->RenderGUILayer(GUILayer::kAboveHeldFrame);
        }
        else if (enabled)
            layer->RenderGUILayer(GUILayer::kMakingHeldFrame);
        else
            GrabHeldFrame();
        return;
    }
    if (enabled)
        layer->RenderGUILayer();
}
} // namespace

GUIElementRegistry* GetGUIElementRegistry()
{
    return s_Registry;
}

template<class TransferFunction>
void GUILayer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS_HAS_INIT(GUILayer)
IMPLEMENT_OBJECT_SERIALIZE(GUILayer)

void GUILayer::InitializeClass()
{
    if (s_Registry == nullptr)
        s_Registry = new GUIElementRegistry();
}

void GUILayer::CleanupClass()
{
    delete s_Registry;
    // Cleared so that elements enabled or disabled after the clean-up find no registry and skip
    // their queueing.
    s_Registry = nullptr;
}

void GUILayer::RenderGUILayer(int part)
{
    if (s_Registry == nullptr)
        return;
    // Taken before the walk, so elements enabled or disabled since the last draw already count in
    // this one. The queue is shared, so the first layer to draw takes it for the others too.
    s_Registry->ApplyPendingChanges();
    const float heldDepth = HeldFrame::GetDepth();
    // True means that no grab is due, so the two tests of it below act for kMakingHeldFrame alone.
    bool grabbed = part != kMakingHeldFrame;
    std::vector<std::pair<float, GUIElement*>> elements;
    for (SInt32 id : s_Registry->GetElements())
    {
        if (GUIElement* element = dynamic_cast<GUIElement*>(InstanceIDToObject(id)))
            elements.push_back(std::make_pair(element->GetDepth(), element));
    }
    // Being stable, the sort leaves elements of equal depth in the set's ascending ID order, so
    // their overlap does not change from draw to draw.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const std::pair<float, GUIElement*>& a, const std::pair<float, GUIElement*>& b) { return a.first < b.first; });
    Vorna::GameObject* gameObject = GetGameObject();
    Camera* camera = gameObject != nullptr ? gameObject->QueryComponent<Camera>() : nullptr;
    const UInt32 mask = camera != nullptr ? camera->GetCullingMask() : 0;
    const Rectf cameraRect = camera != nullptr ? camera->GetScreenViewportRect() : Rectf();
    for (const auto& entry : elements)
    {
        if (camera == nullptr)
            break;
        // With a held depth of 5 and elements at 1, 5 and 8, the first two belong to the picture.
        // kMakingHeldFrame grabs just before the one at 8, and kAboveHeldFrame draws only that
        // one.
        const bool held = entry.first <= heldDepth;
        if (part == kAboveHeldFrame && held)
            continue;
        // This runs before the culling mask is tested, so an element the camera does not admit can
        // trigger the grab. The picture is the same either way, since the elements after it lie
        // above the held depth as well.
        if (!grabbed && !held)
        {
            GrabHeldFrame();
            grabbed = true;
        }
        Vorna::GameObject* owner = entry.second->GetGameObject();
        if (owner != nullptr && LayerAdmitted(mask, owner->GetLayer()))
            entry.second->RenderGUIElement(cameraRect);
    }
    // Reached when no element lies above the held depth, or when there are none: the picture then
    // holds everything drawn.
    if (!grabbed)
        GrabHeldFrame();
}

GUIElement* GUILayer::HitTest(const Vector3f& screenPosition)
{
    Vorna::GameObject* gameObject = GetGameObject();
    Camera* camera = gameObject != nullptr ? gameObject->QueryComponent<Camera>() : nullptr;
    if (camera == nullptr || s_Registry == nullptr)
        return nullptr;
    const Vector3f viewport = camera->ScreenToViewportPoint(Vector3f(screenPosition.x, screenPosition.y, 0.0f));
    if (!RectContainsPoint(Rectf(0.0f, 0.0f, 1.0f, 1.0f), viewport.x, viewport.y))
        return nullptr;
    const Rectf cameraRect = camera->GetScreenViewportRect();
    RenderManager* manager = GetRenderManagerPtr();
    const Rectf window = manager != nullptr ? manager->GetWindowRect() : Rectf();
    // The point becomes a fraction of the camera's viewport and is then scaled to the window: 0.25
    // in a window 800 pixels wide gives 200. It is compared with the element's rectangle in those
    // pixels.
    const float x = viewport.x * window.width;
    const float y = viewport.y * window.height;
    const UInt32 mask = camera->GetCullingMask() & ~(1u << 2);
    GUIElement* best = nullptr;
    float bestDepth = -std::numeric_limits<float>::infinity();
    for (SInt32 id : s_Registry->GetElements())
    {
        GUIElement* element = dynamic_cast<GUIElement*>(InstanceIDToObject(id));
        if (element == nullptr)
            continue;
        Vorna::GameObject* owner = element->GetGameObject();
        if (owner == nullptr || !LayerAdmitted(mask, owner->GetLayer()))
            continue;
        if (!RectContainsPoint(element->GetScreenRect(cameraRect), x, y))
            continue;
        const float depth = element->GetDepth();
        // The strict comparison keeps the first element met among equals: with depths 1, 3 and 3,
        // the one at 3 with the lower instance ID is returned.
        if (depth > bestDepth)
        {
            bestDepth = depth;
            best = element;
        }
    }
    return best;
}

void InstallGUILayerHooks()
{
    GetCameraLayerHooks().renderGUILayer = &RenderCameraGUILayer;
}
