#pragma once

#include <string>

#include "Runtime/BaseClasses/GameManager.h"

// The project's 32 navigation layers (area types): a name and a traversal cost each.
class NavMeshLayers : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(NavMeshLayers, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(NavMeshLayers)

public:
    enum
    {
        kLayerCount = 32,
        kBuiltinLayerCount = 3,
        kEditName = 1,
        kEditCost = 2,
    };

    struct NavMeshLayerData
    {
        std::string name;
        float cost;
        int editType;

        static const char* GetTypeString() { return "NavMeshLayerData"; }
        static constexpr bool MightContainPPtr() { return false; }
        template<class TransferFunction> void Transfer(TransferFunction& transfer);
    };

    NavMeshLayers(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;

    // The first layer of that exact name; -1 when none.
    int GetLayerFromName(const std::string& name) const;
    // An index of 32 or more (negative ones too) logs "Index out of bounds" and gives 0.
    float GetLayerCost(unsigned int index) const;
    // Also carries the cost into the filters of the agents in the crowd.
    void SetLayerCost(unsigned int index, float cost);

    const NavMeshLayerData& GetLayer(int index) const { return m_Layers[index]; }
    void SetLayerName(int index, const std::string& name) { m_Layers[index].name = name; }

private:
    NavMeshLayerData m_Layers[kLayerCount];
};

int RegisterClass_NavMeshLayers();

// Slot 17; null when the project has none.
NavMeshLayers* GetNavMeshLayersPtr();
