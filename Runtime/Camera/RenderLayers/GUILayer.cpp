#include "Runtime/Camera/RenderLayers/GUILayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLayers/GUIElement.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
GUIElementRegistry* s_Registry = nullptr;

bool LayerAdmitted(UInt32 mask, UInt32 layer)
{
    return layer < 32 && (mask & (1u << layer)) != 0;
}

void RenderCameraGUILayer(Camera& camera)
{
    Vorna::GameObject* gameObject = camera.GetGameObject();
    GUILayer* layer = gameObject != nullptr ? gameObject->QueryComponent<GUILayer>() : nullptr;
    if (layer != nullptr && layer->GetEnabled())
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
    s_Registry = nullptr;
}

void GUILayer::RenderGUILayer()
{
    if (s_Registry == nullptr)
        return;
    s_Registry->ApplyPendingChanges();
    if (s_Registry->GetElements().empty())
        return;
    std::vector<std::pair<float, GUIElement*>> elements;
    for (SInt32 id : s_Registry->GetElements())
    {
        if (GUIElement* element = dynamic_cast<GUIElement*>(InstanceIDToObject(id)))
            elements.push_back(std::make_pair(element->GetDepth(), element));
    }
    std::stable_sort(elements.begin(), elements.end(),
                     [](const std::pair<float, GUIElement*>& a, const std::pair<float, GUIElement*>& b) { return a.first < b.first; });
    Vorna::GameObject* gameObject = GetGameObject();
    Camera* camera = gameObject != nullptr ? gameObject->QueryComponent<Camera>() : nullptr;
    if (camera == nullptr)
        return;
    const UInt32 mask = camera->GetCullingMask();
    const Rectf cameraRect = camera->GetScreenViewportRect();
    for (const auto& entry : elements)
    {
        Vorna::GameObject* owner = entry.second->GetGameObject();
        if (owner != nullptr && LayerAdmitted(mask, owner->GetLayer()))
            entry.second->RenderGUIElement(cameraRect);
    }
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
