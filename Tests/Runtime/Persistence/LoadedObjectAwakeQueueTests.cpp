/*
 * Checks in which order a queue of loaded objects wakes them and which entries it passes over. The
 * fixture registers real objects under chosen instance IDs, the queue awakens them, and the shared
 * AwakeLog() records an (instance ID, mode) pair per awake for the tests to compare. Because that
 * log outlives a test, it is cleared in SetUp and again between two passes over one queue.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Persistence/LoadedObjectAwakeQueue.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializedFileTestSupport.h"

namespace
{
class LoadedObjectAwakeQueueTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSerializedFileTestClasses();
        AwakeLog().clear();
    }

    // Objects created with the given instance IDs, registered and destroyed at the end.
    Object* Make(int classID, SInt32 instanceID)
    {
        Object* object = Object::CreateObjectByClassID(classID, instanceID, kMemBaseObject, CreateAndRegister);
        // The wrapper owns the object, so a test must not destroy it itself.
        m_Objects.emplace_back(new ScopedObject<Object>(object));
        return object;
    }

    std::vector<SInt32> AwakenedIDs() const
    {
        std::vector<SInt32> ids;
        for (const auto& awake : AwakeLog())
            ids.push_back(awake.first);
        return ids;
    }

    std::vector<std::unique_ptr<ScopedObject<Object> > > m_Objects;
};

TEST_F(LoadedObjectAwakeQueueTests, GroupsFollowTheClass)
{
    EXPECT_EQ(3, LoadedObjectAwakeQueue::GroupOfClass(114));
    EXPECT_EQ(2, LoadedObjectAwakeQueue::GroupOfClass(156));
    EXPECT_EQ(4, LoadedObjectAwakeQueue::GroupOfClass(54));
    EXPECT_EQ(1, LoadedObjectAwakeQueue::GroupOfClass(1));
    EXPECT_EQ(1, LoadedObjectAwakeQueue::GroupOfClass(2));
    EXPECT_EQ(1, LoadedObjectAwakeQueue::GroupOfClass(205));
    EXPECT_EQ(0, LoadedObjectAwakeQueue::GroupOfClass(203));
    EXPECT_EQ(0, LoadedObjectAwakeQueue::GroupOfClass(18));
}

TEST_F(LoadedObjectAwakeQueueTests, GroupsWakeAssetsRigidbodiesComponentsTerrainDataThenBehaviours)
{
    LoadedObjectAwakeQueue queue;
    queue.Reserve(8);
    const std::pair<int, SInt32> objects[] = {
        { 114, 20002 }, { 205, 20004 }, { 156, 20006 }, { 54, 20008 }, { 203, 20010 }, { 205, 20012 },
    };
    for (const auto& entry : objects)
        queue.Add(*Make(entry.first, entry.second));
    queue.AwakeInOrder(3);
    // The groups wake in the order 0, 4, 1, 2, 3, not by number. The two objects of class 205
    // share group 1 and follow their instance IDs.
    EXPECT_EQ((std::vector<SInt32>{ 20010, 20008, 20004, 20012, 20006, 20002 }), AwakenedIDs());
    for (const auto& awake : AwakeLog())
        EXPECT_EQ(3, awake.second);
}

TEST_F(LoadedObjectAwakeQueueTests, WithinAGroupSortedOrInsertionOrder)
{
    LoadedObjectAwakeQueue queue;
    for (SInt32 id : { 30008, 30002, 30004 })
        queue.Add(*Make(203, id));
    queue.AwakeInInsertionOrder(4);
    EXPECT_EQ((std::vector<SInt32>{ 30008, 30002, 30004 }), AwakenedIDs());
    EXPECT_EQ(4, AwakeLog()[0].second);
    AwakeLog().clear();
    // The first pass left the entries in place, so the same queue can be awakened again, this time
    // sorted by ID.
    queue.AwakeInOrder(3);
    EXPECT_EQ((std::vector<SInt32>{ 30002, 30004, 30008 }), AwakenedIDs());
}

TEST_F(LoadedObjectAwakeQueueTests, ObjectsThatCannotBeObtainedAreSkipped)
{
    LoadedObjectAwakeQueue queue;
    Object* kept = Make(203, 40002);
    // Created without Make(), because the test destroys it and the fixture must not do so a second
    // time.
    Object* gone = Object::CreateObjectByClassID(203, 40004, kMemBaseObject, CreateAndRegister);
    queue.Add(*kept);
    queue.Add(*gone);
    DestroySingleObject(gone);
    queue.AwakeInOrder(3);
    EXPECT_EQ((std::vector<SInt32>{ 40002 }), AwakenedIDs());
    // Skipping does not remove the entry: both IDs are still in the group afterwards.
    EXPECT_EQ(2u, queue.GetGroup(0).size());
}

TEST_F(LoadedObjectAwakeQueueTests, ObjectsDestroyedByAnEarlierAwakeAreSkipped)
{
    // Enough objects for the queue to look several of them up at once, and the destroyed ones
    // both near the destroying one and far behind it.
    LoadedObjectAwakeQueue queue;
    std::vector<Object*> objects;
    for (SInt32 i = 0; i < 80; i++)
    {
        SInt32 id = 41002 + 2 * i;
        objects.push_back(i == 1 || i == 40 ? Object::CreateObjectByClassID(203, id, kMemBaseObject, CreateAndRegister) : Make(203, id));
        queue.Add(*objects.back());
    }
    // Collected before the queue runs, while the pointers to the doomed objects are still valid.
    // It leaves out IDs 41004 and 41082.
    std::vector<SInt32> expected;
    for (Object* object : objects)
        if (object != objects[1] && object != objects[40])
            expected.push_back(object->GetInstanceID());
    Object* first = objects[0];
    Object* doomed[] = { objects[1], objects[40] };
    SerializedTestAsset::AwakeProbe() = [&](SerializedTestAsset& asset) {
        if (&asset != first)
            return;
        for (Object* object : doomed)
            DestroySingleObject(object);
    };
    queue.AwakeInOrder(3);
    // The probe captures locals by reference and must not outlive this test.
    SerializedTestAsset::AwakeProbe() = nullptr;
    EXPECT_EQ(expected, AwakenedIDs());
}
} // namespace
