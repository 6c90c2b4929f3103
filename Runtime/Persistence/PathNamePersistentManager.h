#pragma once

#include <map>
#include <string>
#include <vector>

#include "Runtime/Persistence/PersistentManager.h"

// The persistent manager of the player: file indices are numbered by path, ignoring ASCII case.
class PathNamePersistentManager : public PersistentManager
{
public:
    explicit PathNamePersistentManager(int cachedBlockCount = 2);

    int InsertPathNameInternal(const std::string& path, bool create) override;
    // The path as first given; empty for an unknown index.
    std::string PathIDToPathNameInternal(int fileIndex) override;

private:
    std::map<std::string, int> m_PathToIndex;
    std::vector<std::string> m_IndexToPath;
};
