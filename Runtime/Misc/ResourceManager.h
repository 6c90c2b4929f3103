#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/SerializeTraits.h"

// The project's resource assets by lower-case path, and per asset the objects that must be loaded
// with it.
class ResourceManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(ResourceManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(ResourceManager)

public:
    // Several entries may share a path; kept sorted by path, file order within one path.
    typedef std::pair<std::string, PPtr<Object> > Entry;
    typedef std::vector<Entry> Container;
    typedef std::pair<Container::const_iterator, Container::const_iterator> Range;

    struct Dependency
    {
        PPtr<Object> m_Object;
        std::vector<PPtr<Object> > m_Dependencies;
        DECLARE_SERIALIZE(ResourceManager_Dependency)
    };

    ResourceManager(MemLabelId label, ObjectCreationMode mode);

    bool IsGarbageCollectionLeaf() const override { return true; }

    // The entries whose path equals the path lower-cased.
    Range FindContainerEntries(const std::string& path) const;
    // The entries in path order whose path is the path (ignoring case) or lies below it as a
    // folder ("ui" takes "ui" and "ui/x", not "uix"); the empty path takes every entry.
    void FindEntriesBelow(const std::string& path, std::vector<const Entry*>& out) const;
    const Container& GetContainer() const { return m_Container; }
    // Loads what the object needs, and what that needs, each object once.
    void PreloadDependencies(SInt32 instanceID);

    // Assets handed to scripts.
    void MarkUsed(SInt32 instanceID) { m_UsedAssets.insert(instanceID); }
    bool IsUsed(SInt32 instanceID) const { return m_UsedAssets.count(instanceID) != 0; }

private:
    // The dependency record of the object; null when it has none.
    const Dependency* FindDependency(SInt32 instanceID) const;
    void SortTables();

    Container m_Container;
    std::vector<Dependency> m_DependentAssets;
    std::set<SInt32> m_UsedAssets;
};

int RegisterClass_ResourceManager();
// Null when the main data has none.
ResourceManager* GetResourceManagerPtr();
