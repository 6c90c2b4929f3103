#pragma once

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Vector3.h"

// A box of the baked occlusion data marked as a view volume and as a target volume; the player
// only keeps its settings for scripts.
class OcclusionArea : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(OcclusionArea, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(OcclusionArea)

public:
    OcclusionArea(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;

    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center) { m_Center = center; }
    const Vector3f& GetSize() const { return m_Size; }
    void SetSize(const Vector3f& size) { m_Size = size; }
    int GetTargetResolution() const { return m_TargetResolution; }
    bool GetIsViewVolume() const { return m_IsViewVolume; }
    bool GetIsTargetVolume() const { return m_IsTargetVolume; }

    static void InitializeClass();
    static void CleanupClass() {}

private:
    Vector3f m_Size;
    Vector3f m_Center;
    SInt32 m_TargetResolution;
    bool m_IsViewVolume;
    bool m_IsTargetVolume;
};

int RegisterClass_OcclusionArea();
