/*
 * Keeps two sorted tables, one of assets by path and one of dependency records by instance ID, and
 * searches both by bisection. Reading from data ends in SortTables, which establishes the order
 * and lower-case keys that the look-ups depend on. PreloadDependencies then uses the second table
 * to load whatever an object needs.
 */
#include "Runtime/Misc/ResourceManager.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Compares the path alone, so entries that share a path count as equal: the stable sort keeps
// their file order and equal_range returns them together.
bool EntryPathLess(const ResourceManager::Entry& a, const ResourceManager::Entry& b)
{
    return a.first < b.first;
}

bool DependencyLess(const ResourceManager::Dependency& a, const ResourceManager::Dependency& b)
{
    return a.m_Object.GetInstanceID() < b.m_Object.GetInstanceID();
}

std::string ToLowerASCII(const std::string& text)
{
    std::string lower(text);
    for (char& c : lower)
        c = ToLower(c);
    return lower;
}
} // namespace

ResourceManager::ResourceManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
{
}

template<class TransferFunction>
void ResourceManager::Dependency::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Object, "m_Object");
    transfer.Transfer(m_Dependencies, "m_Dependencies");
}

template<class TransferFunction>
void ResourceManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    // Stored under the type name "map", although the member is a vector of pairs.
    transfer.TransferWithTypeString(m_Container, "m_Container", "map");
    transfer.Transfer(m_DependentAssets, "m_DependentAssets");
    if (transfer.IsReading())
        SortTables();
}

void ResourceManager::SortTables()
{
    // Look-ups lower-case the path, so a key stored with capitals would never be found.
    for (Entry& entry : m_Container)
        entry.first = ToLowerASCII(entry.first);
    std::stable_sort(m_Container.begin(), m_Container.end(), EntryPathLess);
    // Bisection needs instance ID order, which the order in the data need not match.
    std::stable_sort(m_DependentAssets.begin(), m_DependentAssets.end(), DependencyLess);
}

ResourceManager::Range ResourceManager::FindContainerEntries(const std::string& path) const
{
    Entry key(ToLowerASCII(path), PPtr<Object>());
    return std::equal_range(m_Container.begin(), m_Container.end(), key, EntryPathLess);
}

// Appends to out without clearing it; the pointers lead into the container and last until it
// changes. Give a folder without a final slash, since the character after the prefix must itself
// be the slash.
void ResourceManager::FindEntriesBelow(const std::string& path, std::vector<const Entry*>& out) const
{
    Entry key(ToLowerASCII(path), PPtr<Object>());
    const std::string& prefix = key.first;
    for (Container::const_iterator i = std::lower_bound(m_Container.begin(), m_Container.end(), key, EntryPathLess);
         i != m_Container.end() && i->first.compare(0, prefix.size(), prefix) == 0; ++i)
    {
        // A neighbour that fails this test is skipped, not taken as the end: in "ui", "ui-b",
        // "ui/x" the middle one sorts before the folder's contents.
        if (prefix.empty() || i->first.size() == prefix.size() || i->first[prefix.size()] == '/')
            out.push_back(&*i);
    }
}

const ResourceManager::Dependency* ResourceManager::FindDependency(SInt32 instanceID) const
{
    Dependency key;
    key.m_Object.SetInstanceID(instanceID);
    std::vector<Dependency>::const_iterator found = std::lower_bound(m_DependentAssets.begin(), m_DependentAssets.end(), key, DependencyLess);
    // The bisection stops at the first ID not below the wanted one, which may belong to another
    // object.
    if (found == m_DependentAssets.end() || found->m_Object.GetInstanceID() != instanceID)
        return nullptr;
    return &*found;
}

void ResourceManager::PreloadDependencies(SInt32 instanceID)
{
    // Depth first without recursion: each frame is a record and the next of its dependencies.
    std::set<SInt32> visited;
    std::vector<std::pair<const Dependency*, size_t> > stack;
    // The starting object counts as visited, so a cycle back to it ends there. It is not loaded
    // here itself.
    visited.insert(instanceID);
    if (const Dependency* root = FindDependency(instanceID))
        stack.push_back(std::make_pair(root, (size_t)0));
    while (!stack.empty())
    {
        std::pair<const Dependency*, size_t>& top = stack.back();
        if (top.second >= top.first->m_Dependencies.size())
        {
            stack.pop_back();
            continue;
        }
        // The position moves on before anything is pushed, because pushing may move the stack's
        // storage and leave top dangling. If A needs B and C, and B needs C, the order is B, C,
        // and A's own C is then skipped.
        const PPtr<Object>& dependency = top.first->m_Dependencies[top.second++];
        SInt32 id = dependency.GetInstanceID();
        if (!visited.insert(id).second)
            continue;
        dependency.Resolve();
        if (const Dependency* record = FindDependency(id))
            stack.push_back(std::make_pair(record, (size_t)0));
    }
}

ResourceManager* GetResourceManagerPtr()
{
    return CastByClassID<ResourceManager>(GetManagerObject(ManagerTable::kResourceManager));
}

IMPLEMENT_OBJECT_SERIALIZE(ResourceManager)
IMPLEMENT_CLASS(ResourceManager)
