#pragma once

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Serialize/SerializeTraits.h"

// The built player: its levels in build order with the data file of each, the build flags, the
// engine version the data was made with and a serialization hash per class.
class BuildSettings : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(BuildSettings, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(BuildSettings)

public:
    // One element of the serialized "map": the class ID and its hash.
    struct ClassHash
    {
        SInt32 first;
        UInt32 second;
        DECLARE_SERIALIZE_NO_PPTR(pair)
    };
    typedef std::vector<ClassHash> ClassHashes;

    BuildSettings(MemLabelId label, ObjectCreationMode mode);

    void AwakeAfterLoad(int awakeMode) override;

    // The level's data file; empty when the index is out of range.
    std::string GetLevelPathName(int index) const;
    // The scene name: the path without its directory and extension; empty when out of range.
    std::string GetLevelName(int index) const;
    // The first level whose scene name equals the name ignoring ASCII case; -1 when none.
    int GetLevelIndex(const std::string& name) const;
    // 0 for a class that is not listed.
    UInt32 GetHashOfClass(int classID) const;
    int GetLevelCount() const { return (int)levels.size(); }

    bool GetIsDebugBuild() const { return isDebugBuild; }
    bool GetEnableDynamicBatching() const { return enableDynamicBatching; }
    void SetEnableDynamicBatching(bool enable) { enableDynamicBatching = enable; }
    int GetNumericVersion() const { return m_IntVersion; }
    const std::string& GetVersion() const { return m_Version; }

    // Kept sorted by class ID.
    void SetClassHashes(const ClassHashes& hashes);
    const ClassHashes& GetClassHashes() const { return runtimeClassHashes; }

    std::vector<std::string> levels;
    std::vector<std::string> levelFileNames;

private:
    ClassHashes runtimeClassHashes;
    bool enableDynamicBatching;
    bool isDebugBuild;
    SInt32 m_IntVersion;
    std::string m_Version;
};

BuildSettings& GetBuildSettings();
// Null when the slot is empty.
BuildSettings* GetBuildSettingsPtr();

// Whether a level may be loaded: 0 <= index < level count.
bool CanStreamedLevelBeLoaded(int index);
// 1 for a valid level index, else 0.
float GetStreamProgressForLevel(int index);

int RegisterClass_BuildSettings();
