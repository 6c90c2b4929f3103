/*
 * Holds the tag and layer names in static tables that free functions read and fill, and moves them
 * through serialization. Registration inserts into both directions, name to number and number to
 * name, without overwriting, so a rebuild has to clear the tables first. Writing copies user tags
 * and layer names out of the tables. Reading collects the stored names in locals, resets the
 * tables to the built-in names and then registers the loaded ones on top.
 */
#include "Runtime/BaseClasses/Tags.h"

#include <map>
#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Tag numbers are sparse (0 to 7, then 20000 upwards), so both tag directions are maps; layers are
// dense, 0 to 31, and index an array.
struct TagAndLayerTables
{
    std::map<std::string, SInt32> tagNameToNumber;
    std::map<UInt32, std::string> tagNumberToName;
    std::map<std::string, SInt32> layerNameToIndex;
    std::string layerNames[kNumLayers];
    // Failed look-ups return a reference to this string, so it has to live as long as the tables;
    // a local would dangle.
    const std::string empty;
};

// The function-local static is built on the first call, so registration during static
// initialisation already finds constructed tables.
TagAndLayerTables& Tables()
{
    static TagAndLayerTables s_Tables;
    return s_Tables;
}

// The ID 0 stands in while no manager exists, which lets duplicates be logged before one is
// created.
int TagManagerContext()
{
    GameManager* manager = GetManager(ManagerTable::kTagManager);
    return manager != NULL ? manager->GetInstanceID() : 0;
}

void LogDuplicate(const std::string& message)
{
    LogMessageString(message, 0, __FILE__, __LINE__, kLog, TagManagerContext());
}

// The result is a serialized field name, 7 giving "Builtin Layer 7" and 8 giving "User Layer 8";
// other wording would no longer match stored data.
std::string LayerFieldName(int layer)
{
    return layer < kFirstUserLayer ? Format("Builtin Layer %d", layer) : Format("User Layer %d", layer);
}
} // namespace

const std::string& TagToString(UInt32 tag)
{
    TagAndLayerTables& tables = Tables();
    std::map<UInt32, std::string>::const_iterator found = tables.tagNumberToName.find(tag);
    return found != tables.tagNumberToName.end() ? found->second : tables.empty;
}

int StringToTag(const std::string& name)
{
    TagAndLayerTables& tables = Tables();
    std::map<std::string, SInt32>::const_iterator found = tables.tagNameToNumber.find(name);
    return found != tables.tagNameToNumber.end() ? found->second : -1;
}

const std::string& LayerToName(UInt32 layer)
{
    TagAndLayerTables& tables = Tables();
    // The index is unsigned, so a caller's -1 arrives as 4294967295 and fails this same check.
    if (layer >= (UInt32)kNumLayers)
    {
        ErrorString("Layer index out of bounds");
        return tables.empty;
    }
    return tables.layerNames[layer];
}

int NameToLayer(const std::string& name)
{
    TagAndLayerTables& tables = Tables();
    std::map<std::string, SInt32>::const_iterator found = tables.layerNameToIndex.find(name);
    return found != tables.layerNameToIndex.end() ? found->second : -1;
}

void RegisterTag(UInt32 tag, const std::string& name)
{
    TagAndLayerTables& tables = Tables();
    // Empty names collide routinely, since the stored list ends with one, so that case is not
    // logged.
    if (!tables.tagNameToNumber.insert(std::make_pair(name, (SInt32)tag)).second && !name.empty())
        LogDuplicate("Default GameObject Tag: " + name + " already registered");
    if (!tables.tagNumberToName.insert(std::make_pair(tag, name)).second)
        LogDuplicate("Default GameObject Tag for name: " + name + " already registered");
}

void RegisterLayer(UInt32 layer, const std::string& name)
{
    TagAndLayerTables& tables = Tables();
    if (layer >= (UInt32)kNumLayers)
    {
        ErrorString("Layer index out of bounds");
        return;
    }
    if (!tables.layerNameToIndex.insert(std::make_pair(name, (SInt32)layer)).second && !name.empty())
        LogDuplicate("Default GameObject BitMask: " + name + " already registered");
    // An empty slot counts as free, so a layer registered without a name can still receive one
    // later.
    if (!tables.layerNames[layer].empty())
        LogDuplicate("Default GameObject BitMask for name: " + name + " already registered");
    else
        tables.layerNames[layer] = name;
}

void RegisterDefaultTagsAndLayers()
{
    TagAndLayerTables& tables = Tables();
    tables.tagNameToNumber.clear();
    tables.tagNumberToName.clear();
    tables.layerNameToIndex.clear();
    for (int i = 0; i < kNumLayers; i++)
        tables.layerNames[i].clear();

    RegisterTag(kUntagged, "Untagged");
    RegisterTag(kRespawnTag, "Respawn");
    RegisterTag(kFinishTag, "Finish");
    RegisterTag(kEditorOnlyTag, "EditorOnly");
    RegisterTag(kMainCameraTag, "MainCamera");
    RegisterTag(kGameControllerTag, "GameController");
    RegisterTag(kPlayerTag, "Player");

    RegisterLayer(0, "Default");
    RegisterLayer(1, "TransparentFX");
    RegisterLayer(2, "Ignore Raycast");
    RegisterLayer(4, "Water");
}

TagManager::TagManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
}

template<class TransferFunction>
void TagManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);

    // The list carries no numbers: entry j is read back as tag 20000 + j, so the order of entries
    // is part of the format.
    std::vector<std::string> tags;
    if (transfer.IsWriting())
    {
        TagAndLayerTables& tables = Tables();
        std::map<UInt32, std::string>::const_iterator i = tables.tagNumberToName.lower_bound(kFirstUserTag);
        for (; i != tables.tagNumberToName.end() && i->first <= (UInt32)kLastUserTag; ++i)
            tags.push_back(i->second);
        // The stored list always ends with an empty entry.
        if (tags.empty() || !tags.back().empty())
            tags.push_back(std::string());
    }
    transfer.Transfer(tags, "tags", kSimpleEditorMask);

    // Names are read into locals because the reset below clears the tables; names read straight
    // into them would be lost.
    std::string layers[kNumLayers];
    for (int i = 0; i < kNumLayers; i++)
    {
        layers[i] = Tables().layerNames[i];
        transfer.Transfer(layers[i], LayerFieldName(i).c_str(), i < kFirstUserLayer ? kNotEditableMask : kNoTransferFlags);
    }

    if (transfer.IsReading())
    {
        // The reset has to come first, since registration does not replace names that are already
        // there.
        RegisterDefaultTagsAndLayers();
        for (size_t j = 0; j < tags.size(); j++)
            RegisterTag(kFirstUserTag + (UInt32)j, tags[j]);
        // Built-in layers keep their default names whatever the data says.
        for (int i = kFirstUserLayer; i < kNumLayers; i++)
            RegisterLayer(i, layers[i]);
    }
}

IMPLEMENT_CLASS(TagManager)
IMPLEMENT_OBJECT_SERIALIZE(TagManager)
