#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/System/SystemFolders.h"
#include "Runtime/Caching/CachingManager.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

// A caches folder and a player data folder of their own, with a fresh cache manager over them.
class ScopedCacheFolders
{
public:
    ScopedCacheFolders() : m_OldCaches(GetCachesFolder()), m_OldBundle(GetBundlePath())
    {
        SetCachesFolder(m_Folder / "caches");
        SetBundlePath(m_Folder / "bundle");
        CreateDirectoryRecursive(GetDataFolder());
        Restart();
    }
    ~ScopedCacheFolders()
    {
        DestroyCachingManager();
        SetCachesFolder(m_OldCaches);
        SetBundlePath(m_OldBundle);
    }
    // A new manager, as at the next start-up, once its scan is done.
    CachingManager& Restart()
    {
        DestroyCachingManager();
        CachingManager& cache = GetCachingManager();
        for (int i = 0; i < 500 && !cache.IsReady(); i++)
            Thread::Sleep(0.01);
        EXPECT_TRUE(cache.IsReady());
        return cache;
    }
    std::string Root() const { return m_Folder / "caches/VornaCache"; }
    std::string Shared() const { return Root() + "/Shared"; }
    std::string Temp() const { return Root() + "/Temp"; }
    const TempFolder& Folder() const { return m_Folder; }

private:
    TempFolder m_Folder;
    std::string m_OldCaches;
    std::string m_OldBundle;
};
