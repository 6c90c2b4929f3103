/*
 * Keeps a name, a cost and edit rights for each of 32 layers and transfers them as separately
 * named fields. The constructor sets costs and rights only; Reset adds the built-in names and
 * values. SetLayerCost updates the table first and then the navigation runtime if there is one,
 * whereas Reset and Transfer touch the table alone.
 */
#include "Runtime/NavMesh/NavMeshLayers.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

template<class TransferFunction>
void NavMeshLayers::NavMeshLayerData::Transfer(TransferFunction& transfer)
{
    // A missing edit right does not skip the field, it only marks it as not editable. editType is
    // transferred last, so during a read both choices rest on the value held before it.
    transfer.Transfer(name, "name", (editType & kEditName) ? kNoTransferFlags : kNotEditableMask);
    // The name has a variable length, so the stream is realigned before the cost.
    transfer.Align();
    transfer.Transfer(cost, "cost", (editType & kEditCost) ? kNoTransferFlags : kNotEditableMask);
    transfer.Transfer(editType, "editType", kHideInEditorMask | kNotEditableMask);
}

template<class TransferFunction>
void NavMeshLayers::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    for (int i = 0; i < kLayerCount; i++)
    {
        // These names identify the saved fields, so changing them breaks the match with existing
        // data. User layers count from 0 again: index 3 is "User Layer 0" and index 31 is "User
        // Layer 28".
        std::string field = i < kBuiltinLayerCount ? Format("Built-in Layer %d", i) : Format("User Layer %d", i - kBuiltinLayerCount);
        transfer.Transfer(m_Layers[i], field.c_str());
    }
}

IMPLEMENT_OBJECT_SERIALIZE(NavMeshLayers)
IMPLEMENT_CLASS(NavMeshLayers)

NavMeshLayers::NavMeshLayers(MemLabelId label, ObjectCreationMode mode) : Super(label, mode)
{
    for (int i = 0; i < kLayerCount; i++)
    {
        m_Layers[i].cost = 1.0f;
        m_Layers[i].editType = kEditName | kEditCost;
    }
}

void NavMeshLayers::Reset()
{
    Super::Reset();
    static const char* const kBuiltinNames[kBuiltinLayerCount] = { "Default", "Not Walkable", "Jump" };
    static const float kBuiltinCosts[kBuiltinLayerCount] = { 1.0f, 1.0f, 2.0f };
    // Default and Jump let only their cost be edited; Not Walkable lets nothing be edited.
    static const int kBuiltinEditTypes[kBuiltinLayerCount] = { kEditCost, 0, kEditCost };
    for (int i = 0; i < kLayerCount; i++)
    {
        if (i < kBuiltinLayerCount)
        {
            m_Layers[i].name = kBuiltinNames[i];
            m_Layers[i].cost = kBuiltinCosts[i];
            m_Layers[i].editType = kBuiltinEditTypes[i];
        }
        else
        {
            // The name of a user layer is left as it was.
            m_Layers[i].cost = 1.0f;
            m_Layers[i].editType = kEditName | kEditCost;
        }
    }
}

int NavMeshLayers::GetLayerFromName(const std::string& name) const
{
    for (int i = 0; i < kLayerCount; i++)
    {
        if (m_Layers[i].name == name)
            return i;
    }
    return -1;
}

float NavMeshLayers::GetLayerCost(unsigned int index) const
{
    if (index >= (unsigned int)kLayerCount)
    {
        ErrorString("Index out of bounds");
        return 0.0f;
    }
    return m_Layers[index].cost;
}

void NavMeshLayers::SetLayerCost(unsigned int index, float cost)
{
    if (index >= (unsigned int)kLayerCount)
    {
        ErrorString("Index out of bounds");
        return;
    }
    m_Layers[index].cost = cost;
    if (NavigationRuntime* runtime = GetNavigationRuntime())
        runtime->ApplyLayerCost((int)index, cost);
}

NavMeshLayers* GetNavMeshLayersPtr()
{
    GameManager* manager = GetManager(ManagerTable::kNavMeshLayers);
    // The slot yields a general GameManager, so the class ID is checked before the static_cast; a
    // manager of another class gives null.
    return manager != NULL && manager->GetClassID() == NavMeshLayers::GetClassIDStatic() ? static_cast<NavMeshLayers*>(manager) : NULL;
}
