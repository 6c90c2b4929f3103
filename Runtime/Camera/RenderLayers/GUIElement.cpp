/*
 * Turns the enabling and disabling of a screen overlay into queued registry changes, and answers
 * where the overlay lies on screen and at what depth. Elements pass on their instance ID and no
 * pointer; ApplyPendingChanges moves the queue into the set that the GUI layers walk. The point
 * test goes through the camera-dependent rectangle, which ends in the subclass's GetScreenRect.
 */
#include "Runtime/Camera/RenderLayers/GUIElement.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void GUIElement::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS(GUIElement)
IMPLEMENT_OBJECT_SERIALIZE(GUIElement)

void GUIElement::AddToManager()
{
    if (GUIElementRegistry* registry = GetGUIElementRegistry())
        registry->Queue(true, GetInstanceID());
}

void GUIElement::RemoveFromManager()
{
    if (GUIElementRegistry* registry = GetGUIElementRegistry())
        registry->Queue(false, GetInstanceID());
}

Rectf GUIElement::GetScreenRectForCamera(const Camera* camera)
{
    if (camera != nullptr)
        return GetScreenRect(camera->GetScreenViewportRect());
    RenderManager* manager = GetRenderManagerPtr();
    return GetScreenRect(manager != nullptr ? manager->GetWindowRect() : Rectf());
}

bool GUIElement::HitTest(const Vector3f& screenPosition, const Camera* camera)
{
    return RectContainsPoint(GetScreenRectForCamera(camera), screenPosition.x, screenPosition.y);
}

float GUIElement::GetDepth()
{
    Vorna::GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    return transform != nullptr ? transform->GetLocalPosition().z : 0.0f;
}

// Changes are replayed in the order they were queued, so the last one for an ID wins: add, remove,
// add leaves it registered. Adding an ID twice or erasing an absent one changes nothing.
void GUIElementRegistry::ApplyPendingChanges()
{
    for (const Change& change : m_Pending)
    {
        if (change.add)
            m_Elements.insert(change.instanceID);
        else
            m_Elements.erase(change.instanceID);
    }
    m_Pending.clear();
}
