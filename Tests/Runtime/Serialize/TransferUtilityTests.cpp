/*
 * Exercises copying serialized state between objects, writing an object to bytes, and gathering
 * the instance IDs reachable from an object. The fixture prepares the test classes before a test
 * creates objects by class ID. ScopedObject owners hold those objects, so references between them
 * can be resolved while the test runs.
 */
#include <set>

#include <gtest/gtest.h>

#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/TestSerializableObjects.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class UtilityFixture : public ::testing::Test
{
protected:
    void SetUp() override { InitializeSerializeTestClasses(); }

    static Everything* Create(SInt32 id = 0)
    {
        return static_cast<Everything*>(Object::CreateObjectByClassID(Everything::GetClassIDStatic(), id, kMemBaseObject, CreateAndRegister));
    }
};

TEST_F(UtilityFixture, CopySerializedStateKeepsReferencesAndAwakesTheCopy)
{
    ScopedObject<Everything> target(Create());
    ScopedObject<Everything> source(Create());
    source->Fill(target->GetInstanceID(), -2000);
    source->SetHideFlags(5);
    Everything* copy = Create();
    ScopedObject<Everything> copyOwner(copy);
    // The copy starts with flags 3 and the source has 5, so the 0 expected below shows that the
    // flags are cleared, neither kept nor copied.
    copy->SetHideFlags(3);
    CopySerializedState(*source, *copy);
    EXPECT_TRUE(source->SameFields(*copy));
    EXPECT_EQ(target.get(), copy->m_Ref.Resolve());
    EXPECT_EQ(target.get(), copy->m_Cached.Resolve());
    EXPECT_EQ(0, copy->GetHideFlags());
    EXPECT_EQ(kInstantiateOrCreateFromCodeAwakeFromLoad, copy->lastAwakeMode);
    EXPECT_EQ(-1, source->lastAwakeMode);
}

TEST_F(UtilityFixture, SerializeObjectToBytesReplacesTheVectorsContents)
{
    ScopedObject<Everything> object(Create());
    dynamic_array<UInt8> bytes(kMemSerialization);
    // Stale contents: had the call appended or kept the old length, the size would differ from
    // that of the vector filled from empty.
    bytes.resize_initialized(1000, 0xCD);
    LogRecorder log;
    SerializeObjectToBytes(*object, bytes);
    dynamic_array<UInt8> again(kMemSerialization);
    SerializeObjectToBytes(*object, again);
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_EQ(0, memcmp(again.data(), bytes.data(), bytes.size()));
    EXPECT_EQ(0u, log.Size());
}

TEST_F(UtilityFixture, CollectReferencedIDsFollowsStrongReferencesOnceEach)
{
    FakePersistentManager persistentManager;
    ScopedObject<Everything> a(Create());
    ScopedObject<Everything> b(Create());
    ScopedObject<Everything> c(Create());
    ScopedObject<Everything> weak(Create());
    ScopedObject<Everything> onDisk(static_cast<Everything*>(Object::CreateObjectByClassID(Everything::GetClassIDStatic(), 60002, kMemBaseObject, CreateWithoutRegistering)));
    // The object is not registered, so the collector has to load it through the fake manager;
    // loadCount confirms that this happens once.
    persistentManager.onDisk[60002] = onDisk.get();

    a->m_Ref = b.get();
    a->m_WeakRef = weak.get();
    b->m_Cached = c.get();
    // Closes the cycle a, b, c, a, so collecting ends only if IDs already seen are not followed
    // again.
    c->m_Ref = a.get();
    Inner inner;
    inner.ref = PPtr<Object>(60002);
    c->m_Inners.push_back(inner);
    // No object stands behind this ID, so it must be missing from the result, as must the weakly
    // referenced object.
    inner.ref = PPtr<Object>(-77777);
    c->m_Inners.push_back(inner);

    std::set<SInt32> ids;
    CollectReferencedIDs(*a, ids);
    std::set<SInt32> expected = { a->GetInstanceID(), b->GetInstanceID(), c->GetInstanceID(), 60002 };
    EXPECT_EQ(expected, ids);
    EXPECT_EQ(1, persistentManager.loadCount.load());
    EXPECT_EQ(onDisk.get(), InstanceIDToObject(60002));

    IDCollectorFunctor collector(ids);
    EXPECT_EQ(12345, collector.GenerateInstanceID(12345, 0));
    EXPECT_EQ(0u, ids.count(12345));
}
} // namespace
