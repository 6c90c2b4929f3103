#pragma once

#include <string>

#include "Runtime/BaseClasses/BaseTypes.h"
#include "Runtime/BaseClasses/GameManager.h"

// The project-wide tag and layer names. The tables are static state of the engine: lookups
// work before and without a TagManager; reading one rebuilds them.
class TagManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(TagManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(TagManager)

public:
    TagManager(MemLabelId label, ObjectCreationMode mode);
};

enum
{
    kUntagged = 0,
    kRespawnTag = 1,
    kFinishTag = 2,
    kEditorOnlyTag = 3,
    kMainCameraTag = 5,
    kPlayerTag = 6,
    kGameControllerTag = 7,
    kFirstUserTag = 20000,
    kLastUserTag = 30000,
    kNumLayers = 32,
    kFirstUserLayer = 8,
};

// Empty for a number without a name.
const std::string& TagToString(UInt32 tag);
// -1 for a name that is not registered.
int StringToTag(const std::string& name);
// Empty when unnamed; an index outside 0-31 is reported.
const std::string& LayerToName(UInt32 layer);
// -1 for a name that is not registered.
int NameToLayer(const std::string& name);
// The first registration of a name or number wins; duplicates are logged.
void RegisterTag(UInt32 tag, const std::string& name);
void RegisterLayer(UInt32 layer, const std::string& name);
// Clears the tables and registers the built-in tags and layers.
void RegisterDefaultTagsAndLayers();
inline UInt32 GetDefaultLayer() { return 0; }

int RegisterClass_TagManager();
