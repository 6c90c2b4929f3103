#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"

class Transform;

// A hand-placed off-mesh connection baked into the level's mesh; keeps the connection's state in step.
class OffMeshLink : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(OffMeshLink, Component)
    DECLARE_OBJECT_SERIALIZE(OffMeshLink)

public:
    OffMeshLink(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int awakeMode) override;

    bool GetActivated() const { return m_Activated; }
    void SetActivated(bool activated);
    float GetCostOverride() const { return m_CostOverride; }
    void SetCostOverride(float costOverride);
    // The connection's occupied bit on the crowd's mesh; false without a crowd.
    bool GetOccupied() const;

    PolyRef GetPolyRef() const { return m_DtPolyRef; }
    void SetPolyRef(PolyRef ref) { m_DtPolyRef = ref; }
    bool GetBiDirectional() const { return m_BiDirectional; }

private:
    PPtr<Transform> m_Start;
    PPtr<Transform> m_End;
    UInt32 m_DtPolyRef;
    float m_CostOverride;
    bool m_BiDirectional;
    bool m_Activated;
};

int RegisterClass_OffMeshLink();
