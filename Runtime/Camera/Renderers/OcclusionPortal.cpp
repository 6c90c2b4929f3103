/*
 * Keeps a portal's open flag and box and sends the effective state to the scene when the portal
 * wakes, is deactivated or is switched. The two hook functions serve the other direction: through
 * them the scene reads the state and hands out the gate index. Until it does, the index is -1 and
 * nothing is sent.
 */
#include "Runtime/Camera/Renderers/OcclusionPortal.h"

#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
bool PortalIsOpen(Object* portal)
{
    return static_cast<OcclusionPortal*>(portal)->IsEffectivelyOpen();
}

void SetPortalGateIndex(Object* portal, int index)
{
    static_cast<OcclusionPortal*>(portal)->SetPortalIndex(index);
}
} // namespace

OcclusionPortal::OcclusionPortal(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode)
    , m_Center(0.0f, 0.0f, 0.0f)
    , m_Size(1.0f, 1.0f, 1.0f)
    , m_PortalIndex(-1)
    , m_Open(true)
{
}

template<class TransferFunction>
void OcclusionPortal::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Open, "m_Open");
    // The single bool is padded before the vectors' floats.
    transfer.Align();
    transfer.Transfer(m_Center, "m_Center");
    transfer.Transfer(m_Size, "m_Size");
}

void OcclusionPortal::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    PassStateToScene(IsEffectivelyOpen());
}

void OcclusionPortal::Deactivate(int operation)
{
    Super::Deactivate(operation);
    // Sends true outright, so a closed portal stops blocking once it is deactivated; m_Open keeps
    // its value for the next awake.
    PassStateToScene(true);
}

void OcclusionPortal::SetOpen(bool open)
{
    m_Open = open;
    PassStateToScene(IsEffectivelyOpen());
}

bool OcclusionPortal::IsEffectivelyOpen() const
{
    return IsActive() ? m_Open : true;
}

void OcclusionPortal::PassStateToScene(bool open)
{
    if (m_PortalIndex == -1)
        return;
    if (Vorna::Scene* scene = Vorna::GetScenePtr())
        scene->SetPortalState(m_PortalIndex, open);
}

void InstallOcclusionPortalHooks()
{
    OcclusionPortalHooks hooks;
    hooks.isOpen = &PortalIsOpen;
    hooks.setPortalIndex = &SetPortalGateIndex;
    SetOcclusionPortalHooks(hooks);
}

IMPLEMENT_CLASS(OcclusionPortal)
IMPLEMENT_OBJECT_SERIALIZE(OcclusionPortal)
