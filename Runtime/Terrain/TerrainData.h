#pragma once

#include <set>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Terrain/DetailDatabase.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/SplatDatabase.h"
#include "Runtime/Terrain/TreeDatabase.h"

namespace Vorna { class GameObject; }

// The flag of every OnTerrainChanged message.
enum TerrainChangedFlags
{
    kTerrainHeightmap = 1,
    kTerrainTreeInstances = 2,
    kTerrainDelayedHeightmapUpdate = 4,
    kTerrainPrototypesChanged = 8,
    kTerrainDetailLayersChanged = 16,
    kTerrainWillBeDestroyed = 256,
};

// The terrain asset: height grid, texture layers, details and trees, and the game objects using it.
class TerrainData : public NamedObject
{
    REGISTER_DERIVED_CLASS(TerrainData, NamedObject)
    DECLARE_OBJECT_SERIALIZE(TerrainData)

public:
    TerrainData(MemLabelId label, ObjectCreationMode mode);
    ~TerrainData() override;

    void AwakeAfterLoad(int awakeMode) override;
    void ThreadAwake() override;

    SplatDatabase& GetSplatDatabase() { return m_SplatDatabase; }
    TreeDatabase& GetTreeDatabase() { return m_TreeDatabase; }
    DetailDatabase& GetDetailDatabase() { return m_DetailDatabase; }
    Heightmap& GetHeightmap() { return m_Heightmap; }
    const Heightmap& GetHeightmap() const { return m_Heightmap; }

    // Sends OnTerrainChanged (flags) to every live user, in instance-ID order.
    void UpdateUsers(int flags);
    void AddUser(Vorna::GameObject* user);
    int RemoveUser(Vorna::GameObject* user);
    bool HasUser(Vorna::GameObject* user) const;
    const std::set<SInt32>& GetUsers() const { return m_Users; }

private:
    // Loaded records that disagree with themselves become empty, consistent ones.
    void ValidateLoadedRecords();

    SplatDatabase m_SplatDatabase;
    TreeDatabase m_TreeDatabase;
    DetailDatabase m_DetailDatabase;
    Heightmap m_Heightmap;
    std::set<SInt32> m_Users;
};

int RegisterClass_TerrainData();
