/*
 * Keeps a component's manager membership in step with its enabled flag and the active state of its
 * game object. Loading, deactivation and enabling all end in UpdateEnabledState, which calls the
 * subclass hooks only on a real change.
 */
#include "Runtime/GameCode/Behaviour.h"

#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

Behaviour::Behaviour(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_Enabled(1), m_IsAddedToManager(false)
{
}

template<class TransferFunction>
void Behaviour::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Enabled, "m_Enabled", kHideInEditorMask | kEditorDisplaysCheckBoxMask);
    // The flag is a single byte, so the stream is realigned for whatever follows.
    transfer.Align();
}

IMPLEMENT_OBJECT_SERIALIZE(Behaviour)
IMPLEMENT_CLASS_HAS_POSTINIT(Behaviour)

void Behaviour::PostInitializeClass()
{
    CreateBehaviourManagers();
}

void Behaviour::CleanupClass()
{
    DestroyBehaviourManagers();
}

void Behaviour::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    UpdateEnabledState(IsActive());
}

void Behaviour::Deactivate(int operation)
{
    UpdateEnabledState(false);
}

void Behaviour::SetEnabled(bool value)
{
    if ((UInt8)value == m_Enabled)
        return;
    m_Enabled = (UInt8)value;
    UpdateEnabledState(IsActive());
}

void Behaviour::UpdateEnabledState(bool active)
{
    bool wanted = active && m_Enabled != 0;
    if (wanted == m_IsAddedToManager)
        return;
    // Set before the hook runs, so a nested call wanting the same state returns early instead of
    // adding or removing twice.
    m_IsAddedToManager = wanted;
    if (wanted)
        AddToManager();
    else
        RemoveFromManager();
}
