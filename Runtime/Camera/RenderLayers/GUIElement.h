#pragma once

#include <set>
#include <vector>

#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Math/Rect.h"

class Camera;
struct Vector3f;

// Left and bottom edges inside, right and top outside.
inline bool RectContainsPoint(const Rectf& r, float x, float y)
{
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// A screen overlay placed by its transform in viewport units and drawn by the GUI layers of
// cameras. Enabling and disabling only queue a change; the registry takes it at the next layer draw.
class GUIElement : public Behaviour
{
    REGISTER_DERIVED_ABSTRACT_CLASS(GUIElement, Behaviour)
    DECLARE_OBJECT_SERIALIZE(GUIElement)

public:
    GUIElement(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}

    virtual void RenderGUIElement(const Rectf& cameraRect) = 0;
    // Pixels, y up; the camera rectangle's position is not used.
    virtual Rectf GetScreenRect(const Rectf& cameraRect) = 0;

    void AddToManager() override;
    void RemoveFromManager() override;

    // The camera's pixel rectangle, or the window's at (0, 0) without a camera.
    bool HitTest(const Vector3f& screenPosition, const Camera* camera);
    Rectf GetScreenRectForCamera(const Camera* camera);
    // The local z of the transform.
    float GetDepth();

    static void InitializeClass() {}
    static void CleanupClass() {}
};

// Every enabled element by instance ID, and the queue of changes not taken yet.
class GUIElementRegistry
{
public:
    struct Change
    {
        bool add;
        SInt32 instanceID;
    };

    void Queue(bool add, SInt32 instanceID) { m_Pending.push_back(Change { add, instanceID }); }
    void ApplyPendingChanges();
    const std::set<SInt32>& GetElements() const { return m_Elements; }
    const std::vector<Change>& GetPending() const { return m_Pending; }

private:
    std::set<SInt32> m_Elements;
    std::vector<Change> m_Pending;
};

// Null outside the GUI layer class's registration.
GUIElementRegistry* GetGUIElementRegistry();

int RegisterClass_GUIElement();
