/*
 * Checks that paths get consecutive numbers from 0, that lookups ignore case while the first
 * spelling is kept, and that a number maps back to its path and file record.
 */
#include <gtest/gtest.h>

#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Persistence/SerializedFile.h"

namespace
{
TEST(PathNamePersistentManager, PathsAreNumberedIgnoringCase)
{
    PathNamePersistentManager manager;
    // With false the call just looks the path up, so an unknown path gives -1 and takes no number.
    EXPECT_EQ(-1, manager.InsertPathName("Data/Level0", false));
    EXPECT_EQ(0, manager.InsertPathName("Data/Level0", true));
    EXPECT_EQ(1, manager.InsertPathName("sharedassets0.assets", true));
    EXPECT_EQ(0, manager.InsertPathName("data/LEVEL0", true));
    EXPECT_EQ(0, manager.InsertPathName("DATA/level0", false));
    EXPECT_EQ("Data/Level0", manager.PathIDToPathNameInternal(0));
    EXPECT_EQ("", manager.PathIDToPathNameInternal(7));
    ExternalFileRef record = manager.GetSerializedFileRecord(1);
    EXPECT_EQ("sharedassets0.assets", record.pathName);
    EXPECT_EQ(0, record.type);
    EXPECT_EQ("", record.secondaryPath);
    EXPECT_EQ(0u, record.guid.data[0] | record.guid.data[1] | record.guid.data[2] | record.guid.data[3]);
    EXPECT_EQ(2, manager.GetCachedBlockCount());
    EXPECT_EQ(&manager, &GetPersistentManager());
}
} // namespace
