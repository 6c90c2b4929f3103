/*
 * Numbers files by path, so that a path spelled in another case gets the same index. The index is
 * a position in m_IndexToPath and in the base class's per-file tables, which grow together.
 */
#include "Runtime/Persistence/PathNamePersistentManager.h"

#include "Runtime/Utilities/Word.h"

namespace
{
std::string LowerCase(const std::string& text)
{
    std::string lower(text);
    for (size_t i = 0; i < lower.size(); i++)
        lower[i] = ::ToLower(lower[i]);
    return lower;
}
} // namespace

PathNamePersistentManager::PathNamePersistentManager(int cachedBlockCount) : PersistentManager(cachedBlockCount)
{
}

int PathNamePersistentManager::InsertPathNameInternal(const std::string& path, bool create)
{
    // With Data/A as index 0, DATA/a becomes the key data/a and returns 0, while the stored path
    // stays Data/A.
    std::string key = LowerCase(path);
    std::map<std::string, int>::const_iterator found = m_PathToIndex.find(key);
    if (found != m_PathToIndex.end())
        return found->second;
    if (!create)
        return -1;
    int index = (int)m_IndexToPath.size();
    m_PathToIndex.insert(std::make_pair(key, index));
    m_IndexToPath.push_back(path);
    GrowFileTables();
    return index;
}

std::string PathNamePersistentManager::PathIDToPathNameInternal(int fileIndex)
{
    if (fileIndex < 0 || (size_t)fileIndex >= m_IndexToPath.size())
        return std::string();
    return m_IndexToPath[fileIndex];
}
