/*
 * Keeps the level list, build flags, engine version and class hashes of a player, and answers
 * look-ups on them. Transfer moves the stored fields in a fixed order, then AwakeAfterLoad derives
 * what is not stored: the data file names and the numeric version. Level look-ups use the index
 * shared by levels and levelFileNames, so the two lists must stay equally long. Hash look-ups are
 * binary searches and depend on the list being sorted wherever it is filled.
 */
#include "Runtime/Misc/BuildSettings.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/Version.h"
#include "Runtime/Utilities/Word.h"

namespace
{
bool ClassHashLess(const BuildSettings::ClassHash& a, const BuildSettings::ClassHash& b)
{
    return a.first < b.first;
}

// Turns a path such as Assets/Scenes/Intro.scene into Intro, the form in which GetLevelName and
// GetLevelIndex deal in names.
std::string SceneNameOfPath(const std::string& path)
{
    return DeletePathNameExtension(GetLastPathNameComponent(path));
}
} // namespace

BuildSettings::BuildSettings(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), enableDynamicBatching(true), isDebugBuild(true), m_Version("1.6.0")
{
    // The leading :: selects the free function, which the member of the same name would otherwise
    // hide. The number is not serialized, so AwakeAfterLoad computes it again from the loaded
    // version.
    m_IntVersion = (SInt32)::GetNumericVersion(m_Version);
}

template<class TransferFunction>
void BuildSettings::ClassHash::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(first, "first");
    transfer.TransferWithTypeString(second, "second", "UInt32");
}

template<class TransferFunction>
void BuildSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(levels, "levels");
    transfer.Transfer(enableDynamicBatching, "enableDynamicBatching");
    transfer.Transfer(isDebugBuild, "isDebugBuild");
    // Follows the two bools, which may leave the stream position unaligned for the string. Reading
    // and writing share this code, so moving the call changes the data layout.
    transfer.Align();
    transfer.Transfer(m_Version, "m_Version");
    transfer.TransferWithTypeString(runtimeClassHashes, "runtimeClassHashes", "map");
    // Loaded data may come in any order, but GetHashOfClass needs it ascending. The stable sort
    // keeps duplicates of a class ID in their stored order, so the first one stored is the one
    // found.
    if (transfer.IsReading())
        std::stable_sort(runtimeClassHashes.begin(), runtimeClassHashes.end(), ClassHashLess);
}

void BuildSettings::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // The copy only gives the list its size; each entry is replaced below. Three levels get
    // mainData, level0 and level1, so the number in a file name is one less than the level index.
    levelFileNames = levels;
    if (levels.empty())
    {
        // With no levels, both lists get one entry, so the level count is 1 and index 0 leads to
        // mainData.
        levelFileNames.assign(1, "mainData");
        levels.assign(1, std::string());
    }
    else
    {
        levelFileNames[0] = "mainData";
        for (size_t i = 1; i < levelFileNames.size(); i++)
            levelFileNames[i] = Format("level%d", (int)i - 1);
    }
    m_IntVersion = (SInt32)::GetNumericVersion(m_Version);
}

std::string BuildSettings::GetLevelPathName(int index) const
{
    if (index < 0 || index >= (int)levelFileNames.size())
        return std::string();
    return levelFileNames[index];
}

std::string BuildSettings::GetLevelName(int index) const
{
    if (index < 0 || index >= (int)levels.size())
        return std::string();
    return SceneNameOfPath(levels[index]);
}

int BuildSettings::GetLevelIndex(const std::string& name) const
{
    for (size_t i = 0; i < levels.size(); i++)
    {
        if (StrICmp(SceneNameOfPath(levels[i]), name) == 0)
            return (int)i;
    }
    return -1;
}

UInt32 BuildSettings::GetHashOfClass(int classID) const
{
    // The 0 is a filler, since ClassHashLess compares class IDs only. The search stops at the
    // first ID not below the key: with 1, 4 and 8 listed, asking for 5 stops at 8, and the
    // equality test then rejects it.
    ClassHash key = { classID, 0 };
    ClassHashes::const_iterator i = std::lower_bound(runtimeClassHashes.begin(), runtimeClassHashes.end(), key, ClassHashLess);
    if (i != runtimeClassHashes.end() && i->first == classID)
        return i->second;
    return 0;
}

void BuildSettings::SetClassHashes(const ClassHashes& hashes)
{
    runtimeClassHashes = hashes;
    std::stable_sort(runtimeClassHashes.begin(), runtimeClassHashes.end(), ClassHashLess);
}

BuildSettings& GetBuildSettings()
{
    return *static_cast<BuildSettings*>(GetManager(ManagerTable::kBuildSettings));
}

BuildSettings* GetBuildSettingsPtr()
{
    return static_cast<BuildSettings*>(GetManagerObject(ManagerTable::kBuildSettings));
}

bool CanStreamedLevelBeLoaded(int index)
{
    // The pointer form lets the question be answered with false while no build settings exist.
    BuildSettings* settings = GetBuildSettingsPtr();
    return settings != NULL && index >= 0 && index < settings->GetLevelCount();
}

float GetStreamProgressForLevel(int index)
{
    return CanStreamedLevelBeLoaded(index) ? 1.0f : 0.0f;
}

IMPLEMENT_OBJECT_SERIALIZE(BuildSettings)
IMPLEMENT_CLASS(BuildSettings)
