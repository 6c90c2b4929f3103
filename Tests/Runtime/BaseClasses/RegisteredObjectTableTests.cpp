/*
 * Checks a published table of objects as a shortcut for lookups by instance ID, alongside the
 * general ID map. The fixture creates a batch, registers it in one step and reports the map
 * generation that Publish needs. The tests then call InstanceIDToObject and expect the same
 * answers the map would give, including after an object is destroyed, when an ID was already taken
 * and once the table is gone.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIDLookup.h"
#include "Runtime/BaseClasses/RegisteredObjectTable.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"

namespace
{
class RegisteredObjectTableTests : public ::testing::Test
{
protected:
    void SetUp() override { InitializeTestClassRegistry(); }

    // A batch registered at once, as a loaded file's objects are; destroyed at the end.
    std::vector<Object*> RegisterBatch(std::initializer_list<SInt32> ids, UInt32& generation)
    {
        std::vector<Object*> batch;
        for (SInt32 id : ids)
        {
            batch.push_back(Object::CreateObjectByClassID(ClassID(EditorExtension), id, kMemBaseObject, CreateWithoutRegistering));
            // The guards follow creation order, so in the first test m_Objects[1] owns the object
            // with ID 81004.
            m_Objects.emplace_back(new ScopedObject<Object>(batch.back()));
        }
        // Read before the batch is registered, so Publish receives the number from before that
        // change.
        generation = CurrentInstanceIDMapGeneration();
        // The call below does no locking itself, so the map lock has to be held around it.
        LockInstanceIDMap();
        Object::RegisterInstanceIDsNoLock(batch.data(), batch.size());
        UnlockInstanceIDMap();
        return batch;
    }

    // Members outlive the test body, so a table local to a test is withdrawn before these objects
    // are destroyed.
    std::vector<std::unique_ptr<ScopedObject<Object> > > m_Objects;
};

TEST_F(RegisteredObjectTableTests, LookUpsFindTheBatchAndNothingDestroyedOrOutsideIt)
{
    UInt32 generation = 0;
    std::vector<Object*> batch = RegisterBatch({ 81002, 81004, 81008, 81010 }, generation);
    // 81006 falls between the batch's 81004 and 81008 and belongs to an object the table is not
    // given.
    Object* outside = Object::CreateObjectByClassID(ClassID(EditorExtension), 81006, kMemBaseObject, CreateAndRegister);
    m_Objects.emplace_back(new ScopedObject<Object>(outside));
    RegisteredObjectTable table;
    table.Publish(batch.data(), batch.size(), generation);
    for (Object* object : batch)
        EXPECT_EQ(object, InstanceIDToObject(object->GetInstanceID()));
    // The gap in the batch's IDs and IDs beside it come from the map.
    EXPECT_EQ(outside, InstanceIDToObject(81006));
    EXPECT_EQ(nullptr, InstanceIDToObject(81000));
    // An odd ID between two neighbours of the batch; 81000 and 81012 lie just outside its two
    // ends.
    EXPECT_EQ(nullptr, InstanceIDToObject(81003));
    EXPECT_EQ(nullptr, InstanceIDToObject(81012));

    // Destroys one object while the table is still published. Its ID must stop resolving at once,
    // and its neighbours must stay reachable.
    m_Objects[1].reset();
    EXPECT_EQ(nullptr, InstanceIDToObject(81004));
    EXPECT_EQ(batch[2], InstanceIDToObject(81008));
}

TEST_F(RegisteredObjectTableTests, AnObjectRefusedItsIDIsNotFoundThroughTheTable)
{
    // Takes 82004 before the batch asks for it, so the batch's second object is refused that ID.
    Object* holder = Object::CreateObjectByClassID(ClassID(EditorExtension), 82004, kMemBaseObject, CreateAndRegister);
    m_Objects.emplace_back(new ScopedObject<Object>(holder));
    UInt32 generation = 0;
    std::vector<Object*> batch = RegisterBatch({ 82002, 82004 }, generation);
    RegisteredObjectTable table;
    // The refused object is still in the array passed here, yet a lookup of 82004 must give the
    // earlier holder.
    table.Publish(batch.data(), batch.size(), generation);
    EXPECT_EQ(holder, InstanceIDToObject(82004));
    EXPECT_EQ(batch[0], InstanceIDToObject(82002));
}

TEST_F(RegisteredObjectTableTests, ATableIsWithdrawnWhenItGoes)
{
    UInt32 generation = 0;
    std::vector<Object*> batch = RegisterBatch({ 83002, 83004 }, generation);
    {
        RegisteredObjectTable table;
        table.Publish(batch.data(), batch.size(), generation);
        // Publishing stores the address of the table itself, so the destructor has to clear it at
        // the end of this block. Lookups then fall back to the map, as the last check shows.
        EXPECT_EQ(&table, RegisteredObjectTable::s_Published);
    }
    EXPECT_EQ(nullptr, RegisteredObjectTable::s_Published);
    EXPECT_EQ(batch[1], InstanceIDToObject(83004));
}
} // namespace
