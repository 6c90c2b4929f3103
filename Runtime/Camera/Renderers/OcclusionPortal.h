#pragma once

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Vector3.h"

// A gate of the baked occlusion data (a door, a window); its open state is passed to the culling
// scene, which treats a portal of an inactive game object as open.
class OcclusionPortal : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(OcclusionPortal, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(OcclusionPortal)

public:
    OcclusionPortal(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int awakeMode) override;
    void Deactivate(int operation) override;

    bool GetOpen() const { return m_Open; }
    void SetOpen(bool open);
    // The stored flag while the game object is active; open otherwise.
    bool IsEffectivelyOpen() const;
    // The gate index the scene gave the portal; -1 when it is not part of the baked data.
    int GetPortalIndex() const { return m_PortalIndex; }
    void SetPortalIndex(int index) { m_PortalIndex = index; }
    const Vector3f& GetCenter() const { return m_Center; }
    const Vector3f& GetSize() const { return m_Size; }

private:
    void PassStateToScene(bool open);

    Vector3f m_Center;
    Vector3f m_Size;
    int m_PortalIndex;
    bool m_Open;
};

int RegisterClass_OcclusionPortal();

// Lets the culling scene read the portals' states and give them their gate indices.
void InstallOcclusionPortalHooks();
