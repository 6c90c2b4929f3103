/*
 * Exercises Remapper, which hands out even instance IDs for pairs of file index and path ID and
 * maps them back. IDs grow from 2 and the highest one handed out or reserved is remembered, so
 * removal never frees a number. A file can also reserve a run of IDs, which takes no entries in
 * the map.
 */
#include <gtest/gtest.h>

#include "Runtime/Serialize/Remapper.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
TEST(Remapper, AssignsEvenIDsInRequestOrderAndFindsThemBack)
{
    Remapper remapper;
    EXPECT_EQ(2, remapper.GetOrAssignInstanceID(0, 3));
    EXPECT_EQ(4, remapper.GetOrAssignInstanceID(0, 1));
    EXPECT_EQ(6, remapper.GetOrAssignInstanceID(1, 3));
    EXPECT_EQ(2, remapper.GetOrAssignInstanceID(0, 3));
    EXPECT_EQ(0, remapper.GetOrAssignInstanceID(-1, 3));
    FileObjectID location;
    ASSERT_TRUE(remapper.FindFileObject(6, location));
    EXPECT_EQ(FileObjectID(1, 3), location);
    EXPECT_FALSE(remapper.FindFileObject(8, location));
    // A failed lookup overwrites location with the pair -1, 0.
    EXPECT_EQ(FileObjectID(-1, 0), location);

    remapper.ReserveLowInstanceIDs(10000);
    EXPECT_EQ(10002, remapper.GetOrAssignInstanceID(2, 1));
    // 10002 is already in use, so reserving up to 10000 again changes nothing.
    remapper.ReserveLowInstanceIDs(10000);
    EXPECT_EQ(10004, remapper.GetOrAssignInstanceID(2, 2));
}

TEST(Remapper, RemovingEntriesOfOneIDOrOneFile)
{
    Remapper remapper;
    SInt32 a = remapper.GetOrAssignInstanceID(0, 1);
    SInt32 b = remapper.GetOrAssignInstanceID(1, 1);
    SInt32 c = remapper.GetOrAssignInstanceID(1, 2);
    remapper.Remove(a);
    FileObjectID location;
    EXPECT_FALSE(remapper.FindFileObject(a, location));
    std::vector<SInt32> ids;
    remapper.GetInstanceIDsOfFile(1, ids);
    EXPECT_EQ((std::vector<SInt32>{ b, c }), ids);
    remapper.RemoveFile(1);
    EXPECT_FALSE(remapper.FindFileObject(b, location));
    EXPECT_EQ(0u, remapper.GetMappedCount());
    // IDs are never reused.
    EXPECT_EQ(8, remapper.GetOrAssignInstanceID(1, 1));
}

TEST(Remapper, AWholeFileRangeHasNoMapEntries)
{
    Remapper remapper;
    remapper.GetOrAssignInstanceID(0, 1);
    SInt32 first = 0;
    // Path IDs 0 to 5 get first + 2 * path ID: 4 up to 14.
    ASSERT_TRUE(remapper.ReserveRange(3, 5, first));
    EXPECT_EQ(4, first);
    EXPECT_EQ(14, remapper.GetHighestInstanceID());
    EXPECT_EQ(14, remapper.GetOrAssignInstanceID(3, 5));
    EXPECT_EQ(4, remapper.GetOrAssignInstanceID(3, 0));
    FileObjectID location;
    ASSERT_TRUE(remapper.FindFileObject(14, location));
    EXPECT_EQ(FileObjectID(3, 5), location);
    // Path IDs outside the range get IDs of their own after it.
    EXPECT_EQ(16, remapper.GetOrAssignInstanceID(3, 6));
    EXPECT_EQ(18, remapper.GetOrAssignInstanceID(3, -1));
    // Counts (0, 1), (3, 6) and (3, -1), but nothing from the range.
    EXPECT_EQ(3u, remapper.GetMappedCount());
    remapper.ClearReservedRange();
    EXPECT_FALSE(remapper.HasReservedRange());
    EXPECT_FALSE(remapper.FindFileObject(14, location));
    EXPECT_EQ(20, remapper.GetOrAssignInstanceID(3, 5));
}

TEST(Remapper, RangesAndIDsStopBeforeTheLargestInstanceID)
{
    Remapper remapper;
    SInt32 first = 0;
    // Starting at 2, this would end at 2 + 2 * 0x3FFFFFFF = 0x80000000, beyond SInt32; one path ID
    // less ends at 0x7FFFFFFE.
    EXPECT_FALSE(remapper.ReserveRange(0, 0x3FFFFFFF, first));
    EXPECT_FALSE(remapper.HasReservedRange());
    EXPECT_EQ(0, remapper.GetHighestInstanceID());
    ASSERT_TRUE(remapper.ReserveRange(0, 0x3FFFFFFE, first));
    EXPECT_EQ(0x7FFFFFFE, remapper.GetHighestInstanceID());
    // Clearing does not lower the highest ID, so the next request has no number left and gets 0.
    remapper.ClearReservedRange();
    LogRecorder log;
    EXPECT_EQ(0, remapper.GetOrAssignInstanceID(1, 1));
    EXPECT_EQ(1u, log.Count("No instance IDs are left for objects loaded from files."));
}
} // namespace
